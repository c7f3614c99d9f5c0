/*
 * Hides a picture on the front of one sheet of a book and completes the game when the player opens
 * that sheet. Setup runs at creation: it takes the host's configuration or makes one, picks the
 * sheet, fills the pages and moves the clue under its sheet. From then on the scene calls
 * CheckBook through its action name, which compares the open sheet with the chosen one. On a match
 * the book is locked, the clue slides out, and only after that animation is the win reported.
 */
#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "minigames/MiniGameData.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/assets/AssetFields.h"
#include "platform/math/Random.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageBook.h"

namespace Com::Pelvanto::BookGame {

using namespace Nyra::MiniGame;
using namespace Nyra::SoundSystem;

/// The scene in which the player leafs through a book until a clue turns up between its pages.
class BookGameManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("exampleSprite", exampleSprite);
        fields.Required("book", book);
        fields.Required("hiddenObject", hiddenObject);
        fields.Required("pageImages", pageImages);
        fields.Required("backgroundImage", backgroundImage);
        fields.Action("CheckBook", [this] { CheckBook(); });
    }

    void Inject(Container& services) override { services.Fill(soundController2d); }

private:
    static constexpr Vec2 LiftedCorner{364, -257};
    static constexpr int FirstRandomSheet = 3;
    static constexpr int LastRandomSheet = 4;
    static constexpr float SlideDistance = 100;
    static constexpr float SlideSeconds = 0.5F;
    static constexpr float RevealScale = 1.2F;

    void OnCreate() override { SetConfig().Forget(); }
    void OnStart() override { book->LiftRightPage(LiftedCorner); }

    Task<> SetConfig() {
        auto& data = MiniGameData::Get();
        if (!data.HasConfig()) {
            // This record names no sheet and no pages, so the sheet is drawn at random and the
            // pages keep their pictures.
            data.SetConfig(BookGameConfig{.sprite = exampleSprite, .background = MiniGameBackground::WoodenTable});
        }
        // Throws when the slot holds the configuration of another kind of game.
        const BookGameConfig config = data.GetConfig<BookGameConfig>().value();
        // The + 1 lets the last sheet be drawn too, so the choice is between 3 and 4.
        randomPageNumber =
            config.tagetPage ? *config.tagetPage : Random::Get().Range(FirstRandomSheet, LastRandomSheet + 1);
        SetPages(config.pages);
        SetImage(config.sprite);
        return backgroundImage->Show(config.backgroundAtlas, config.background);
    }

    /// A page without a picture keeps the scene's own, and pictures without a page are left out.
    void SetPages(const std::vector<SpritePtr>& pages) const {
        for (size_t index = 0; index < std::min(pages.size(), pageImages.size()); ++index) {
            pageImages[index]->SetSprite(pages[index]);
        }
    }

    void SetImage(const SpritePtr& sprite) const {
        hiddenObject->SetSprite(sprite);
        hiddenObject->SetNativeSize();
        // The parent comes first, because the position set next is relative to it.
        hiddenObject->GetNode().SetParent(*book->Sheets().at(randomPageNumber).front);
        hiddenObject->GetNode().SetAnchoredPosition({0, 0});
        hiddenObject->SetActive(true);
    }

    void CheckBook() {
        soundController2d->PlaySound(Sounds::PageFlip);
        // The lock also guards the win: once the clue is found, a further call fails this test and
        // cannot start a second Move.
        if (book->CurrentSheet() == randomPageNumber && book->Interactable()) {
            book->SetInteractable(false);
            Move().Forget();
        }
    }

    Task<> Move() {
        soundController2d->PlaySound(Sounds::SlidingPaperSound);
        Node& clue = hiddenObject->GetNode();
        // The clue drops by 100 in half a second, then grows to 1.2 during the first half of its
        // one-second move to the sheet's centre, 1.5 seconds in all.
        co_await Sequence(*this)
            .Append(Tweens::LocalMoveY(clue, clue.LocalPosition().y - SlideDistance, SlideSeconds))
            .Append(Tweens::Scale(clue, RevealScale, SlideSeconds))
            .Join(Tweens::LocalMove(clue, Vec3(0), 2 * SlideSeconds));
        MiniGameData::Get().Complete();
    }

    SpritePtr exampleSprite;
    Ref<PageBook> book;
    Ref<Image> hiddenObject;
    std::vector<Ref<Image>> pageImages;
    Ref<MiniGameBackground> backgroundImage;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController2d;
    /// The sheet whose front hides the clue.
    int randomPageNumber = 0;
};

NYRA_COMPONENT(BookGameManager)

} // namespace Com::Pelvanto::BookGame
