/*
 * Deals a game of pairs and referees it. SetConfig prepares the table, awaits Deal, and only then
 * listens to the mini-game's state, which switches taps on and off through CardClickController. A
 * tap comes back as a card's OnClick and reaches OnCardClick, which keeps the first card in
 * selectedCard and sends the second to Judge. While isActive is set further clicks are dropped, so
 * only one pair is judged at a time. Once all cards are found, the mini-game is completed.
 */
#include "minigames/matchtwo/MatchTwoManager.h"

#include "content/assets/IAssetLoader.h"
#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "minigames/matchtwo/CardClickController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/assets/AssetFields.h"
#include "platform/async/Wait.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace Com::Pelvanto::MatchTwo {

using namespace Nyra::MiniGame;

namespace {

/// The middle of the first card, and from there to the middle of the last.
constexpr Vec2 GridStart{-3, 2.67F};
// Negative in y because the rows run downwards: the last card's middle is at (3, -2.67).
constexpr Vec2 GridSpan{6, -5.34F};
constexpr double PauseAfterMatch = 0.1;
constexpr double PauseAfterMismatch = 0.4;
constexpr const char* DefaultPanel = "Rectangle_0";
constexpr int ExamplePairs = 6;

/// How far along its line the cell at `index` lies.
float Share(int index, int count) {
    // Four cells lie at 0, 1/3, 2/3 and 1. A single cell goes to the middle, which also avoids a
    // division by zero.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5F;
}

} // namespace

NYRA_COMPONENT(MatchTwoManager)

void MatchTwoManager::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("cardPrefab", cardPrefab);
    fields.Required("backgroundImage", backgroundImage);
    fields.Required("panelImage", panelImage);
    fields.Required("cardClickController", cardClickController);
}

void MatchTwoManager::Inject(Container& services) {
    services.Fill(assetLoader, soundController);
}

Task<> MatchTwoManager::SetConfig() {
    MiniGameData& data = MiniGameData::Get();
    if (!data.HasConfig()) {
        data.SetConfig(MatchTwoConfig{.atlasName = "Example", .numberOfCards = ExamplePairs, .hasSecret = true});
        data.Play();
    }
    const MatchTwoConfig config = data.GetConfig<MatchTwoConfig>().value();
    co_await backgroundImage->Show(config.backgroundAtlas, config.background, MiniGameBackground::WoodenTable);
    const std::string panel = config.panel.empty() ? DefaultPanel : config.panel;
    panelImage->SetSprite(co_await assetLoader->LoadSprite(MiniGameBackground::CommonAtlas, panel));
    co_await Deal(config);
    // Subscribed after the deal, so that a state change cannot open the table to taps before the
    // cards have their faces.
    data.State().Subscribe(*this, [this](MiniGameState state) { OnMiniGameStateChanged(state); });
}

void MatchTwoManager::LayOut(int count, int rows) {
    // Both calls of max keep their results at 1 or more, so nothing here or below divides by zero.
    // With 12 cards in 3 rows there are 4 columns; index 5 is then column 1 of row 1, counted from
    // 0, and lies at (-1, 0).
    const int columns = std::max(count / std::max(rows, 1), 1);
    for (int index = 0; index < count; ++index) {
        const Ref<Card> card = cards.emplace_back(Instantiate(*cardPrefab, *content));
        const Vec2 share{Share(index % columns, columns), Share(index / columns, rows)};
        card->GetNode().SetLocalPosition(GridStart + GridSpan * share);
        card->OnClick().Subscribe(*this, [this, card] { OnCardClick(card).Forget(); });
    }
}

Task<> MatchTwoManager::Deal(MatchTwoConfig config) {
    const SpritePtr back = co_await assetLoader->LoadSprite(config.atlasName, "Back");
    std::vector<SpritePtr> faces;
    faces.reserve(config.numberOfCards);
    for (int pair = 0; pair < config.numberOfCards; ++pair) {
        faces.push_back(co_await assetLoader->LoadSprite(config.atlasName, std::to_string(pair)));
    }

    LayOut(2 * config.numberOfCards, config.rows);
    // A copy is shuffled, because cards has to keep the row-by-row order that Cards() hands out.
    std::vector<Ref<Card>> shuffled = cards;
    Random::Get().Shuffle(shuffled);
    for (size_t index = 0; index < shuffled.size(); ++index) {
        // The first half of the shuffled cards takes each face once, and the second half takes
        // them again: with 6 pairs, positions 2 and 8 both get pair 2.
        const size_t pair = index % faces.size();
        shuffled[index]->Initialize(back, faces[pair], static_cast<int>(pair));
    }
    if (config.hasSecret) {
        const SpritePtr secret = co_await assetLoader->LoadSprite(config.atlasName, "Secret");
        Random::Get().Pick(cards)->SetSecret(secret);
    }
}

void MatchTwoManager::OnMiniGameStateChanged(MiniGameState state) {
    if (state == MiniGameState::Playing) {
        cardClickController->Play();
    } else if (state == MiniGameState::Paused) {
        cardClickController->Pause();
    }
}

Task<> MatchTwoManager::OnCardClick(Ref<Card> card) {
    if (isActive) {
        co_return;
    }
    if (!selectedCard) {
        selectedCard = card;
        co_return co_await card->FlipFront();
    }
    isActive = true;
    // A second tap on the waiting card takes the choice back and turns it face down.
    co_await (card == selectedCard ? card->FlipBack() : Judge(selectedCard, card));
    selectedCard = nullptr;
    isActive = false;
    if (std::ranges::all_of(cards, [](const Ref<Card>& dealt) { return dealt->IsFound(); })) {
        MiniGameData::Get().Complete();
    }
}

Task<> MatchTwoManager::Judge(Ref<Card> first, Ref<Card> second) {
    co_await second->FlipFront();
    if (first->Id() == second->Id()) {
        co_await Delay(PauseAfterMatch);
        soundController->PlaySound(Nyra::SoundSystem::Sounds::Found);
        // Neither call waits for the vanishing, so the next card can be picked while this pair is
        // still fading.
        second->Found();
        first->Found();
    } else {
        co_await Delay(PauseAfterMismatch);
        // Both turn together, and awaiting them keeps isActive set until they lie face down again.
        co_await WhenAll(first->FlipBack(), second->FlipBack());
    }
}

} // namespace Com::Pelvanto::MatchTwo
