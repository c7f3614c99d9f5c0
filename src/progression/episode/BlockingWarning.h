#pragma once

#include "core/flow/GameManager.h"
#include "core/util/Raise.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::StoryScreens {

/// Opens a warning above everything, and takes no taps until it has opened.
inline Task<> OpenBlockingWarning(Manager::GameManager& gameManager, Revizidur::PopupSystem::IPopupController& popups,
                                  PopupSystem::WarningProperties properties) {
    const Finally blocked = Util::Raise(gameManager.BlockAllClick());
    co_await PopupSystem::OpenWarning(popups, std::move(properties));
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
