#pragma once

#include "platform/async/Recycler.h"
#include "platform/math/Rect.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Platform {

class Component;
class Container;

/// A named place in the scene's tree. It owns its children and its components.
///
/// Every node has a rectangle: anchored to its parent's, with the node's own position at the pivot. Nodes in the world
/// leave the sizes at zero, which makes that a plain position. y is up, and angles are in degrees.
class Node final : public Object {
public:
    using Nodes = std::vector<std::unique_ptr<Node>>;
    using Components = std::vector<std::unique_ptr<Component>>;

    /// A dormant node, outside the world: its components get no calls.
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down to here: "/Map/MapCamera".
    std::string Path() const;

    // The tree.

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// The children themselves; walk this only where the tree cannot change.
    const Nodes& Children() const { return children; }
    /// A copy, for loops that change the tree.
    std::vector<Node*> CopyChildren() const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    /// Follows child names, "Panel/Button". Null when there is no such node.
    Node* Find(std::string_view path) const;
    /// The nearest node, this one included, whose path ends so; inactive ones too.
    Node* Search(std::string_view pathEnd);
    Node* Search(const std::function<bool(Node&)>& accepts);
    bool PathEndsWith(std::string_view pathEnd) const;

    Node& AddChild(std::string childName);
    /// Makes this the last child of `newParent`.
    void SetParent(Node& newParent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Destroys the node and all below it at the end of the frame.
    void Destroy();

    /// Calls `visit` with this node and all below it, parents first. It must not change the tree.
    template <class Visit>
    void ForEach(Visit&& visit, bool includeInactive = true) {
        visit(*this);
        for (const auto& child : children) {
            if (includeInactive || child->activeSelf) {
                child->ForEach(visit, includeInactive);
            }
        }
    }

    // State.

    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it is in the world, with itself and all its ancestors switched on.
    bool IsActive() const { return active; }
    /// Components are created, enabled or disabled inside this call.
    void SetActive(bool value);

    /// The parent's, unless one was set.
    Layer GetLayer() const;
    void SetLayer(std::optional<Layer> value) { layer = value; }

    /// The container of the node's scene, or the application's.
    Container& Services() const;

    // Components. `T` may be a base class or an interface.

    const Components& GetComponents() const { return components; }

    /// Null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = Cast<T>(*component)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Null when there is none, or it is disabled.
    template <class T>
    T* GetEnabled() const {
        T* found = Get<T>();
        return found != nullptr && found->IsEnabled() ? found : nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    /// From this node upwards.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found != nullptr || parent == nullptr ? found : parent->GetInParent<T>();
    }

    /// From this node downwards, depth first. `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, bool includeInactive = false) {
        const auto visitNode = [&visit](const Node& node) {
            for (const auto& component : node.components) {
                if (T* found = Cast<T>(*component)) {
                    visit(*found);
                }
            }
        };
        ForEach(visitNode, includeInactive);
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        ForEachInChildren<T>([&all](T& found) { all.push_back(&found); }, includeInactive);
        return all;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) {
        T* found = Get<T>();
        for (auto child = children.begin(); found == nullptr && child != children.end(); ++child) {
            if (includeInactive || (*child)->activeSelf) {
                found = (*child)->GetInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    /// In the world, the component is injected at once, and created and enabled if the node is active.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    Component& Attach(std::unique_ptr<Component> component);

    // The rectangle.

    Vec2 AnchorMin() const { return pose.anchorMin; }
    Vec2 AnchorMax() const { return pose.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pose.pivot; }
    void SetPivot(Vec2 value);
    /// From the anchors' own pivot to the node's.
    Vec2 AnchoredPosition() const { return pose.position; }
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, pose.position.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({pose.position.x, y}); }
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return pose.sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Around the pivot, in the node's own units.
    const Rect& LocalRect() const { return Placed().rect; }
    /// The smallest upright rectangle in the world that holds it.
    Rect WorldRect() const;

    /// Changes whenever a size, an anchor, a list of children or an active flag changes here or below.
    unsigned LayoutRevision() const { return layoutRevision; }
    /// Says that something else that layout depends on has changed.
    void TouchLayout();

    // The transform.

    Vec3 LocalPosition() const { return Placed().localPosition; }
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, pose.position.z)); }
    Vec3 LocalScale() const { return pose.scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
    /// About z first, then x, then y.
    Vec3 LocalAngles() const { return pose.angles; }
    void SetLocalAngles(Vec3 value);
    /// About z, anticlockwise.
    float LocalRotation() const { return pose.angles.z; }
    void SetLocalRotation(float degrees) { SetLocalAngles({pose.angles.x, pose.angles.y, degrees}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 value);
    void SetPosition(Vec2 value) { SetPosition(Vec3(value, Position().z)); }
    /// The products and the sums along the ancestors; exact unless they skew.
    Vec3 WorldScale() const { return parent != nullptr ? pose.scale * parent->WorldScale() : pose.scale; }
    float Rotation() const { return LocalRotation() + (parent != nullptr ? parent->Rotation() : 0); }

    const Mat4& WorldMatrix() const { return Placed().world; }
    Vec3 ToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
    /// Zero when the node is scaled to nothing.
    Vec3 ToLocal(Vec3 world) const;

    /// How a node lies in the world, whatever its parent.
    struct WorldPlace {
        Vec3 position;
        Vec3 scale;
        float rotation;
        Vec2 size;
    };

    WorldPlace Place() const { return {Position(), WorldScale(), Rotation(), Size()}; }
    void TakePlace(const WorldPlace& place);

private:
    friend class Cloner;
    friend class ReadContext;
    friend class TemplateReader;
    friend class World;

    struct Pose {
        Vec2 anchorMin{0.5F};
        Vec2 anchorMax{0.5F};
        Vec2 pivot{0.5F};
        Vec2 sizeDelta{0};
        Vec3 position{0};
        Vec3 scale{1};
        Vec3 angles{0};
    };

    /// What follows from the poses of the node and its ancestors.
    struct Placement {
        Rect rect;
        Vec3 localPosition;
        Mat4 world;
        bool stale = true;
    };

    const Placement& Placed() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void MarkStale();
    template <class T>
    void Change(T& field, T value, bool changesLayout);

    /// Takes the child in without waking it.
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    bool IsInWorld() const { return services != nullptr || (parent != nullptr && parent->IsInWorld()); }
    void RefreshActive();
    void PropagateActive(Detail::RecycledVector<Component*>& affected);

    std::string name;
    Node* parent = nullptr;
    Nodes children;
    Components components;
    /// Dormant nodes that this template's fields refer to; shared by all its instances.
    std::vector<std::shared_ptr<Node>> prototypes;
    /// Set on the roots of the world.
    Container* services = nullptr;

    Pose pose;
    mutable Placement placement;
    unsigned layoutRevision = 1;
    std::optional<Layer> layer;
    bool activeSelf = true;
    bool active = false;
};

} // namespace Platform
