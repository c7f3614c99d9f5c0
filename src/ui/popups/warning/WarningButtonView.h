/*
 * Declares the view behind each button of the dialog, which hides it first and calls Set when a
 * button falls to it; a click then arrives through the scene action "Click".
 */
#pragma once

#include "platform/scene/Component.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Platform {
class Image;
}
namespace Revizidur::AssetSystem {
class IAssetLoader;
}
namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

/// One button of the warning dialog. It answers one click for each Set.
class WarningButtonView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Set(WarningButton button, std::function<void()> close);
    void Hide() { SetActive(false); }
    void Click();

private:
    Task<> ShowSprite(Ref<Image> target, std::string name);

    Ref<Image> image;
    Ref<Image> icon;
    Ref<Revizidur::LanguageSystem::LanguageBase> text;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;

    // Click calls this unchecked, unlike the button's own action, so Set needs a callable one.
    std::function<void()> closeAction;
    // Empty before the first Set and after a click.
    std::optional<WarningButton> warningButton;
    Lifetime loads;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
