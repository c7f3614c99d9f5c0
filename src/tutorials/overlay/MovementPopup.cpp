/*
 * Teaches the gestures listed in "states", in their order: each has its animation shown until the
 * player makes the gesture, then hidden, with a short pause after it. OnOpened starts the lesson
 * without waiting for it, so the opening finishes while the lesson goes on. The event handlers
 * write to local variables of the running step, and the step waits on those. After the last
 * gesture the popup closes itself and calls "onCompleted".
 */
#include "content/touch/IDragEvent.h"
#include "content/touch/IZoomEvent.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"
#include "tutorials/overlay/MovementState.h"
#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using namespace PopupSystem;
using namespace Revizidur::InputSystem::Pointer;

/// Shows zooming and dragging, one at a time, each until the player has done it.
class MovementPopup final : public BasePopupExtended {
public:
    void Describe(Fields& fields) override {
        BasePopupExtended::Describe(fields);
        fields.Required("moveAnimation", moveAnimation);
        fields.Required("zoomAnimation", zoomAnimation);
        fields.Required("zoomProgress", zoomProgress);
    }

    void Inject(Container& services) override {
        BasePopupExtended::Inject(services);
        services.Fill(dragEvent, zoomEvent);
    }

    Task<> OnOpening(PopupArgs args) override {
        co_await BasePopupExtended::OnOpening(args);
        // Teach shows one animation at a time and hides only that one, so both have to start
        // hidden.
        moveAnimation->SetActive(false);
        zoomAnimation->SetActive(false);
    }

    Task<> OnOpened(PopupArgs args) override {
        co_await BasePopupExtended::OnOpened(args);
        Teach(WhileOpen(), args.Get<std::vector<MovementState>>("states"), args.GetAction("onCompleted")).Forget();
    }

private:
    static constexpr float EnoughZoom = 35;
    static constexpr double PauseBetween = 0.2;

    Task<> Teach(Lifetime& /*owner*/, std::vector<MovementState> states, std::function<void()> onCompleted) {
        for (const MovementState state : states) {
            const Ref<Node> demonstration = state == MovementState::Zoom ? zoomAnimation : moveAnimation;
            demonstration->SetActive(true);
            co_await (state == MovementState::Zoom ? ShowZoom(WhileOpen()) : ShowMove(WhileOpen()));
            demonstration->SetActive(false);
            co_await Delay(PauseBetween);
        }
        // If something else has closed the popup by now, "onCompleted" is not called. An empty
        // list of states comes straight here.
        if (IsOpen()) {
            ClosePopup();
            onCompleted();
        }
    }

    Task<> ShowZoom(Lifetime& /*owner*/) {
        float zoomed = 0;
        // Declared after the total, so it is destroyed first and the handler is gone before the
        // variable it writes to.
        Lifetime listening;
        zoomProgress->SetFillAmount(0);
        zoomEvent->OnZoom().Subscribe(listening, [this, &zoomed](const ZoomData& zoom) {
            // Negative amounts count as nothing, so zooming back does not undo progress: 20, -10
            // and 16 add up to 36, which is enough. A total of exactly 35 fills the picture but
            // does not end the step.
            zoomed += std::max(zoom.value, 0.0F);
            zoomProgress->SetFillAmount(zoomed / EnoughZoom);
        });
        co_await WaitUntil([&zoomed] { return zoomed > EnoughZoom; });
    }

    Task<> ShowMove(Lifetime& /*owner*/) {
        bool isDragBegin = false;
        bool dragged = false;
        Lifetime listening;
        dragEvent->OnDrag().Subscribe(listening, [&](const PointerData& pointer) {
            // An End counts only after a Begin seen by this step, so letting go of a drag that
            // started earlier does not pass it.
            isDragBegin = isDragBegin || pointer.state == PointerState::Begin;
            dragged = dragged || (isDragBegin && pointer.state == PointerState::End);
        });
        co_await WaitUntil([&dragged] { return dragged; });
    }

    Ref<Node> moveAnimation;
    Ref<Node> zoomAnimation;
    /// A wheel takes many notches, and the picture stops growing before the last.
    Ref<Image> zoomProgress;
    Service<IDragEvent> dragEvent;
    Service<IZoomEvent> zoomEvent;
};

NYRA_COMPONENT(MovementPopup)

} // namespace Com::Pelvanto::Nyra::Tutorial
