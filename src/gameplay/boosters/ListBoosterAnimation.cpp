/*
 * Adds trails towards the list entries to a booster's presentation. The sequence starts them and
 * goes on after `pause` without waiting for them; once all trails have landed, the subclass's
 * Demonstrate runs, independent of the booster's own flight.
 */
#include "gameplay/boosters/ListBoosterAnimation.h"

#include "gameplay/effects/MoveEffect.h"
#include "gameplay/hud/list/BaseAnimatedInfoView.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

void ListBoosterAnimation::Describe(Fields& fields) {
    BaseBoosterAnimation::Describe(fields);
    fields.Required("infoMoveEffects", infoMoveEffects);
}

Sequence ListBoosterAnimation::GetSequence() {
    return BaseBoosterAnimation::GetSequence()
        .AppendCallback([this] { MoveToInfoViews().Forget(); })
        .AppendInterval(pause);
}

Task<> ListBoosterAnimation::MoveToInfoViews() {
    std::vector<Task<>> trails;
    for (size_t i = 0; i < stage.infoViews.size(); ++i) {
        const Vec2 entry = stage.infoViews[i]->GetInfoPosition(static_cast<int>(i), *stage.uiCamera);
        // `at` throws when there are fewer effects than entries; extra effects stay unused.
        trails.push_back(infoMoveEffects.at(i)->Move(Vec2(0), [entry] { return entry; }));
    }
    co_await WhenAll(std::move(trails));
    co_await Demonstrate();
}

} // namespace Com::Pelvanto::Nyra::Gameplay
