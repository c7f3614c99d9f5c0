/*
 * Wraps an audio controller so that the state of its switch also reaches analytics. Two paths lead
 * to the same log call: the manager's ready signal, subscribed to in the constructor, and the
 * controller's own state change. Both read the state at the moment of sending. The event name is a
 * reference parameter, so it must be an object with static storage.
 */
#pragma once

#include "content/audio/MusicController.h"
#include "content/audio/SoundController2d.h"
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/util/BoolText.h"

namespace Com::Pelvanto::Nyra::AudioSystem {

/// A channel that sends the state of its switch as the event `EventName`: when analytics gets ready, and at each
/// change.
template <class Controller, const std::string_view& EventName>
class ReportingChannel final : public Controller {
public:
    ReportingChannel(const Revizidur::AudioSystem::FxSourceFactory& sourceFactory,
                     AnalyticsSystem::AnalyticsManager& analyticsManager,
                     Revizidur::AssetSystem::IAssetLoader& assetLoader,
                     const Revizidur::AudioSystem::AudioConfig& audioConfig)
        : Controller(sourceFactory, assetLoader, audioConfig), analyticsManager(analyticsManager) {
        analyticsManager.IsReady().Subscribe(*this, [this](bool ready) {
            if (ready) {
                // Reports the state as it is now, not as it was when the channel was made.
                LogState();
            }
        });
    }

private:
    void OnStateChanged(bool enabled) override {
        // The wrapped controller handles the change first; without this call the override would
        // cut it off from its own switch.
        Controller::OnStateChanged(enabled);
        LogState();
    }

    void LogState() {
        analyticsManager.LogEvent(EventName,
                                  {{AnalyticsSystem::AnalyticEvents::BoolValue, Util::BoolText(this->Enabled())}});
    }

    AnalyticsSystem::AnalyticsManager& analyticsManager;
};

using MusicControllerExtended =
    ReportingChannel<Revizidur::AudioSystem::MusicController, AnalyticsSystem::AnalyticEvents::Music>;
using SoundController2dExtended =
    ReportingChannel<Revizidur::AudioSystem::SoundController2d, AnalyticsSystem::AnalyticEvents::Sound>;

} // namespace Com::Pelvanto::Nyra::AudioSystem
