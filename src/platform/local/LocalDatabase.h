#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform {

/// The one SQLite file in which the stand-ins keep their state. It is worked on in memory and replaced whole by every
/// statement that changes it, so what was written outlives a killed process. The services that they stand for would
/// not care about this machine's disk, so a failed write is only logged, and made good by the next. Other failures
/// throw.
class LocalDatabase {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    /// One row of a result. Each column is read as the kind that the schema gives it.
    struct Row {
        std::vector<Value> columns;

        const std::string& Text(size_t column) const { return std::get<std::string>(columns.at(column)); }
        std::int64_t Integer(size_t column) const { return std::get<std::int64_t>(columns.at(column)); }
        double Real(size_t column) const { return std::get<double>(columns.at(column)); }
    };

    /// A file that is not a sound database is moved aside.
    explicit LocalDatabase(const std::filesystem::path& file);

    /// Runs one statement with `arguments` in place of its question marks.
    std::vector<Row> Run(const char* sql, const std::vector<Value>& arguments = {});

    /// The first column of the first row, if there is a row.
    std::optional<std::string> FindText(const char* sql, const std::vector<Value>& arguments);

    /// Single facts by name, such as who is signed in. One that was never set is empty.
    std::string Fact(const std::string& name);
    void SetFact(const std::string& name, const std::string& value);

    /// Hexadecimal digits that this file has never given before; 64 at most.
    std::string NewId(size_t length);

    /// Whether the file holds every change so far.
    bool IsSaved() const { return isSaved; }
    /// Writes the file if it does not.
    void CatchUp();

private:
    void Open(std::string_view image);
    void Save();

    std::filesystem::path file;
    bool isSaved = true;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Platform
