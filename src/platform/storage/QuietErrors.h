#pragma once

#include <mutex>

namespace Platform {

/// Discards standard error while it lives. It is for looking for devices: each library that finds none complains there,
/// and cannot be asked not to. The log's entries from other threads wait meanwhile, and so does another QuietErrors.
class QuietErrors {
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    std::unique_lock<std::recursive_mutex> logHeld;
    int kept;
};

} // namespace Platform
