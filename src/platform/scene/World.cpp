/*
 * Owns the scene tree and the persistent tree and drives their components through the phases of a
 * frame. Enlist puts components on waiting lists, which the phases work through by way of Refs, so
 * an entry whose object has gone is simply skipped. Destruction asked for during a frame is queued
 * and done in the Cleanup phase. A tree is always retired, with its callbacks run, before it is
 * replaced.
 */
#include "platform/scene/World.h"

#include "platform/async/Wait.h"
#include "platform/inject/Container.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneInstaller.h"

namespace Platform {

World::World(Container& services)
    : services(services), persistent(MakeRoot(services)), scene(MakeRoot(services)),
      fixedUpdates{&Component::fixedUpdate, &Component::OnFixedUpdate},
      updates{&Component::update, &Component::OnUpdate}, lateUpdates{&Component::lateUpdate, &Component::OnLateUpdate} {
    const FrameLoop& loop = FrameLoop::Get();
    loop.On(Phase::FixedUpdate).Subscribe(*this, [this] { Tick(fixedUpdates); });
    loop.On(Phase::Update).Subscribe(*this, [this] { Tick(updates); });
    loop.On(Phase::LateUpdate).Subscribe(*this, [this] { Tick(lateUpdates); });
    loop.On(Phase::Cleanup).Subscribe(*this, [this] { DestroyDoomed(); });
}

World::~World() {
    // Ended first, so that whatever is bound to the world's lifetime stops before the trees are
    // taken down.
    GetLifetime().End();
    Clear();
}

// Name and layout are taken by value because the task is suspended before it uses them.
Task<> World::LoadScene(std::string name, std::shared_ptr<const Node> layout) {
    co_await Yield(Phase::Cleanup);
    sceneUnloading.Publish(std::string(SceneName()));
    UnloadScene();

    sceneServices = std::make_unique<Container>(&services);
    Populate(scene, *layout, *sceneServices);
    scene->name = name;
    // Activation has to follow Populate, so that components are already injected when they are
    // switched on.
    scene->RefreshActive();
    sceneLoaded.Publish(name);
    StartComponents();
}

void World::LoadPersistent(const Node& layout) {
    Retire(*persistent);
    Populate(persistent, layout, services);
    persistent->RefreshActive();
}

Node* World::Find(std::string_view pathEnd) const {
    Node* found = nullptr;
    const auto test = [&](Node& node) {
        // The walk goes on after a match, so the null test is what keeps the first one. The parent
        // test leaves out the roots themselves.
        if (found == nullptr && node.parent != nullptr && node.PathEndsWith(pathEnd)) {
            found = &node;
        }
    };
    scene->ForEach(test, false);
    persistent->ForEach(test, false);
    return found;
}

void World::Clear() {
    UnloadScene();
    Retire(*persistent);
    persistent = MakeRoot(services);
}

std::unique_ptr<Node> World::MakeRoot(Container& container) {
    auto root = std::make_unique<Node>();
    root->services = &container;
    root->active = true;
    rootsMade.fetch_add(1, std::memory_order_relaxed);
    return root;
}

void World::Populate(std::unique_ptr<Node>& root, const Node& layout, Container& container) {
    root = Cloner(container).Clone(layout);
    root->services = &container;
    // The cloned root replaces the one from MakeRoot, so it has to be counted here as well for
    // Revision to change.
    rootsMade.fetch_add(1, std::memory_order_relaxed);
    // What the services instantiate as they are built is injected there and then.
    const std::vector<Component*> components = root->GetAllInChildren<Component>(true);
    // Every installer binds before the container is built, and injection comes only after that, so
    // a component can ask for a service whichever installer bound it.
    for (SceneInstaller* installer : root->GetAllInChildren<SceneInstaller>(true)) {
        installer->InstallBindings(container);
    }
    container.Build();
    for (Component* component : components) {
        component->Inject(container);
    }
}

// Each stage covers all the components before the next begins. Refs are emptied last, so in
// OnDestroy a component can still reach the others that go with it.
void World::Retire(const std::vector<Component*>& components, const std::vector<Node*>& nodes) {
    for (Component* component : components) {
        component->dying = true;
        component->Refresh();
    }
    for (Component* component : components) {
        component->GetLifetime().End();
    }
    for (Node* node : nodes) {
        node->GetLifetime().End();
    }
    for (Component* component : components) {
        // Clearing the flag in the same step gives OnDestroy at most once, and not at all to a
        // component that was never created.
        if (std::exchange(component->created, false)) {
            Log::Guarded([component] { component->OnDestroy(); });
        }
    }
    for (Component* component : components) {
        component->Invalidate();
    }
    for (Node* node : nodes) {
        node->Invalidate();
    }
}

void World::Retire(Node& root) {
    // A callback may add to the tree on the way out; what it adds goes in a further round.
    for (bool first = true;; first = false) {
        std::vector<Component*> components = root.GetAllInChildren<Component>(true);
        std::erase_if(components, [](const Component* component) { return component->dying; });
        // The first round runs even without components, because the nodes' lifetimes must end too.
        // If an OnDestroy adds one component, the second round retires it and the third finds none
        // and returns.
        if (components.empty() && !first) {
            return;
        }
        std::vector<Node*> nodes;
        root.ForEach([&nodes](Node& node) { nodes.push_back(&node); });
        Retire(components, nodes);
    }
}

// May be called repeatedly for one component. The listed flag prevents double entries in the tick
// lists, while a double entry among the unstarted is harmless because StartComponents checks the
// started flag.
void World::Enlist(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(component);
    }
    for (TickList* list : {&fixedUpdates, &updates, &lateUpdates}) {
        Component::Ticking& state = component.*list->state;
        if (state.wanted && !std::exchange(state.listed, true)) {
            list->components.emplace_back(component);
        }
    }
}

