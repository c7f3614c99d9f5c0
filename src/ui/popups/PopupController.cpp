/*
 * Opens, stacks, closes and caches popups. An opening takes an instance from the cache or creates
 * one, Push puts it on the stack, and Show leads it through its steps; a close takes it off the
 * stack first and caches it at the end. Closes do not wait for openMutex, so one can begin at any
 * wait of an opening, which is why the popup's state is read again between steps. `opening` names
 * the popup that is still in Show, so that a close leaves the caching of it to Push.
 */
#include "ui/popups/PopupController.h"

#include "content/assets/IAssetLoader.h"
#include "core/util/PelvantoLogger.h"
#include "platform/async/ScriptedWaits.h"
#include "platform/render/PackedTexture.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "ui/popups/PopupConfig.h"

#include <ranges>

namespace Revizidur::PopupSystem {

using Result = IPopupController::Result;

PopupController::PopupController(AssetSystem::IAssetLoader& assetLoader) : assetLoader(assetLoader) {
    World::Get().SceneLoaded().Subscribe(*this, [this] { OnSceneLoaded(); });
    // Not waited for here. Create waits for it, because popupParent is not set before.
    initialized = Initialize();
}

void PopupController::Dispose() {
    for (const auto& [type, extension] : extensions) {
        extension->GetLifetime().End();
    }
    popupStack.clear();
    popupCache.clear();
}

Task<Result> PopupController::OpenAsync(std::string key, PopupArgs args) {
    // One operation, so that the queue does not slip a popup in between.
    const Finally operation = BeginOperation();
    co_await CloseAllAsync();
    co_return co_await OpenTopAsync(std::move(key), std::move(args));
}

Task<Result> PopupController::OpenTopAsync(std::string key, PopupArgs args, bool wait) {
    if (!wait && openMutex.IsHeld()) {
        co_return std::nullopt;
    }
    // Taken before the waits, to be compared after them. If it is 3 here and a scene loads
    // meanwhile, scenesLoaded is 4 and the popup is cached instead of shown in a scene that did
    // not ask for it.
    const int scene = scenesLoaded;
    const Finally operation = BeginOperation();
    const Finally turn = co_await openMutex.Acquire();

    Ref<IPopup> popup = PopFromCache(key);
    try {
        if (!popup) {
            popup = co_await Create(key);
        }
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
        co_return std::nullopt;
    }
    if (scene != scenesLoaded) {
        AddToCache(popup);
        co_return std::nullopt;
    }
    co_return co_await Push(popup, std::move(args));
}

Task<Result> PopupController::CloseAsync(PopupArgs args) {
    // On an empty stack the top is null, nothing is erased, and the result is none.
    return ClosePopupAsync(GetTopPopup(), std::move(args));
}

Task<Result> PopupController::ClosePopupAsync(Ref<IPopup> popup, PopupArgs args) {
    // Copied before the erase, to tell later what lay where. With A and B on the stack, closing B
    // refocuses A. Closing A leaves B alone, since B was the top all along.
    const std::vector<Ref<IPopup>> before = popupStack;
    // Off the stack before the first wait, so a second close of the same popup finds nothing and
    // gives none.
    if (std::erase(popupStack, popup) == 0) {
        co_return std::nullopt;
    }
    co_await InternalCloseAsync(popup);
    // A popup that was opened in the meantime has never lost the focus.
    if (before.back() == popup && std::ranges::count(before, GetTopPopup()) > 0) {
        Refocus(args, popup);
    }
    co_await CullUnderTop();
    co_return PublishClose(popup);
}

Task<std::vector<PopupData>> PopupController::CloseAllAsync() {
    const Finally operation = BeginOperation();
    std::vector<PopupData> closed;
    // The stack is read anew in each round, so a popup that is pushed during a wait is closed too.
    // Nothing is refocused in between, as the next one down is about to close as well.
    while (HasPopup()) {
        const Ref<IPopup> popup = popupStack.back();
        popupStack.pop_back();
        co_await InternalCloseAsync(popup);
        closed.push_back(PublishClose(popup));
    }
    co_return closed;
}

void PopupController::SendMessage(std::string_view key, const PopupArgs& args) {
    // A copy, because handling a message may open or close popups and so change the stack.
    for (const Ref<IPopup>& popup : std::vector(popupStack.rbegin(), popupStack.rend())) {
        if (popup && popup->PopupKey() == key) {
            popup->ProcessMessage(args).Forget();
        }
    }
}

Ref<IPopup> PopupController::GetPopup(std::string_view key) const {
    const auto topFirst = popupStack | std::views::reverse;
    const auto found =
        std::ranges::find_if(topFirst, [key](const Ref<IPopup>& popup) { return popup && popup->PopupKey() == key; });
    return found != topFirst.end() ? *found : nullptr;
}

Task<std::vector<Ref<IPopup>>> PopupController::PreloadPopups(std::vector<std::string> keys) {
    std::vector<Task<Ref<IPopup>>> loads;
    loads.reserve(keys.size());
    for (const std::string& key : keys) {
        // All loads are requested before the first is waited for, and the results keep the order
        // of the keys.
        loads.push_back(PreloadPopup(key));
    }
    std::vector<Ref<IPopup>> popups;
    popups.reserve(loads.size());
    for (const auto& load : loads) {
        popups.push_back(co_await load);
    }
    co_return popups;
}

Task<Ref<IPopup>> PopupController::PreloadPopup(std::string key) {
    // An instance that is cached already is taken out and put back, so no second one is made.
    Ref<IPopup> popup = PopFromCache(key);
    if (!popup) {
        popup = co_await Create(key);
        popup->SetActive(false);
    }
    AddToCache(popup);
    co_return popup;
}

void PopupController::ClearCache() {
    // The cache is emptied before the loop, so whatever the destruction sets off cannot disturb
    // the iteration.
    for (const auto& [key, popups] : std::exchange(popupCache, {})) {
        for (const Ref<IPopup>& popup : popups) {
            popup->DestroySelf().Forget();
        }
    }
}

void PopupController::ClearStack() {
    while (const Ref<IPopup> popup = GetTopPopup()) {
        popupStack.pop_back();
        // The closing steps are skipped here, so this is what makes a popup give back its layouts
        // and blocks.
        popup->SetState(PopupState::Closed);
        popup->DestroySelf().Forget();
    }
}

BaseControllerExtension& PopupController::ExtensionOf(const TypeKey& type, ExtensionPointer (*make)(PopupController&)) {
    ExtensionPointer& extension = extensions[&type];
    if (!extension) {
        extension = make(*this);
    }
    return *extension;
}

Task<> PopupController::Initialize() {
    const auto config = co_await assetLoader.LoadAsset<PopupConfig>(PopupConfig::Key);
    const auto prefab = co_await assetLoader.LoadPrefab(config->popupCanvas.key);
    Node& canvas = Instantiate(*prefab, World::Get().Persistent());
    popupParent = config->parentPath.empty() ? &canvas : canvas.Find(config->parentPath);
    shield = config->shieldPath.empty() ? nullptr : canvas.Find(config->shieldPath);
}

void PopupController::OnSceneLoaded() {
    // The count stops the openings that have not reached Push yet; CloseAll deals with the popups
    // on the stack.
    ++scenesLoaded;
    clearBeforeScene.Publish();
    CloseAll();
}

Finally PopupController::BeginOperation() {
    // Operations nest, and only the last to end reports idle. OpenAsync counts 1, its
    // CloseAllAsync 2 and back to 1, its OpenTopAsync 2 and back to 1, and its own end gives 0.
    ++operations;
    return Finally(Guard([this] {
        if (--operations == 0) {
            becameIdle.Publish();
        }
    }));
}

Finally PopupController::RaiseShield() {
    const auto hold = [this](int change) {
        // Counted, because an opening and a close can overlap: the shield stays up until both have
        // let go.
        shieldHolds += change;
        if (shield) {
            shield->SetActive(shieldHolds > 0);
        }
    };
    hold(1);
    return Finally(Guard([hold] { hold(-1); }));
}

Task<Ref<IPopup>> PopupController::Create(std::string key) {
    co_await initialized;
    const std::shared_ptr<Node> prefab = co_await assetLoader.LoadPrefab(key);
    // Checked on the template, so that no stray node is left under the parent when it is not a
    // popup.
    if (!prefab || prefab->Get<IPopup>() == nullptr) {
        throw std::runtime_error(key + " is not a popup");
    }
    co_return Instantiate(*prefab, *popupParent).Get<IPopup>();
}

Task<Result> PopupController::Push(Ref<IPopup> popup, PopupArgs args) {
    // Built before the push, while GetTopPopup still gives the popup that is about to be covered.
    const PopupData data{popup, GetTopPopup()};
    popupStack.push_back(popup);
    opening = popup;
    openingIsShown = false;
    popup->SetState(PopupState::Opening);
    if (data.previousPopup) {
        Attempt([&] { return data.previousPopup->OnUnfocus(popup); }).Forget();
    }

    const bool succeeded = co_await Attempt([&] { return Show(data, args); });
    opening = nullptr;
    // The instance may have been destroyed during its opening, for example by ClearStack.
    if (!popup) {
        co_return std::nullopt;
    }
    // In the state Closing no branch applies: the close is still running and, with `opening` now
    // null, caches the popup itself.
    if (popup->State() == PopupState::Closed) {
        // Its close has come and gone, and the opening steps may have shown something since.
        popup->SetActive(false);
        AddToCache(popup);
    } else if (popup->State() == PopupState::Opening && succeeded) {
        popup->SetState(PopupState::Open);
    } else if (popup->State() == PopupState::Opening) {
        co_await Abandon(popup);
    }
    // A popup that was shown and then closed during its opening still counts as opened; one that
    // was closed before it was shown gives none.
    co_return (succeeded && openingIsShown) ? Result(data) : std::nullopt;
}

Task<> PopupController::Show(PopupData data, PopupArgs args) {
    const Ref<IPopup> popup = data.activePopup;
    const auto stillOpening = [&popup] { return popup->State() == PopupState::Opening; };

    // Its pictures are unpacked on the worker threads before it is shown, rather than in the frame that shows it; and
    // what it has not drawn by the end of its opening is let go. Doing so as it is preloaded would keep them all in
    // memory for popups that may never open. Those that it has already are begun while its opening steps run, and
    // those that the steps give it after them.
    std::vector<std::shared_ptr<const PackedTexture>> pictures;
    const Finally letGo([&pictures] { std::ranges::for_each(pictures, &PackedTexture::DropUnpacked); });
    {
        // Held for this inner block only, so the shield is lowered before the popup is shown.
        const Finally shielded = RaiseShield();
        pictures = UnpackPicturesAhead(popup.As<Component>()->GetNode());
        co_await popup->OnOpening(args);
        std::ranges::move(UnpackPicturesAhead(popup.As<Component>()->GetNode()), std::back_inserter(pictures));
        co_await PackedTexture::AwaitUnpacked(pictures);
    }
    if (stillOpening()) {
        popup->SetActive(true);
        openingIsShown = true;
        onPopupOpen.Publish(data);
    }
    // Asked again although nothing was waited for, since a subscriber to onPopupOpen may have
    // closed the popup.
    if (stillOpening()) {
        co_await popup->OnOpened(args);
    }
    if (const auto animated = popup.As<IAnimatedPopup>(); animated && stillOpening()) {
        const Finally scripted = ScriptedWaits::Get().Hold();
        co_await animated->PlayOpenAnimation();
    }
    if (stillOpening()) {
        // Comes after the animation, so that the popups below stay drawn while this one moves in.
        co_await CullPopups(popup, true);
    }
}

Task<> PopupController::Abandon(Ref<IPopup> popup) {
    // Its closing steps would take it for opened, and a half-prepared instance is not worth keeping.
    std::erase(popupStack, popup);
    popup->SetState(PopupState::Closed);
    // Brings back what the popup may have culled already; CullUnderTop then culls again for the
    // popup that is now the top.
    co_await Attempt([&] { return CullPopups(popup, false); });
    Log::Guarded([&] { popup->SetActive(false); });
    Refocus({}, popup);
    co_await CullUnderTop();
    PublishClose(popup);
    popup->DestroySelf().Forget();
}

Task<> PopupController::InternalCloseAsync(Ref<IPopup> popup) {
    const Finally shielded = RaiseShield();
    const bool shown = IsShown(popup);
    // From here on stillOpening fails in Show, which leaves out the steps that remain.
    popup->SetState(PopupState::Closing);
    // The popups below return before the animation, so they can be seen as this one leaves.
    co_await Attempt([&] { return CullPopups(popup, false); });
    if (const auto animated = popup.As<IAnimatedPopup>(); animated && shown) {
        const Finally scripted = ScriptedWaits::Get().Hold();
        co_await Attempt([&] { return animated->PlayCloseAnimation(); });
    }
    // Each step has its own Attempt, so a failure is logged and the popup still gets to Closed.
    co_await Attempt([&] { return popup->OnClosing(); });
    Log::Guarded([&] { popup->SetActive(false); });
    co_await Attempt([&] { return popup->OnClosed(); });
    if (popup) {
        popup->SetState(PopupState::Closed);
    }
    // While Show still uses the instance it stays out of the cache; Push adds it afterwards, so it
    // goes in only once.
    if (popup && popup != opening) {
        AddToCache(popup);
    }
}

PopupData PopupController::PublishClose(const Ref<IPopup>& popup) {
    const PopupData data{GetTopPopup(), popup};
    onPopupClose.Publish(data);
    return data;
}

Task<bool> PopupController::Attempt(std::function<Task<>()> step) {
    try {
        // The step is also called inside the try, so an exception thrown before it returns a task
        // is caught too.
        co_await step();
        co_return true;
    } catch (...) {
        PelvantoLogger::LogException(std::current_exception());
        co_return false;
    }
}

void PopupController::Refocus(const PopupArgs& args, const Ref<IPopup>& closedPopup) {
    if (const Ref<IPopup> top = GetTopPopup(); top && IsShown(top)) {
        Attempt([&] { return top->OnRefocus(args, closedPopup); }).Forget();
    }
}

Task<> PopupController::CullUnderTop() {
    // A popup that is still opening does this itself when it is done.
    if (const Ref<IPopup> top = GetTopPopup(); top && top != opening) {
        co_await Attempt([&] { return CullPopups(top, true); });
    }
}

Task<> PopupController::CullPopups(Ref<IPopup> lastPopup, bool enable) {
    if (lastPopup->DisableCull()) {
        co_return;
    }
    if (enable) {
        // The new top may itself have been hidden by the popup that has just closed above it.
        co_await lastPopup->CullSelf(false);
    }
    co_await lastPopup->PreCull(enable);
    // With A, B and C on the stack, C hides B and then A. When C closes, both are shown again, and
    // CullUnderTop lets B hide A. If B has DisableCull set, that last pass does nothing and A
    // stays drawn.
    for (const Ref<IPopup>& popup : std::vector(popupStack.rbegin(), popupStack.rend())) {
        // Another popup may have become the top during a wait, and the hiding is then its task.
        // Showing again goes on regardless.
        if (enable && lastPopup != GetTopPopup()) {
            co_return;
        }
        if (popup != lastPopup && IsShown(popup)) {
            co_await popup->CullSelf(enable);
        }
    }
}

void PopupController::AddToCache(const Ref<IPopup>& popup) {
    popupCache[popup->PopupKey()].push_back(popup);
}

Ref<IPopup> PopupController::PopFromCache(const std::string& key) {
    const auto entry = popupCache.find(key);
    if (entry == popupCache.end()) {
        return nullptr;
    }
    // Lists that run empty are erased below, so an entry that is found has at least one popup and
    // back() is valid.
    const Ref<IPopup> popup = entry->second.back();
    entry->second.pop_back();
    if (entry->second.empty()) {
        popupCache.erase(entry);
    }
    return popup;
}

} // namespace Revizidur::PopupSystem
