/*
 * Shows one button of a row at a time and moves on with each counted click, until the last one
 * completes the sequence by a click or by itself.
 */
#include "minigames/click/ClickController.h"

#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Button.h"

namespace Com::Pelvanto::Click {
namespace {

constexpr double LastLook = 1.5;

} // namespace

NYRA_COMPONENT(ClickController)

void ClickController::Describe(Fields& fields) {
    fields.Required("steps", steps);
    fields.Optional("autoComplete", autoComplete);
}

void ClickController::Initialize(Completion completion) {
    BaseClickController::Initialize(std::move(completion));
    step = 0;
    ShowStep();
}

void ClickController::OnCreate() {
    for (const Ref<Button>& button : steps) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().Subscribe(*this, [this] { NextStep(); });
    }
    ShowStep();
}

void ClickController::NextStep() {
    if (!isStarted) {
        return;
    }
    // Reached by clicking the last picture, which happens without autoComplete or when there is
    // only one picture.
    if (++step == steps.size()) {
        Finish();
        Complete();
        return;
    }
    ShowStep();
    if (step + 1 == steps.size() && autoComplete) {
        // Of three pictures, the second click leads here: taps stop at once, and completion
        // follows 1.5 seconds later.
        Finish();
        After(*this, LastLook, Clock::Real, [this] { Complete(); });
    }
}

void ClickController::ShowStep() const {
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]->SetActive(i == step);
    }
}

} // namespace Com::Pelvanto::Click
