#pragma once

namespace Platform {

/// Discards standard error while it lives. It is for looking for devices: each library that finds none complains there,
/// and cannot be asked not to. Main thread only.
class QuietErrors {
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int kept;
};

} // namespace Platform