void World::StartComponents() {
    // OnStart may enlist more components, which can move the vector's storage, so this goes by
    // index and reads the size each time; newcomers start in the same pass. One that is not
    // running is dropped unstarted and has to be enlisted again.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component != nullptr && component->running && !std::exchange(component->started, true)) {
            Log::Guarded([component] { component->OnStart(); });
        }
    }
    unstarted.clear();
}

void World::Tick(TickList& list) {
    StartComponents();
    // The count is fixed beforehand: if the first of three components enlists a fourth, only three
    // are called now and the fourth waits for the next tick.
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (component != nullptr && component->running && component->started) {
            Log::Guarded([&] { (component->*list.callback)(); });
        }
    }
    // Entries are removed only after the calls, so the indexes above stay valid. Clearing the
    // listed flag lets Enlist add the component again later.
    std::erase_if(list.components, [&list](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (component == nullptr) {
            return true;
        }
        Component::Ticking& state = component->*list.state;
        state.listed = state.wanted && component->running;
        return !state.listed;
    });
}

void World::DestroyDoomed() {
    // Whatever was made late in the frame starts before it is first laid out and drawn.
    StartComponents();
    // Callbacks may doom further objects, which are handled in this same pass. An object queued
    // twice has an empty Ref the second time and matches neither branch, and nor does a root,
    // which has no parent.
    for (size_t i = 0; i < doomed.size(); ++i) {
        Object* object = doomed[i].Get();
        if (auto* node = dynamic_cast<Node*>(object); node != nullptr && node->parent != nullptr) {
            Retire(*node);
            node->Detach();
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            Retire({component}, {});
            // The node is reached through the component, so this must come before the erase that
            // lets go of it.
            component->node->TouchLayout();
            std::erase_if(component->node->components,
                          [component](const auto& held) { return held.get() == component; });
        }
    }
    doomed.clear();
}

// The container goes only after Retire, so OnDestroy still finds the scene's services. An empty
// root then takes the tree's place, which leaves something to walk until the next load.
void World::UnloadScene() {
    Retire(*scene);
    sceneServices.reset();
    scene = MakeRoot(services);
}

} // namespace Platform
