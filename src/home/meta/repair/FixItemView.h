#pragma once

#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"
#include "progression/models/MetaGameModels.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Economy {
class CurrencyHelper;
}

namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::UI::Animation {
class BaseTweener;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// One line of a repair's cost in the fix menu.
class FixItemView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(const LevelSystem::MetaGameFixItemModel& line);
    Economy::CurrencyType Currency() const { return fixItemModel.currency; }
    /// Colours the line by whether the player can pay it.
    void SetCanFix(bool canFix) const;
    /// Takes the amount at once, and ends when it has flown here from the top bar.
    Task<> Spend(const LevelSystem::MetaGameObjectModel& object);

private:
    Task<> LoadImage();
    Task<> Fly();

    Ref<Image> icon;
    Ref<Label> amountText;
    Ref<UI::Animation::BaseTweener> iconAnimator;
    LevelSystem::MetaGameFixItemModel fixItemModel;
    Lifetime loading;
    Service<Economy::CurrencyHelper> currencyHelper;
    Service<TopBar::TopCanvas> topCanvas;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
