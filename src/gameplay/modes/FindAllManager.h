#pragma once

#include "gameplay/modes/FindHiddenManager.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// The mode that asks for every object of one kind at once.
class FindAllManager final : public FindHiddenManager {
private:
    void SetActiveHiddenObjects() override;
    Task<> AnimateCorrectObject(std::string id) override;
    Revizidur::PopupSystem::PopupArgs GetTimerAdditionalValues() const override;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
