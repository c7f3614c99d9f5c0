#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Bake {

/// Collects what is wrong, so that one bake reports it all. Safe on any thread.
class Problems {
public:
    /// `where` is "file" or "file:line".
    void Add(const std::string& where, const std::string& message);

    /// Runs `work` and records what it throws; a failure that names no place of its own is put down to `where`.
    void Guard(const std::string& where, const std::function<void()>& work);

    bool Empty() const;
    /// Sorted, and each only once.
    std::vector<std::string> Lines() const;

private:
    void AddLine(std::string line);

    mutable std::mutex mutex;
    std::set<std::string> lines;
};

} // namespace Bake
