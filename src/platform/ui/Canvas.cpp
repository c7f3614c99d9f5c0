/*
 * Draws a tree of graphics and finds which of them a tap hits. Both walks start at a canvas and go
 * down through the children that IsWalked admits, drawing from back to front and hit testing from
 * front to back, so the two must agree on order. Points pass between a node's plane and the screen
 * through one matrix, PlaneToScreen, and its inverse. Fit ties an outermost canvas to its view by
 * giving it a fixed height in its own units and scaling it to match.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Graphic.h"
#include "platform/render/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StillLayer.h"

namespace Platform {

namespace {

/// Carries a node's plane to the screen, in homogeneous coordinates.
glm::mat3 PlaneToScreen(const Node& node, const Camera* camera) {
    const Mat4 m = camera ? camera->ViewProjection() * node.WorldMatrix() : node.WorldMatrix();
    // Points on the plane have z = 0, so the matrix's third column drops out, and its z row is not
    // needed for a place on the screen. What is left is 3 by 3 and can be inverted.
    glm::mat3 plane{m[0].x, m[0].y, m[0].w, m[1].x, m[1].y, m[1].w, m[3].x, m[3].y, m[3].w};
    if (!camera) {
        return plane;
    }
    const Rect view = camera->PixelRect();
    // Takes clip coordinates from -1 to 1 onto the camera's pixels: x = -1 lands on the left edge,
    // and x = 1 on the right.
    return glm::mat3{view.width / 2, 0, 0, 0, view.height / 2, 0, view.Center().x, view.Center().y, 1} * plane;
}

std::optional<Vec2> Unproject(const Node& node, const Camera* camera, Vec2 screenPoint) {
    const glm::mat3 toScreen = PlaneToScreen(node, camera);
    // A node scaled to nothing, or seen edge on, covers no area, so no single point of it lies
    // under the screen point.
    if (glm::determinant(toScreen) == 0) {
        return std::nullopt;
    }
    const Vec3 local = glm::inverse(toScreen) * Vec3(screenPoint, 1);
    // The division undoes perspective; without it, points on a tilted plane would come out wrong.
    return Vec2(local) / local.z;
}

const Camera* CameraOf(const Node& node) {
    const Canvas* canvas = Canvas::Of(node);
    return canvas ? canvas->WorldCamera() : nullptr;
}

/// The sibling indices from the top down to a node; persistent nodes come after the scene's.
std::vector<int> PlaceInTree(const Node& node) {
    if (!node.Parent()) {
        return {&node == &World::Get().Persistent() ? 1 : 0};
    }
    std::vector<int> place = PlaceInTree(*node.Parent());
    // Ranks compare these lists item by item, so {0, 2} comes before {0, 2, 1}: a child is above
    // its parent and below the parent's next sibling.
    place.push_back(node.SiblingIndex());
    return place;
}

/// Whether a walk over a canvas goes into this child.
bool IsWalked(const Node& child) {
    // The child's own flag is enough, since the walk has already passed its ancestors.
    if (!child.IsActiveSelf()) {
        return false;
    }
    const auto* nested = child.Get<Canvas>();
    // A nested canvas that sorts itself is drawn and hit by its own Draw and Raycast; walking into
    // it here would handle it twice.
    return nested == nullptr || (nested->IsEnabled() && !nested->SortsItself());
}

void DrawTree(Node& node, DrawList& list) {
    // A still layer draws its subtree itself, with DrawTree handed to it as the means. While it is
    // recording, the node takes the ordinary path below.
    if (auto* still = node.GetEnabled<StillLayer>(); still != nullptr && !still->IsRecording()) {
        still->Draw(list, DrawTree);
        return;
    }
    // Held until the return, so that the alpha and mask set for this subtree do not carry over to
    // siblings.
    const auto scope = list.Save();
    if (const auto* group = node.GetEnabled<CanvasGroup>()) {
        list.MultiplyAlpha(group->Alpha());
    }
    // Alpha only multiplies on the way down, so nothing below could be visible again.
    if (list.Alpha() <= 0) {
        return;
    }
    auto* mask = node.GetEnabled<Mask>();
    if (auto* graphic = node.GetEnabled<Graphic>(); graphic && (!mask || mask->ShowsGraphic())) {
        graphic->Draw(list);
    }
    if (mask) {
        list.SetTransform(node.WorldMatrix());
        // Comes after the node's own graphic and before the children, so it acts on the children
        // alone.
        mask->Apply(list);
    }
    for (const auto& child : node.Children()) {
        if (IsWalked(*child)) {
            DrawTree(*child, list);
        }
    }
}

/// Whether graphics on `node` take taps, given whether those on its parent do.
bool TakesTaps(const Node& node, bool parentDoes) {
    const auto* raycaster = node.Get<GraphicRaycaster>();
    // The nearest raycaster decides: a disabled one stops taps below it even when one further up
    // is enabled.
    return raycaster ? raycaster->IsEnabled() : parentDoes;
}

bool LetsTapsThrough(const Node& node) {
    const auto* group = node.GetEnabled<CanvasGroup>();
    return group != nullptr && !group->BlocksRaycasts();
}

bool TakesTaps(const Node* node) {
    // Answers false above the root, so without a raycaster somewhere above, nothing takes taps.
    return node != nullptr && TakesTaps(*node, TakesTaps(node->Parent()));
}

Graphic* HitTree(Node& node, const Camera* camera, Vec2 screenPoint, bool takesTaps) {
    // Ends the walk for the whole subtree, so a group further down cannot turn taps back on.
    if (LetsTapsThrough(node)) {
        return nullptr;
    }
    const auto covers = [&](const Rect& rect) {
        // Worked out only when asked, for a mask or for a graphic that could be hit, since it
        // inverts a matrix.
        const auto local = Unproject(node, camera, screenPoint);
        return local && rect.Contains(*local);
    };
    // Outside a mask its children cannot be hit, but the node's own graphic is still tried below.
    if (const auto* mask = node.GetEnabled<Mask>(); mask == nullptr || covers(mask->Bounds())) {
        // Later siblings are drawn on top, so they are asked first, and the children before their
        // parent. The first hit is then the topmost.
        for (const auto& child : node.Children() | std::views::reverse) {
            if (IsWalked(*child)) {
                if (Graphic* hit = HitTree(*child, camera, screenPoint, TakesTaps(*child, takesTaps))) {
                    return hit;
                }
            }
        }
    }
    auto* graphic = takesTaps ? node.GetEnabled<Graphic>() : nullptr;
    return graphic && graphic->RaycastTarget() && covers(node.LocalRect()) ? graphic : nullptr;
}

} // namespace

NYRA_COMPONENT(Canvas)

Canvas* Canvas::Of(const Node& node) {
    return node.GetInParent<Canvas>();
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return Unproject(node, CameraOf(node), screenPoint).value_or(Vec2{});
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 localPoint) {
    const Vec3 screen = PlaneToScreen(node, CameraOf(node)) * Vec3(localPoint, 1);
    // The third component is the homogeneous weight, which stays 1 without a camera in a flat
    // layout and varies with depth under perspective.
    return Vec2(screen) / screen.z;
}

Rect Canvas::ScreenRect(const Node& node) {
    return node.LocalRect().Mapped([&node](Vec2 point) { return LocalToScreen(node, point); });
}

bool Canvas::Shows(const Node& node) {
    const Canvas* canvas = Of(node);
    return node.IsActive() && canvas != nullptr && canvas->IsSwitchedOn() && CanvasGroup::AlphaOf(node) > 0;
}

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("camera", camera);
    fields.Optional("referenceHeight", referenceHeight);
    fields.Optional("planeDistance", planeDistance);
    fields.Optional("overrideSorting", overrideSorting);
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

void Canvas::SetReferenceHeight(float value) {
    referenceHeight = value;
    Fit();
}

Canvas::Rank Canvas::GetRank() const {
    const Camera* viewer = WorldCamera();
    // The tuple compares from left to right, so each item matters only when those before it are
    // equal. World z is negated because a smaller z counts as nearer.
    return {IsOverlay(), viewer ? viewer->Depth() : 0, SortingOrder(), -GetNode().Position().z, PlaceInTree(GetNode())};
}

Graphic* Canvas::Raycast(Vec2 screenPoint) const {
    // Keeps a canvas whose camera fills only part of the screen from catching taps outside that
    // part.
    if (!IsSwitchedOn() || !ViewRect().Contains(screenPoint)) {
        return nullptr;
    }
    // HitTree looks at groups from this node down, so those above a nested canvas have to be
    // checked here.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        if (LetsTapsThrough(*above)) {
            return nullptr;
        }
    }
    return HitTree(GetNode(), WorldCamera(), screenPoint, TakesTaps(&GetNode()));
}

void Canvas::Fit() {
    const Rect view = ViewRect();
    // An inner canvas is left to its own layout. An empty view would divide by zero below.
    if (Outer() || view.IsEmpty()) {
        return;
    }
    const auto toWorld = [&](Vec2 point) {
        return camera ? camera->ScreenToWorld(point, planeDistance) : Vec3(point, 0);
    };
    // The height of the view in world units: fixed for an orthographic camera, otherwise measured
    // from bottom to top at `planeDistance`, where it grows with the distance.
    const float worldHeight = camera && camera->IsOrthographic()
                                  ? 2 * camera->OrthographicSize()
                                  : glm::distance(toWorld(view.At({0, 0})), toWorld(view.At({0, 1})));
    Node& node = GetNode();
    // An overlay on a screen of 1920 by 1080 with a reference height of 1800 becomes 3200 by 1800
    // units at scale 0.6, so layouts see the same height on every screen and only the width
    // varies.
    node.SetSize({referenceHeight * view.width / view.height, referenceHeight});
    node.SetLocalScale(Vec3(worldHeight / referenceHeight));
    // A node's position is that of its pivot, so the pivot goes to the same share of the view.
    node.SetPosition(toWorld(view.At(node.Pivot())));
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    return SortsItself() && IsSwitchedOn() && WorldCamera() == &viewer;
}

bool Canvas::IsOverlay() const {
    return SortsItself() && WorldCamera() == nullptr;
}

void Canvas::Draw(DrawList& list) {
    if (!IsSwitchedOn()) {
        return;
    }
    if (const Node* parent = GetNode().Parent()) {
        // DrawTree applies groups from this node down. For a nested canvas that sorts itself, the
        // fading from above has to be brought in here.
        list.MultiplyAlpha(CanvasGroup::AlphaOf(*parent));
    }
    DrawTree(GetNode(), list);
}

void Canvas::OnCreate() {
    EventSystem::Get().Add(*this);
    Fit();
}

Canvas* Canvas::Outer() const {
    const Node* parent = GetNode().Parent();
    return parent ? Of(*parent) : nullptr;
}

bool Canvas::IsSwitchedOn() const {
    // Asks each enclosing canvas in turn, because disabling one leaves the nodes below it active.
    return IsActiveAndEnabled() && (Outer() == nullptr || Outer()->IsSwitchedOn());
}

Rect Canvas::ViewRect() const {
    const Camera* viewer = WorldCamera();
    return viewer ? viewer->PixelRect() : Rect::FromCorners({}, Screen::Get().Size());
}

} // namespace Platform
