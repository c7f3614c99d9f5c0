#pragma once

#include "platform/scene/ActionEvent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PageCurl.h"
#include "platform/ui/PointerEvent.h"

namespace Platform {

/// An open book whose sheets are turned by dragging. Its node covers both pages, with the spine through its pivot.
/// The front of the current sheet is the right-hand page. The first and last sheets are the covers and do not turn.
class PageBook final : public Component, public IDragHandler {
public:
    /// The front rests on the right of the spine and the back on the left. A cover has only its inner face.
    struct Sheet {
        Ref<Node> front;
        Ref<Node> back;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    const std::vector<Sheet>& Sheets() const { return sheets; }
    int CurrentSheet() const { return currentSheet; }
    /// Opens the book there and lays its pages flat, without raising OnFlip.
    void SetCurrentSheet(int index);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// After every completed turn, either way, once the current sheet has changed.
    ActionEvent& OnFlip() { return onFlip; }

    /// In the node's space.
    Vec2 BottomRightCorner() const { return GetNode().LocalRect().At({1, 0}); }
    /// Curls the right-hand page so that its corner rests at `point`, as an invitation to turn it.
    void LiftRightPage(Vec2 point);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override { ShowPages(); }
    void OnUpdate() override;

    /// False when there is no sheet to turn on that side.
    bool Lift(float side);
    Vec2 RestingCorner(float side) const { return BottomRightCorner() * Vec2(side, 1); }
    /// The nearest point to which the corner can be pulled without tearing the sheet from the spine.
    Vec2 WithinReach(Vec2 point) const;
    void MoveCorner(Vec2 point);
    void Land(bool turned);
    void ShowPages();

    std::vector<Sheet> sheets;
    Ref<PageCurl> curl;
    ActionEvent onFlip;
    int currentSheet = 1;
    bool interactable = true;

    std::optional<PageCurl::Turn> turn;
    /// Set while a finger holds the sheet.
    std::optional<Vec2> finger;
    Tween landing;
};

} // namespace Platform
