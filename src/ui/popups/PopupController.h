#pragma once

#include "platform/async/AsyncLock.h"
#include "platform/inject/Container.h"
#include "ui/popups/IPopupController.h"

namespace Platform {
class Node;
}

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Revizidur::PopupSystem {

/// Keeps the open popups on a stack and the closed ones, hidden, for reuse. Whatever a popup's steps throw, it ends
/// up either shown and on the stack or hidden and off it.
class PopupController final : public IPopupController, public IDisposable, public Owner {
public:
    explicit PopupController(AssetSystem::IAssetLoader& assetLoader);
    void Dispose() override;

    const Subject<PopupData>& OnPopupOpen() const override { return onPopupOpen; }
    const Subject<PopupData>& OnPopupClose() const override { return onPopupClose; }

    Task<Result> OpenAsync(std::string key, PopupArgs args = {}) override;
    Task<Result> OpenTopAsync(std::string key, PopupArgs args = {}, bool wait = false) override;
    Task<Result> CloseAsync(PopupArgs args = {}) override;
    Task<Result> ClosePopupAsync(Ref<IPopup> popup, PopupArgs args = {}) override;
    Task<std::vector<PopupData>> CloseAllAsync() override;

    void SendMessage(std::string_view key, const PopupArgs& args = {}) override;
    const std::vector<Ref<IPopup>>& Popups() const override { return popupStack; }
    Ref<IPopup> GetPopup(std::string_view key) const override;

    Task<std::vector<Ref<IPopup>>> PreloadPopups(std::vector<std::string> keys) override;
    Task<Ref<IPopup>> PreloadPopup(std::string key) override;
    void ClearCache() override;
    void ClearStack() override;

    /// Published at a scene load, before the popups are closed.
    const Subject<>& ClearBeforeScene() const { return clearBeforeScene; }

    /// Whether an open or a closing of all is under way.
    bool IsBusy() const { return operations > 0; }
    /// Published when the last of those has ended.
    const Subject<>& BecameIdle() const { return becameIdle; }

private:
    BaseControllerExtension& ExtensionOf(const TypeKey& type, ExtensionPointer (*make)(PopupController&)) override;

    Task<> Initialize();
    void OnSceneLoaded();
    Finally BeginOperation();
    /// Keeps taps from what lies under the popups until the result is run or dropped.
    Finally RaiseShield();

    Task<Ref<IPopup>> Create(std::string key);
    Task<Result> Push(Ref<IPopup> popup, PopupArgs args);
    Task<> Show(PopupData data, PopupArgs args);
    Task<> Abandon(Ref<IPopup> popup);
    /// The closing steps of a popup that has left the stack.
    Task<> InternalCloseAsync(Ref<IPopup> popup);
    PopupData PublishClose(const Ref<IPopup>& popup);
    /// Starts `step` at once and logs its failure.
    Task<bool> Attempt(std::function<Task<>()> step);
    void Refocus(const PopupArgs& args, const Ref<IPopup>& closedPopup);
    bool IsShown(const Ref<IPopup>& popup) const { return popup != opening || openingIsShown; }
    Task<> CullUnderTop();
    Task<> CullPopups(Ref<IPopup> lastPopup, bool enable);

    void AddToCache(const Ref<IPopup>& popup);
    Ref<IPopup> PopFromCache(const std::string& key);

    AssetSystem::IAssetLoader& assetLoader;
    std::map<std::string, std::vector<Ref<IPopup>>> popupCache;
    std::vector<Ref<IPopup>> popupStack;
    Subject<PopupData> onPopupClose;
    Subject<PopupData> onPopupOpen;
    Subject<> clearBeforeScene;
    Subject<> becameIdle;
    std::map<const TypeKey*, ExtensionPointer> extensions;
    AsyncLock openMutex;
    Ref<Node> popupParent;
    Ref<Node> shield;
    int shieldHolds = 0;

    /// The popup whose opening steps are running. It is not reused before they end, even when it was closed.
    Ref<IPopup> opening;
    /// Whether that popup has been put on the screen yet.
    bool openingIsShown = false;
    int operations = 0;
    int scenesLoaded = 0;
    Task<> initialized;
};

} // namespace Revizidur::PopupSystem
