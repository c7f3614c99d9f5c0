#pragma once

#include "minigames/click/BaseClickController.h"

namespace Platform {
class Button;
}

namespace Com::Pelvanto::Click {

/// A row of pictures, each a button that gives way to the next.
class ClickController final : public BaseClickController {
public:
    void Describe(Fields& fields) override;
    void Initialize(Completion completion) override;

    size_t StepCount() const { return steps.size(); }

private:
    void OnCreate() override;
    void NextStep();
    void ShowStep() const;

    std::vector<Ref<Button>> steps;
    /// Whether the last picture ends the sequence by itself, after a good look at it.
    bool autoComplete = true;
    size_t step = 0;
};

} // namespace Com::Pelvanto::Click
