/*
 * Shows one card from its own copy of the model and reacts to taps on it. Initialize sets the
 * name, tint and lock at once, while the two sprites arrive later through coroutines held by
 * `loads`. A tap on a locked card opens a warning popup. A tap on an unlocked card stops the
 * pulse, clears the new mark and then calls the handler given to Initialize.
 */
#include "economy/collection/views/AlbumCardView.h"

#include "content/assets/IAssetLoader.h"
#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "content/language/ILanguageController.h"
#include "core/flow/GameManager.h"
#include "core/util/AtlasConstants.h"
#include "core/util/PelvantoLogger.h"
#include "economy/boxes/BoxMarketWarning.h"
#include "economy/collection/CardLooks.h"
#include "economy/collection/CollectionSystem.h"
#include "platform/inject/Container.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui/popups/IPopupController.h"

namespace Com::Pelvanto::Nyra::Economy {

using namespace Util::Constants;

namespace {

constexpr float PulseScale = 1.1F;
constexpr float PulseTime = 0.8F;
constexpr Color Plain{1, 1, 1, 1};
constexpr Color Silhouette{0, 0, 0, 0.6F};

} // namespace

NYRA_COMPONENT(AlbumCardView)

void AlbumCardView::Describe(Fields& fields) {
    fields.Required("face", face);
    fields.Required("background", background);
    fields.Required("icon", icon);
    fields.Required("lockObject", lockObject);
    fields.Required("nameText", nameText);
    fields.Action("OnClick", [this] { OnClick(); });
}

void AlbumCardView::Inject(Container& services) {
    services.Fill(languageController, assetLoader, soundController, popupController, gameManager, collectionSystem);
}

void AlbumCardView::Initialize(const CollectionItemModel& item, Action onClick) {
    itemModel = item;
    this->onClick = std::move(onClick);
    // A pooled view may still be pulsing for the card it showed before, so that ends first and the
    // scale returns to 1.
    StopAnimation();
    if (item.justUnlocked) {
        Animate();
    }
    nameText->SetText(item.isUnlocked ? languageController->GetText(CardLooks::NameTag(item)) : "???");
    icon->SetColor(item.isUnlocked ? Plain : Silhouette);
    lockObject->SetActive(!item.isUnlocked);

    // Dropping the earlier loads keeps a slow sprite of the previous card from landing on this
    // one. The icon stays hidden until its own sprite is there, while the background keeps its old
    // look until replaced.
    loads.Reset();
    icon->SetActive(false);
    LoadSprite(background, std::string(AtlasConstants::CollectionPopup), CardLooks::BackgroundName(item))
        .OwnedBy(loads);
    LoadSprite(icon, std::string(AtlasConstants::CollectionCards), CardLooks::IconName(item)).OwnedBy(loads);
}

void AlbumCardView::OnClick() {
    soundController->PlaySound(SoundSystem::Sounds::Click);
    if (!itemModel.isUnlocked) {
        BoxMarketWarning{"Card View. No Card", "noCardWarningTitle", "noCardWarningDescription"}.Open(*popupController,
                                                                                                      *gameManager);
        return;
    }
    StopAnimation();
    // The model here is a copy, so the mark is cleared both in it and in the collection system.
    // The handler then receives a card that no longer counts as new, and an enlarged view of it
    // does not pulse.
    itemModel.justUnlocked = false;
    collectionSystem->NotJustUnlocked(itemModel.collectableId);
    if (onClick) {
        onClick(itemModel);
    }
}

void AlbumCardView::Animate() {
    // Grows to 1.1 in 0.8 seconds and shrinks back in the same time, a beat of 1.6 seconds that
    // lasts until StopAnimation.
    Tweens::Scale(*face, PulseScale, PulseTime).SetEase(Ease::InOutQuad).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void AlbumCardView::StopAnimation() {
    Tweens::Kill(*face);
    // Killing the tween leaves the scale wherever it stood, say 1.06, so it is put back by hand.
    face->SetLocalScale(1);
}

// The strings are taken by value because the coroutine outlives the temporaries its caller builds
// them from.
Task<> AlbumCardView::LoadSprite(Ref<Image> image, std::string atlas, std::string name) {
    try {
        SpritePtr sprite = co_await assetLoader->LoadSprite(atlas, name);
        // Cards come in while the album opens, and would each hold up the frame that first shows them.
        co_await UnpackAhead(sprite);
        image->SetSprite(std::move(sprite));
        image->SetActive(true);
    } catch (const std::exception& failure) {
        // A failed load ends here: an icon stays hidden, and the rest of the card still works.
        PelvantoLogger::LogWarning(failure.what());
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
