/*
 * Keeps the index of the tab wanted apart from that of the tab shown, and lets one running task
 * bring the second to the first. A request overwrites the wanted index and joins the running task
 * if there is one, so two fades never overlap. A rebuild of the packs takes the same path to clear
 * the screen first.
 */
#include "market/tabs/MarketTabGroup.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "market/tabs/BaseMarketTab.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Market {

NYRA_COMPONENT(MarketTabGroup)

void MarketTabGroup::Inject(Container& services) {
    services.Fill(soundController);
}

BaseMarketTab& MarketTabGroup::Tab(int index) const {
    return tabs.at(index)->Require<BaseMarketTab>();
}

Task<> MarketTabGroup::ResetPacks(Ref<Camera> uiCamera) {
    // A popup that was closed without its animation may have left a change running.
    co_await ChangeTo(NoSelection);
    std::vector<Task<>> builds;
    for (int index = 0; index < TabCount(); ++index) {
        tabs[index]->SetActive(false);
        builds.push_back(Tab(index).ResetPacks(uiCamera));
    }
    co_await WhenAll(std::move(builds));
    // Waits until the packs of all tabs are built, since the defaults are set on finished tabs.
    for (int index = 0; index < TabCount(); ++index) {
        Tab(index).SetDefault();
    }
}

void MarketTabGroup::ClearDisposable() const {
    for (int index = 0; index < TabCount(); ++index) {
        Tab(index).ClearDisposable();
    }
}

void MarketTabGroup::SetActiveTab(int newIndex) {
    // Compares with the wanted index, not the shown one, so a second click on the same tab stays
    // silent even while its fade is running.
    if (wantedIndex != NoSelection && wantedIndex != newIndex) {
        soundController->PlaySound(SoundSystem::Sounds::Click);
    }
    ChangeTo(newIndex).Forget();
}

Task<> MarketTabGroup::ChangeTo(int index) {
    wantedIndex = index;
    if (change.IsDone()) {
        change = RunChanges();
    }
    return change;
}

Task<> MarketTabGroup::RunChanges() {
    // The wanted index is read again after each fade. With tab 0 shown, requests for 1 and then 2
    // during its fade-out lead straight from 0 to 2.
    while (shownIndex != wantedIndex) {
        if (shownIndex != NoSelection) {
            co_await Tab(shownIndex).FadeOut();
            tabs[shownIndex]->SetActive(false);
        }
        shownIndex = wantedIndex;
        if (shownIndex != NoSelection) {
            tabs[shownIndex]->SetActive(true);
            co_await Tab(shownIndex).FadeIn();
        }
    }
}

} // namespace Com::Pelvanto::Nyra::Market
