#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

#include <deque>

namespace Com::Pelvanto::Nyra::Map {

/// Starts a run at random intervals while it is enabled, and stops the running ones when it is disabled.
class AmbientSpawner : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    explicit AmbientSpawner(float firstDelay) : firstDelay(firstDelay) {}

    /// `runs` is the owner for the work that it starts.
    virtual void Spawn(Lifetime& runs) = 0;

private:
    void OnEnable() override { randomTime = firstDelay; }
    void OnDisable() override { whileEnabled.Reset(); }
    void OnUpdate() override;

    float firstDelay;
    float timeMin = 10;
    float timeMax = 25;
    /// Seconds to the next run.
    float randomTime = 0;
    Lifetime whileEnabled;
};

} // namespace Com::Pelvanto::Nyra::Map
