#pragma once

#include "gameplay/result/LevelFinishedPopupBase.h"

namespace Com::Pelvanto::Nyra::Gameplay {

class ClueView;

/// The result of a story level or a clue level, with the episode's stars and the clue that was found.
class LevelFinishedPopup final : public LevelFinishedPopupBase {
public:
    void Describe(Fields& fields) override;
    void SetActive(bool active) override;

private:
    void Initialize(const PopupSystem::PopupArgs& parameters) override;
    Task<> TweenAnimations(CancellationToken token) override;
    void FinalView() override;

    Task<> StarTween(CancellationToken token);
    Task<> ClueTween(CancellationToken token);

    Ref<ClueView> clueView;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
