#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

/// The application's error log. It goes to standard error unless a Capture is alive.
namespace Platform::Log {

/// Writes one entry. Safe on any thread.
void Error(std::string_view message);

/// Writes what `failure` says, with the failures nested in it. A cancellation is not an error and writes nothing.
void Exception(const std::exception_ptr& failure);

/// The failure's message, then those of the failures nested in it, each after a colon.
std::string Describe(const std::exception& error);

/// Runs `work` and logs whatever it throws, so that one failing callback cannot take its caller down.
template <class Work>
void Guarded(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        Exception(std::current_exception());
    }
}

/// Keeps the other threads' entries waiting while it is held, as it is while standard error leads nowhere.
std::unique_lock<std::recursive_mutex> HoldBack();

/// Diverts the log to `sink` for as long as it lives. Captures nest; the newest receives the entries.
class Capture {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Sink previous;
};

} // namespace Platform::Log
