/*
 * Compares the running version with the lowest one that remote configuration allows, and keeps the
 * result for ShowForceUpdate. The check runs when the configuration becomes ready. If the fetch
 * failed, the minimum is still the game's own version, which is not older than itself, so no
 * update is asked for.
 */
#include "core/update/ForceUpdateManager.h"

#include "BuildSettings.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/util/PelvantoLogger.h"
#include "platform/text/Strings.h"
#include "ui/popups/PopupConstants.h"

#include <ranges>

namespace Com::Pelvanto::Nyra::ForceUpdateSystem {
namespace {

std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const auto part : std::views::split(text, '.')) {
        // A part that is no number becomes -1 and so fails the same test as a negative one: "1.x"
        // gives 1 and -1 and is rejected.
        numbers.push_back(Strings::ParseNumber<int>(std::string_view(part)).value_or(-1));
    }
    if (std::ranges::any_of(numbers, [](int number) { return number < 0; }) || numbers.size() < 2 ||
        numbers.size() > 4) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
    }
    return numbers;
}

} // namespace

bool IsOlder(std::string_view version, std::string_view other) {
    // Numbers, not characters, are compared: 1.9 is older than 1.10 because 9 is below 10. Equal
    // versions give false.
    return std::ranges::lexicographical_compare(ParseVersion(version), ParseVersion(other));
}

ForceUpdateManager::ForceUpdateManager(Revizidur::PopupSystem::IPopupController& popupController,
                                       LiveSystem::RemoteConfigManager& remoteConfigManager)
    : popupController(popupController) {
    remoteConfigManager.IsReady().Subscribe(*this, [this, &remoteConfigManager](bool ready) {
        if (ready) {
            CheckVersion(remoteConfigManager.RemoteConfig().minVersion);
        }
    });
}

Task<bool> ForceUpdateManager::ShowForceUpdate() {
    co_return requiresUpdate&& co_await popupController.OpenTopAsync(PopupSystem::PopupConstants::ForceUpdatePopup);
}

void ForceUpdateManager::CheckVersion(std::string_view minVersion) {
    PelvantoLogger::Log(
        fmt::format("Force Update - Min Game Version: {} - Current Version: {}", minVersion, BuildSettings::Version));
    try {
        // IsOlder throws before the assignment, so an unreadable minimum version leaves the flag
        // as it was, which is false at first.
        requiresUpdate = IsOlder(BuildSettings::Version, minVersion);
    } catch (const std::invalid_argument&) {
        PelvantoLogger::LogException(std::current_exception());
    }
}

} // namespace Com::Pelvanto::Nyra::ForceUpdateSystem
