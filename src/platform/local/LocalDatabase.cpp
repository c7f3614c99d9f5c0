#include "platform/local/LocalDatabase.h"

#include "platform/async/DateTime.h"
#include "platform/async/Log.h"
#include "platform/math/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace Platform {

namespace {

constexpr std::array Schema = {
    "PRAGMA page_size = 512",
    "CREATE TABLE IF NOT EXISTS facts (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS credentials (realm TEXT, login TEXT, hash TEXT, owner TEXT, PRIMARY KEY (realm, "
    "login))",
    "CREATE TABLE IF NOT EXISTS remote_config (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS records (path TEXT, name TEXT, json TEXT NOT NULL, PRIMARY KEY (path, name))",
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS identities (provider TEXT, id TEXT, player TEXT, PRIMARY KEY (provider, id),"
    " UNIQUE (provider, player))",
    "CREATE TABLE IF NOT EXISTS scores (board TEXT, version TEXT, player TEXT, score REAL NOT NULL,"
    " PRIMARY KEY (board, version, player))",
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, steps INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS payments (id TEXT PRIMARY KEY, product TEXT NOT NULL, confirmed INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, title TEXT, text TEXT, due INTEGER,"
    " shown INTEGER)",
};

class DatabaseError final : public std::runtime_error {
public:
    explicit DatabaseError(const char* message)
        : std::runtime_error(fmt::format("The stand-ins' database failed: {}", message)) {}
};

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

LocalDatabase::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

LocalDatabase::LocalDatabase(const std::filesystem::path& file) : file(file), connection(nullptr, sqlite3_close) {
    Files::RemoveDrafts(file);
    try {
        Open(Files::ReadIfPresent(file).value_or(""));
    } catch (const DatabaseError& error) {
        Log::Error(fmt::format("{}. It was kept as {}", error.what(), Files::MoveAside(file).filename().string()));
        Open({});
    }
}

std::vector<LocalDatabase::Row> LocalDatabase::Run(const char* sql, const std::vector<Value>& arguments) {
    const auto check = [this](int code) {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
            throw DatabaseError(sqlite3_errmsg(connection.get()));
        }
        return code;
    };
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (int index = 1; const Value& argument : arguments) {
        check(std::visit([&](const auto& value) { return Bind(statement, index++, value); }, argument));
    }
    const auto changesBefore = sqlite3_total_changes64(connection.get());
    std::vector<Row> rows;
    while (check(sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.columns.push_back(ReadColumn(statement, column));
        }
    }
    if (sqlite3_total_changes64(connection.get()) != changesBefore) {
        Save();
    }
    return rows;
}

std::optional<std::string> LocalDatabase::FindText(const char* sql, const std::vector<Value>& arguments) {
    const std::vector<Row> rows = Run(sql, arguments);
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

std::string LocalDatabase::Fact(const std::string& name) {
    return FindText("SELECT value FROM facts WHERE name = ?", {name}).value_or("");
}

void LocalDatabase::SetFact(const std::string& name, const std::string& value) {
    Run("REPLACE INTO facts VALUES (?, ?)", {name, value});
}

std::string LocalDatabase::NewId(size_t length) {
    // A chain of digests, so that ids neither repeat between runs nor draw on the game's random numbers.
    std::string link = Fact("lastId");
    if (link.empty()) {
        link = fmt::format("{} {}", DateTime::UtcNow().Ticks(), Random::Get().FreshSeed());
    }
    link = Sha256::Hex(link);
    SetFact("lastId", link);
    return Sha256::Hex("id " + link).substr(0, length);
}

void LocalDatabase::CatchUp() {
    if (!isSaved) {
        Save();
    }
}

void LocalDatabase::Open(std::string_view image) {
    sqlite3* opened = nullptr;
    int code = sqlite3_open(":memory:", &opened);
    connection.reset(opened);
    if (code == SQLITE_OK) {
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
        std::ranges::copy(image, copy);
        code = sqlite3_deserialize(opened, "main", copy, std::ssize(image), std::ssize(image),
                                   SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    }
    if (code != SQLITE_OK) {
        throw DatabaseError(sqlite3_errstr(code));
    }
    for (const char* statement : Schema) {
        Run(statement);
    }
    if (FindText("PRAGMA quick_check", {}) != "ok") {
        throw DatabaseError(sqlite3_errstr(SQLITE_CORRUPT));
    }
}

void LocalDatabase::Save() {
    sqlite3_int64 size = 0;
    const unsigned char* image = sqlite3_serialize(connection.get(), "main", &size, SQLITE_SERIALIZE_NOCOPY);
    isSaved = Files::TryWrite(file, {reinterpret_cast<const char*>(image), static_cast<size_t>(size)},
                              Files::Durability::Unsynced);
}

} // namespace Platform
