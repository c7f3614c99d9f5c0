#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"

namespace Revizidur::NewInputSystem::TouchSystem {

/// One control, whatever device drives it: its present value and its changes.
template <class T>
class InputAction {
public:
    const T& Value() const { return value; }

    /// A press began.
    const Subject<>& Started() const { return started; }
    /// A new position, a press, or a step of the wheel.
    const Subject<>& Performed() const { return performed; }
    /// A press ended.
    const Subject<>& Canceled() const { return canceled; }

private:
    friend class TouchControls;

    T value{};
    Subject<> started;
    Subject<> performed;
    Subject<> canceled;
};

} // namespace Revizidur::NewInputSystem::TouchSystem
