#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::LiveSystem {
class RemoteConfigManager;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

/// An illustrated card before a level, which a tap dismisses. It runs "onCompleted" when it has closed.
class Story0Episode0Popup final : public BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupArgs args) override;
    Task<> OnOpened(PopupArgs args) override;
    Task<> OnClosed() override;

private:
    void OnNext();

    Ref<Node> tapToContinueText;
    Service<LiveSystem::RemoteConfigManager> remoteConfigManager;
    std::function<void()> onCompleted;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
