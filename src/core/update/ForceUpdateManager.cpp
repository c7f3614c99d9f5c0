#include "core/update/ForceUpdateManager.h"

#include "BuildSettings.h"
#include "core/remote/RemoteConfigManager.h"
#include "core/util/PelvantoLogger.h"
#include "ui/popups/PopupConstants.h"

#include <charconv>

namespace Com::Pelvanto::Nyra::ForceUpdateSystem {
namespace {

std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    bool valid = true;
    for (size_t start = 0; valid && start <= text.size();) {
        const size_t end = std::min(text.find('.', start), text.size());
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, numbers.emplace_back());
        valid = error == std::errc() && stop == text.data() + end && numbers.back() >= 0;
        start = end + 1;
    }
    if (!valid || numbers.size() < 2 || numbers.size() > 4) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a version", text));
    }
    return numbers;
}

} // namespace

bool IsOlder(std::string_view version, std::string_view other) {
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
        requiresUpdate = IsOlder(BuildSettings::Version, minVersion);
    } catch (const std::invalid_argument&) {
        PelvantoLogger::LogException(std::current_exception());
    }
}

} // namespace Com::Pelvanto::Nyra::ForceUpdateSystem
