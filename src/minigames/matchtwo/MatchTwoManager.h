#pragma once

#include "minigames/MiniGameData.h"
#include "minigames/matchtwo/Card.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
}
namespace Com::Pelvanto::Nyra::MiniGame {
class MiniGameBackground;
}

namespace Com::Pelvanto::MatchTwo {

class CardClickController;

/// The pairs game: deals the cards face down, and judges each two that the player turns.
class MatchTwoManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Row by row, from the top left.
    const std::vector<Ref<Card>>& Cards() const { return cards; }
    /// The card that lies face up and waits for its partner, if any.
    Ref<Card> SelectedCard() const { return selectedCard; }
    /// While two cards are being judged, taps are ignored.
    bool IsJudging() const { return isActive; }

private:
    void OnStart() override { SetConfig().Forget(); }
    Task<> SetConfig();
    void LayOut(int count, int rows);
    Task<> Deal(MatchTwoConfig config);
    void OnMiniGameStateChanged(Nyra::MiniGame::MiniGameState state);
    Task<> OnCardClick(Ref<Card> card);
    Task<> Judge(Ref<Card> first, Ref<Card> second);

    Ref<Node> content;
    Ref<Card> cardPrefab;
    Ref<Nyra::MiniGame::MiniGameBackground> backgroundImage;
    Ref<SpriteRenderer> panelImage;
    Ref<CardClickController> cardClickController;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    std::vector<Ref<Card>> cards;
    Ref<Card> selectedCard;
    bool isActive = false;
};

} // namespace Com::Pelvanto::MatchTwo
