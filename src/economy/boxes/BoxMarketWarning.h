#pragma once

#include <string>

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Economy {

/// The words of a warning that the player lacks a box, or something that boxes hold.
struct BoxMarketWarning {
    std::string reason;
    std::string titleTag;
    std::string descriptionTag;

    /// Offers the market's boxes, or the way back to the story.
    void Open(Revizidur::PopupSystem::IPopupController& popupController, Manager::GameManager& gameManager) const;
};

} // namespace Com::Pelvanto::Nyra::Economy
