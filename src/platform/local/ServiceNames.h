#pragma once

#include <array>

/// The names under which the stand-ins are scripted and their calls are logged. A cloud function goes by its own.
namespace Platform::ServiceNames {

inline constexpr const char* Backend = "backend";
inline constexpr const char* Analytics = "analytics";
inline constexpr const char* CrashReports = "crashReports";
inline constexpr const char* RemoteConfig = "remoteConfig";
inline constexpr const char* GameServices = "gameServices";
inline constexpr const char* Accounts = "accounts";
inline constexpr const char* Leaderboards = "leaderboards";
inline constexpr const char* Facebook = "facebook";
inline constexpr const char* PlayGames = "playGames";
inline constexpr const char* Review = "review";
inline constexpr const char* Store = "store";
inline constexpr const char* Ads = "ads";
inline constexpr const char* Attribution = "attribution";
inline constexpr const char* Push = "push";
inline constexpr const char* Notifications = "notifications";
inline constexpr const char* Device = "device";

} // namespace Platform::ServiceNames
