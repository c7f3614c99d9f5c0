/*
 * Connects observable flags and texts to the nodes of the loading screen. OnCreate makes the
 * subscriptions, so the services must have been injected by then; from there on each change drives
 * its panel directly. Apart from that, a ready remote configuration starts LoadImage, which
 * fetches a picture and puts it in place of the one in the template.
 */
#include "ui/blocking/BlockingCanvas.h"

#include "content/images/UrlImageLoader.h"
#include "core/flow/GameManager.h"
#include "core/remote/RemoteConfigManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/ui/AspectFitter.h"

namespace Com::Pelvanto::Nyra::UI {

namespace {

constexpr double WhiteCoverTime = 0.2;

} // namespace

NYRA_COMPONENT(BlockingCanvas)

void BlockingCanvas::Describe(Fields& fields) {
    fields.Required("clickBlocker", clickBlocker);
    fields.Required("smallLoadingPanel", smallLoadingPanel);
    fields.Required("loadingPanel", loadingPanel);
    fields.Required("loadingImage", loadingImage);
    fields.Required("whiteImage", whiteImage);
    fields.Required("loadingText", loadingText);
}

void BlockingCanvas::Inject(Container& services) {
    services.Fill(gameManager, urlImageLoader, remoteConfigManager);
}

void BlockingCanvas::OnCreate() {
    Follow(gameManager->BlockAllClick(), clickBlocker);
    Follow(gameManager->ShowSmallLoading(), smallLoadingPanel);
    Follow(gameManager->ShowLoading(), loadingPanel);
    gameManager->LoadingError().Subscribe(
        *this, [this](const std::string& error) { loadingText->SetTag(error.empty() ? "loading" : error); });
    remoteConfigManager->IsReady().Subscribe(*this, [this](bool isReady) {
        if (isReady) {
            // The callback can't wait, so the download runs on its own.
            LoadImage().Forget();
        }
    });
}

void BlockingCanvas::Follow(const Observable<bool>& flag, Ref<Node> panel) {
    // The callback keeps its own reference to the panel, as the parameter is gone once Follow
    // returns.
    flag.Subscribe(*this, [panel = std::move(panel)](bool show) { panel->SetActive(show); });
}

Task<> BlockingCanvas::LoadImage() {
    // A copy, so the address stays valid across the wait, whatever happens to the configuration.
    const std::string url = remoteConfigManager->RemoteConfig().loadingImageUrl;
    if (url.empty()) {
        co_return;
    }
    const SpritePtr picture = co_await urlImageLoader->GetImageFromUrl(url);
    // Shown only after the download, to cover the change of sprite and shape; until then the old
    // picture stays visible.
    whiteImage->SetActive(true);
    loadingImage->SetSprite(picture);
    if (auto* fitter = loadingImage->GetNode().Get<AspectFitter>()) {
        // The fitter keeps the ratio of the old picture unless told: 1024 by 512 gives 2.
        fitter->SetRatio(picture->Size().x / picture->Size().y);
    }
    co_await Delay(WhiteCoverTime);
    whiteImage->SetActive(false);
}

} // namespace Com::Pelvanto::Nyra::UI
