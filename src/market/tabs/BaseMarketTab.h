#pragma once

#include "market/catalogue/MarketPackModel.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}
namespace Com::Pelvanto::Nyra::UI::Animation {
class PanelFadeAnimator;
}

namespace Com::Pelvanto::Nyra::Market {

class BaseMarketPackView;
class MarketManager;

/// A row with the packs of one category, which fade in and out one after the other.
class BaseMarketTab : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Builds the row afresh from the catalogue.
    virtual Task<> ResetPacks(Ref<Camera> uiCamera);
    /// Stops following the market.
    virtual void ClearDisposable();
    /// Faded out.
    virtual void SetDefault();
    /// From the start of the row.
    virtual Task<> FadeIn();
    virtual Task<> FadeOut();

    /// Whether any of its packs can be bought.
    bool HasPack() const;

protected:
    /// The tile for that pack, not yet initialised; null when the tab has none.
    virtual Task<Ref<BaseMarketPackView>> CreateMarketPackView(std::string id) = 0;
    /// Gets rid of a tile of the last opening.
    virtual void Discard(BaseMarketPackView& view);

    Ref<Node> content;
    Service<MarketManager> marketManager;

private:
    void ScrollToStart() const;

    MarketPackCategory category = MarketPackCategory::Gold;
    std::vector<Ref<BaseMarketPackView>> marketPacks;
    /// Of the packs that could be bought when the row was built.
    std::vector<Ref<UI::Animation::PanelFadeAnimator>> marketPackAnimators;
};

} // namespace Com::Pelvanto::Nyra::Market
