#pragma once

#include "content/language/LanguageBase.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra {
namespace Manager {
class GameManager;
}

namespace LiveSystem {
class RemoteConfigManager;
}

namespace Util::ImageUtils {
class UrlImageLoader;
}
} // namespace Com::Pelvanto::Nyra

namespace Com::Pelvanto::Nyra::UI {

/// Puts the GameManager's screen flags on the screen: the click blocker, the small spinner and the loading panel.
class BlockingCanvas final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnCreate() override;
    void Follow(const Observable<bool>& flag, Ref<Node> panel);
    /// Swaps in the loading picture that the remote configuration names, if it names one.
    Task<> LoadImage();

    Ref<Node> clickBlocker;
    Ref<Node> smallLoadingPanel;
    Ref<Node> loadingPanel;
    Ref<Image> loadingImage;
    Ref<Image> whiteImage;
    Ref<Revizidur::LanguageSystem::LanguageBase> loadingText;
    Service<Manager::GameManager> gameManager;
    Service<Util::ImageUtils::UrlImageLoader> urlImageLoader;
    Service<LiveSystem::RemoteConfigManager> remoteConfigManager;
};

} // namespace Com::Pelvanto::Nyra::UI
