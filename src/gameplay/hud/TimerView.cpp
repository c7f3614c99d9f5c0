/*
 * Works out the level's remaining time in each late update and sets both the label and the view's
 * visibility from it.
 */
#include "gameplay/hud/TimerView.h"

#include "core/util/TimeFormatter.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(TimerView)

void TimerView::Describe(Fields& fields) {
    fields.Required("timeText", timeText);
}

void TimerView::Initialize(const BaseGameManager& manager) {
    baseGameManager = manager;
    // Also while hidden, since the clock starts afresh after a tutorial.
    FrameLoop::Get().On(Phase::LateUpdate).Subscribe(*this, [this] { Refresh(); });
}

void TimerView::Refresh() {
    const float timeLeft = baseGameManager->GameTime().Value() - baseGameManager->Play().PlayTime();
    // This also brings the view back when the play time starts afresh.
    SetActive(timeLeft > 0);
    // Rounded up, so 89.2 seconds show as 90 and the last 0.4 as 1; the label does not reach zero
    // while it is visible.
    timeText->SetText(Revizidur::TimeSystem::TimeFormatter::FormatMinutesSecods(std::ceil(timeLeft), "mm:ss"));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
