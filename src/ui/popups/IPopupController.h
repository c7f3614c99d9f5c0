#pragma once

#include "platform/async/Subject.h"
#include "ui/popups/IPopup.h"

namespace Revizidur::PopupSystem {

class PopupController;

/// Something attached to the controller; see IPopupController::GetExtension.
class BaseControllerExtension : public Owner {
public:
    explicit BaseControllerExtension(PopupController& popupController) : popupController(popupController) {}
    virtual ~BaseControllerExtension() = default;

protected:
    PopupController& popupController;
};

/// Opens, stacks and closes popups by key. An open gives none when it is refused or fails, and a failure is logged.
/// The work belongs to the controller, so it goes on when its caller is destroyed.
class IPopupController {
public:
    using Result = std::optional<PopupData>;

    virtual ~IPopupController() = default;

    virtual const Subject<PopupData>& OnPopupOpen() const = 0;
    virtual const Subject<PopupData>& OnPopupClose() const = 0;

    /// Closes every popup and then opens `key`.
    virtual Task<Result> OpenAsync(std::string key, PopupArgs args = {}) = 0;
    /// Opens `key` above the others. While another open is under way it is refused, unless it may `wait`.
    virtual Task<Result> OpenTopAsync(std::string key, PopupArgs args = {}, bool wait = false) = 0;
    /// Closes the top popup. `args` go to the one that is refocused.
    virtual Task<Result> CloseAsync(PopupArgs args = {}) = 0;
    /// Closes that popup wherever it is on the stack; gives none when it is not there.
    virtual Task<Result> ClosePopupAsync(Ref<IPopup> popup, PopupArgs args = {}) = 0;
    virtual Task<std::vector<PopupData>> CloseAllAsync() = 0;

    void Open(std::string key, PopupArgs args = {}) { OpenAsync(std::move(key), std::move(args)).Forget(); }
    void OpenTop(std::string key, PopupArgs args = {}) { OpenTopAsync(std::move(key), std::move(args)).Forget(); }
    void Close(PopupArgs args = {}) { CloseAsync(std::move(args)).Forget(); }
    void CloseAll() { CloseAllAsync().Forget(); }

    /// To every open popup of that key.
    virtual void SendMessage(std::string_view key, const PopupArgs& args = {}) = 0;

    /// The open popups, bottom first.
    virtual const std::vector<Ref<IPopup>>& Popups() const = 0;
    /// The topmost open popup of that key.
    virtual Ref<IPopup> GetPopup(std::string_view key) const = 0;
    Ref<IPopup> GetTopPopup() const { return HasPopup() ? Popups().back() : nullptr; }
    bool IsPopupActive(std::string_view key) const { return static_cast<bool>(GetPopup(key)); }
    bool HasPopup() const { return !Popups().empty(); }

    /// Makes hidden instances ready for their first opening.
    virtual Task<std::vector<Ref<IPopup>>> PreloadPopups(std::vector<std::string> keys) = 0;
    virtual Task<Ref<IPopup>> PreloadPopup(std::string key) = 0;

    /// Destroys the closed popups.
    virtual void ClearCache() = 0;
    /// Destroys the open popups without closing them.
    virtual void ClearStack() = 0;

    void ClearAll() {
        ClearStack();
        ClearCache();
    }

    /// The one extension of that class, made on first use.
    template <std::derived_from<BaseControllerExtension> T>
    T& GetExtension() {
        return static_cast<T&>(ExtensionOf(
            KeyOf<T>, [](PopupController& controller) -> ExtensionPointer { return std::make_unique<T>(controller); }));
    }

protected:
    using ExtensionPointer = std::unique_ptr<BaseControllerExtension>;

    virtual BaseControllerExtension& ExtensionOf(const TypeKey& type, ExtensionPointer (*make)(PopupController&)) = 0;
};

} // namespace Revizidur::PopupSystem
