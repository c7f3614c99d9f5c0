#pragma once

#include "platform/async/Task.h"
#include "ui/buttons/TabGroup.h"

namespace Platform {
class Camera;
}
namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Market {

class BaseMarketTab;

/// Changes between the market's tabs, one fade at a time. Of the requests made during a change, only the last runs.
class MarketTabGroup final : public UI::TabGroup {
public:
    void Inject(Container& services) override;

    int TabCount() const { return static_cast<int>(tabs.size()); }
    BaseMarketTab& Tab(int index) const;

    /// Hides every tab and builds its packs afresh. The next selection shows its tab without a sound.
    Task<> ResetPacks(Ref<Camera> uiCamera);
    /// Ends when no tab is on show.
    Task<> FadeOutCompletely() { return ChangeTo(NoSelection); }
    void ClearDisposable() const;

private:
    void SetActiveTab(int newIndex) override;
    Task<> ChangeTo(int index);
    Task<> RunChanges();

    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    int shownIndex = NoSelection;
    int wantedIndex = NoSelection;
    Task<> change;
};

} // namespace Com::Pelvanto::Nyra::Market
