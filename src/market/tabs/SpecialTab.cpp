#include "content/assets/IAssetLoader.h"
#include "market/MarketManager.h"
#include "market/catalogue/PackIds.h"
#include "market/packs/BaseMarketPackView.h"
#include "market/tabs/NormalMarketTab.h"
#include "platform/assets/AssetFields.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "ui/animation/PanelFadeAnimator.h"

namespace Com::Pelvanto::Nyra::Market {

/// The tab of special packs. A pack may have a template of its own, and a note stands in when there is no pack.
class SpecialTab final : public NormalMarketTab {
public:
    void Describe(Fields& fields) override {
        NormalMarketTab::Describe(fields);
        fields.Required("noSpecialText", noSpecialText);
    }

    void Inject(Container& services) override {
        NormalMarketTab::Inject(services);
        services.Fill(assetLoader);
    }

    Task<> ResetPacks(Ref<Camera> uiCamera) override {
        noSpecialText->SetUiCamera(uiCamera.Get());
        co_await NormalMarketTab::ResetPacks(uiCamera);
        marketManager->OnRefresh().Subscribe(following, [this] { CheckHasPack(); });
        marketManager->OnRefreshOffer().Subscribe(following, [this] { CheckHasPack(); });
    }

    void ClearDisposable() override {
        NormalMarketTab::ClearDisposable();
        following.Reset();
    }

    void SetDefault() override {
        NormalMarketTab::SetDefault();
        noSpecialText->SetDefault();
        CheckHasPack();
    }

    // The note fades with the tab even while it is switched off, so that it is ready when the last pack goes.
    Task<> FadeIn() override { return WhenAll(NormalMarketTab::FadeIn(), noSpecialText->FadeIn(HasPack())); }
    Task<> FadeOut() override { return WhenAll(NormalMarketTab::FadeOut(), noSpecialText->FadeOut(HasPack())); }

private:
    Task<Ref<BaseMarketPackView>> CreateMarketPackView(std::string id) override {
        const std::string key = "SpecialPack." + PackIds::WithoutTestMark(id);
        if (co_await assetLoader->HasAssetWithKey(key)) {
            if (const auto own = co_await assetLoader->LoadPrefab<BaseMarketPackView>(key)) {
                co_return Instantiate(*own, *content);
            }
        }
        co_return co_await NormalMarketTab::CreateMarketPackView(id);
    }

    void CheckHasPack() { noSpecialText->SetActive(!HasPack()); }

    Ref<UI::Animation::PanelFadeAnimator> noSpecialText;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Lifetime following;
};

NYRA_COMPONENT(SpecialTab)

} // namespace Com::Pelvanto::Nyra::Market
