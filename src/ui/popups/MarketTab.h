#pragma once

#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

/// The tabs of the market, as the numbers that its popup takes, and the ways to them.
namespace Com::Pelvanto::Nyra::MarketTab {

/// The name of the popup's argument.
inline constexpr const char* Argument = "market";

inline constexpr int Gold = 0;
inline constexpr int Energy = 1;
inline constexpr int Hints = 2;
inline constexpr int Boxes = 3;
inline constexpr int Boosters = 4;
inline constexpr int Special = 5;

/// Opens the market above whatever is open.
inline void Open(Revizidur::PopupSystem::IPopupController& popups, int tab) {
    popups.OpenTop(PopupSystem::PopupConstants::MarketPopup, {{Argument, tab}});
}

/// Like Open, but a market that is open already only turns to the tab.
inline void Show(Revizidur::PopupSystem::IPopupController& popups, int tab) {
    if (popups.IsPopupActive(PopupSystem::PopupConstants::MarketPopup)) {
        popups.SendMessage(PopupSystem::PopupConstants::MarketPopup, {{Argument, tab}});
    } else {
        Open(popups, tab);
    }
}

} // namespace Com::Pelvanto::Nyra::MarketTab
