#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Com::Pelvanto::Nyra::UI::Animation {

/// A small animation that plays once or for ever, when told to or whenever its node is enabled.
class BaseTweener : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Play() = 0;
    virtual void PlayLoop() = 0;
    virtual void StopTween() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { StopTween(); }

    bool autoPlay = false;
    bool loop = false;
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
};

} // namespace Com::Pelvanto::Nyra::UI::Animation
