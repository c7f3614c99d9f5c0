#pragma once

#include "core/flow/GameManager.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// Lifts the loading screen off the card that names a level or a mini-game, and ends when the card has gone.
inline Task<> ShowTitleCard(Lifetime& /*owner*/, Manager::GameManager& gameManager, std::string tag,
                            Revizidur::PopupSystem::PopupArgs additionalValues) {
    const CompletionSource<> completed;
    const bool opened = co_await gameManager.ShowTimerPopup(
        std::move(tag), [completed] { completed.SetResult(); }, std::move(additionalValues));
    gameManager.ShowLoading().Set(false);
    if (opened) {
        co_await completed.GetTask();
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
