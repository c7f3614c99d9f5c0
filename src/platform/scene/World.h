#pragma once

#include "platform/async/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/TreeRevision.h"

#include <atomic>

namespace Platform {

/// Holds the one current scene and the persistent nodes that outlive it, and calls their components.
class World final : public Ambient<World>, public Owner {
public:
    /// `services` injects the persistent nodes and is the parent of each scene's container.
    explicit World(Container& services);
    ~World();

    Node& Persistent() const { return *persistent; }
    Node& Scene() const { return *scene; }
    /// Empty before the first load.
    const std::string& SceneName() const { return scene->Name(); }

    /// At the end of the frame, destroys the scene and puts an instance of `layout` in its place. Its components are
    /// created and enabled, SceneLoaded is published, they are started, and then the task ends.
    Task<> LoadScene(std::string name, std::shared_ptr<const Node> layout);

    /// Does the same, here and now, for the persistent nodes, whose installers bind the application's own services.
    void LoadPersistent(const Node& layout);

    const Subject<std::string>& SceneUnloading() const { return sceneUnloading; }
    const Subject<std::string>& SceneLoaded() const { return sceneLoaded; }

    TreeRevision Revision() const {
        return {rootsMade.load(std::memory_order_relaxed), scene->LayoutRevision(), persistent->LayoutRevision()};
    }

    /// The first active node whose path ends so, in the scene or else among the persistent ones. A leading slash ties
    /// the path to the top.
    Node* Find(std::string_view pathEnd) const;

    /// The scene's components, then the persistent ones. `visit` must not change the tree.
    template <class T, class Visit>
    void ForEach(Visit&& visit, bool includeInactive = false) const {
        scene->ForEachInChildren<T>(visit, includeInactive);
        persistent->ForEachInChildren<T>(visit, includeInactive);
    }

    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> all;
        ForEach<T>([&all](T& found) { all.push_back(&found); }, includeInactive);
        return all;
    }

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        T* found = scene->GetInChildren<T>(includeInactive);
        return found != nullptr ? found : persistent->GetInChildren<T>(includeInactive);
    }

    /// Destroys every node now. For the end of the application, while its services are still there.
    void Clear();

private:
    friend class Component;
    friend class Node;

    /// The components that want one of the per-frame callbacks, in the order of their enabling.
    struct TickList {
        Component::Ticking Component::* state;
        void (Component::*callback)();
        std::vector<Ref<Component>> components;
    };

    static std::unique_ptr<Node> MakeRoot(Container& container);
    static void Populate(std::unique_ptr<Node>& root, const Node& layout, Container& container);
    static void Retire(const std::vector<Component*>& components, const std::vector<Node*>& nodes);
    static void Retire(Node& root);

    void Enlist(Component& component);
    void DestroyLater(Object& object) { doomed.emplace_back(object); }
    void StartComponents();
    void Tick(TickList& list);
    void DestroyDoomed();
    void UnloadScene();

    Container& services;
    std::unique_ptr<Container> sceneServices;
    std::unique_ptr<Node> persistent;
    std::unique_ptr<Node> scene;
    static inline std::atomic<unsigned> rootsMade = 0;

    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
    TickList fixedUpdates;
    TickList updates;
    TickList lateUpdates;

    Subject<std::string> sceneUnloading;
    Subject<std::string> sceneLoaded;
};

} // namespace Platform
