#pragma once

#include "economy/collection/CollectionData.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

#include <functional>

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::Economy {

class CollectionSystem;

/// One card of the album: a silhouette while it is locked, and pulsing until the player has looked at it.
class AlbumCardView final : public Component {
public:
    using Action = std::function<void(const CollectionItemModel&)>;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// `onClick` is called for a tap on an unlocked card.
    void Initialize(const CollectionItemModel& item, Action onClick = {});
    void OnDespawned() { StopAnimation(); }

private:
    void OnClick();
    void Animate();
    void StopAnimation();
    Task<> LoadSprite(Ref<Image> image, std::string atlas, std::string name);

    /// What pulses.
    Ref<Node> face;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Node> lockObject;
    Ref<Label> nameText;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<Manager::GameManager> gameManager;
    Service<CollectionSystem> collectionSystem;

    CollectionItemModel itemModel;
    Action onClick;
    Lifetime loads;
};

} // namespace Com::Pelvanto::Nyra::Economy
