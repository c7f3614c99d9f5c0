/*
 * Keeps the tree of named nodes: ownership, lookup by name or path, moving, and which nodes are
 * active. A node enters the tree through Adopt and leaves it through Detach, which only relink it
 * and mark its placement and layout as changed. Callers whose change can alter activity follow up
 * with RefreshActive, which recomputes the active flags downwards and then refreshes the affected
 * components. Activity, layer and services are all settled by looking up through the parents.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

#include <stdexcept>

namespace Platform {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

// A node without a parent gives an empty text, so the top node's own name never shows: its child
// Map has the path "/Map".
std::string Node::Path() const {
    return parent == nullptr ? "" : parent->Path() + '/' + name;
}

std::vector<Node*> Node::CopyChildren() const {
    std::vector<Node*> copy;
    for (const auto& child : children) {
        copy.push_back(child.get());
    }
    return copy;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

// Siblings may share a name. If the first "Panel" has no "Button" below it, "Panel/Button" goes on
// to the next "Panel" instead of giving up.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name == path.substr(0, slash)) {
            if (Node* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

Node* Node::Search(std::string_view pathEnd) {
    return Search([pathEnd](const Node& node) { return node.PathEndsWith(pathEnd); });
}

// The list grows while it is walked, level by level, so the shallowest match wins. Indexing stays
// valid when push_back reallocates; iterators would not.
Node* Node::Search(const std::function<bool(Node&)>& accepts) {
    std::vector<Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (accepts(*queue[i])) {
            return queue[i];
        }
        for (const auto& child : queue[i]->children) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::PathEndsWith(std::string_view pathEnd) const {
    const size_t slash = pathEnd.rfind('/');
    if (slash == std::string_view::npos) {
        return name == pathEnd;
    }
    // A leading slash ties the path to the top: "/Map/MapCamera" checks MapCamera, then asks the
    // parent about "/Map", which holds only if Map's parent is the topmost node.
    return name == pathEnd.substr(slash + 1) && parent != nullptr &&
           (slash == 0 ? parent->parent == nullptr : parent->PathEndsWith(pathEnd.substr(0, slash)));
}

Node& Node::AddChild(std::string childName) {
    Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
    child.RefreshActive();
    return child;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    if (parent == nullptr || newParent.IsWithin(*this)) {
        throw std::logic_error("Cannot put " + name + " under " + newParent.name);
    }
    // Has to be read before Detach, because the world values depend on the old parent.
    const WorldPlace place = Place();
    newParent.Adopt(Detach());
    if (keepWorldPosition) {
        TakePlace(place);
    }
    RefreshActive();
}

int Node::SiblingIndex() const {
    if (parent == nullptr) {
        return 0;
    }
    const Nodes& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (Node* holder = parent) {
        holder->Adopt(Detach());
        Nodes& siblings = holder->children;
        // Adopt put the node last; the rotation moves it to the index and shifts the rest right.
        // Moving A to 2 in A B C D gives B C D A, then B C A D. Too large an index means last.
        std::rotate(siblings.begin() + std::clamp(index, 0, holder->ChildCount() - 1), siblings.end() - 1,
                    siblings.end());
    }
}

void Node::Destroy() {
    World::Get().DestroyLater(*this);
}

void Node::SetActive(bool value) {
    if (activeSelf != value) {
        activeSelf = value;
        TouchLayout();
        RefreshActive();
    }
}

Layer Node::GetLayer() const {
    if (layer) {
        return *layer;
    }
    return parent != nullptr ? parent->GetLayer() : Layer::Default;
}

Container& Node::Services() const {
    if (services != nullptr) {
        return *services;
    }
    if (parent == nullptr) {
        throw std::logic_error(name + " is not in the world");
    }
    return parent->Services();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.node = this;
    TouchLayout();
    if (IsInWorld()) {
        added.Inject(Services());
        added.Refresh();
    }
    return added;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    child->MarkStale();
    child->TouchLayout();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership leaves the slot before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->TouchLayout();
    return self;
}

void Node::RefreshActive() {
    // The flags are all set first, so that every callback sees the tree as it will be. A callback may switch other
    // nodes, so each call has a list of its own.
    Detail::RecycledVector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void Node::PropagateActive(Detail::RecycledVector<Component*>& affected) {
    // A node without a parent can be active only if it has services, so a detached tree stays
    // dormant.
    const bool wanted = activeSelf && (parent != nullptr ? parent->active : services != nullptr);
    // Descendants derive their flag from this one, so if it stays the same the walk can stop here.
    if (std::exchange(active, wanted) == wanted) {
        return;
    }
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        child->PropagateActive(affected);
    }
}

} // namespace Platform
