#pragma once

#include "minigames/matchobject/MatchObjectView.h"
#include "platform/async/Task.h"

namespace Com::Pelvanto::MatchObject {

/// How a game answers a pick. Its template chooses one of the subclasses, or none.
class BaseMatchObjectAnimations : public Component {
public:
    virtual Task<> CompleteAnimation(Ref<MatchObjectView> selected, Ref<Node> correctObject) = 0;
    /// Shakes the whole answer.
    virtual Task<> WrongAnimation(Ref<MatchObjectView> selected, Ref<Node> correctObject);

protected:
    /// Shrinks the answer's picture into `destination`, fading it at the end, and puts it back unseen.
    Task<> FlyInto(Ref<MatchObjectView> selected, Ref<Node> correctObject, Vec3 destination, float scale, float seconds,
                   float fadeSeconds);
    static Task<> Shake(Ref<Node> node);
};

} // namespace Com::Pelvanto::MatchObject
