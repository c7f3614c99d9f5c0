#pragma once

#include "core/analytics/EventFields.h"
#include "ui/popups/BaseTweenAnimatedPopup.h"

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// A popup that the player did not ask for, and whose steps are reported with the player's progress.
class BasePromptPopup : public PopupSystem::BaseTweenAnimatedPopup {
public:
    void Inject(Container& services) override;

    /// The top bar starts back as the popup starts to go.
    void ClosePopup(PopupSystem::PopupArgs args = {}) override;

protected:
    /// Hides the top bar, counts this opening under a key of the save store, and reports that the popup waits.
    void BeginAttempt(std::string_view counterKey);

    /// The event "AutoPopup".
    void LogEvent(std::string_view step);
    /// What the events call the popup.
    virtual std::string ReportedName() const { return PopupKey(); }
    /// The fields that every such event has.
    AnalyticsSystem::EventFields FieldsOf(std::string_view step) const;

    Service<LevelSystem::ILevelSystemController> levelSystemController;

private:
    std::optional<int> attempt;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
