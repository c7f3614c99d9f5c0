#pragma once

#include <exception>
#include <string_view>

/// The one logging entry of the game's own code. Only errors are written; notes and warnings mark the places
/// where a developer would stop to look, and cost players nothing.
namespace PelvantoLogger {

inline void Log(std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*message*/, std::string_view /*context*/ = {}) {}

void LogError(std::string_view message);

/// `context` names the object that the failure concerns. A cancellation writes nothing.
void LogException(const std::exception_ptr& failure, std::string_view context = {});

} // namespace PelvantoLogger
