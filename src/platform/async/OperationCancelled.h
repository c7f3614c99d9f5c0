#pragma once

#include <exception>

namespace Platform {

/// Thrown by a wait whose token was cancelled, or whose task was stopped along with its owner. Never logged.
class OperationCancelled final : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

} // namespace Platform
