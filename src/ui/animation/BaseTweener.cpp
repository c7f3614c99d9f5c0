/*
 * Reads the settings that tweeners share and starts them on enabling: endlessly with autoPlay and
 * loop, once with autoPlay alone. Loop without autoPlay starts nothing.
 */
#include "ui/animation/BaseTweener.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI::Animation {

void BaseTweener::Describe(Fields& fields) {
    fields.Optional("autoPlay", autoPlay);
    fields.Optional("loop", loop);
    fields.Optional("loopType", loopType);
    fields.Optional("unscaledTime", unscaledTime);
    fields.Action("Play", [this] { Play(); });
}

void BaseTweener::OnEnable() {
    if (autoPlay && loop) {
        PlayLoop();
    } else if (autoPlay) {
        Play();
    }
}

} // namespace Com::Pelvanto::Nyra::UI::Animation
