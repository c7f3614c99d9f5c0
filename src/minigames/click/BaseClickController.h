#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Click {

/// The root of a click game's layout.
class BaseClickController : public Component {
public:
    using Completion = std::function<void(BaseClickController&)>;

    virtual void Initialize(Completion completion) { onCompleted = std::move(completion); }
    /// Lets taps count. Safe to repeat, and of no effect once the layout is finished.
    virtual void Play() { isStarted = !isFinished; }

protected:
    /// Takes no more taps, for good.
    void Finish() {
        isStarted = false;
        isFinished = true;
    }

    virtual void Complete() { onCompleted(*this); }

    bool isStarted = false;

private:
    Completion onCompleted;
    bool isFinished = false;
};

} // namespace Com::Pelvanto::Click
