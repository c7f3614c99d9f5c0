/*
 * Checks the order in which a container makes and takes down its objects, using a shared trace
 * that each constructor, hook and destructor appends to. The child container finds the trace in
 * its parent, while the parent does not see the child's bindings. A second test checks that errors
 * name the type at fault.
 */
#include "platform/inject/Container.h"

#include "support/LoopTest.h"

namespace Platform {
namespace {

struct Trace {
    std::string text;
};

struct IStore {
    virtual ~IStore() = default;
};

struct Store final : Owner, IDisposable, IStore {
    explicit Store(Trace& trace) : trace(trace) {
        trace.text += "store ";
        GetLifetime().OnEnd([&trace] { trace.text += "ended "; });
    }
    ~Store() override { trace.text += "~store "; }
    void Dispose() override { trace.text += "disposed "; }
    Trace& trace;
};

struct Shop final : IInitializable {
    Shop(const IStore& store, Trace& trace) : store(store), trace(trace) { trace.text += "shop "; }
    ~Shop() { trace.text += "~shop "; }
    void Initialize() override { trace.text += "initialized "; }
    const IStore& store;
    Trace& trace;
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(ContainerTest, MakesCollaboratorsFirstAndTakesThemDownLast) {
    Trace trace;
    Container parent;
    parent.BindInstance(trace);
    {
        Container container(&parent);
        container.Bind<Shop>();
        // Bound after the shop and lazily, yet made first, because the shop's constructor asks for
        // its interface.
        container.BindLazy<Store, IStore>();
        container.Build();
        EXPECT_EQ(&container.Get<Shop>().store, &container.Get<Store>());
        EXPECT_EQ(parent.Find<Shop>(), nullptr);
    }
    // Lifetimes end and Dispose runs before either destructor. Destruction then reverses creation,
    // so the shop never holds a reference to a destroyed store.
    EXPECT_EQ(trace.text, "store shop initialized ended disposed ~shop ~store ");
}

TEST(ContainerTest, NamesWhatIsMissingOrCircular) {
    using ::testing::HasSubstr;
    using ::testing::ThrowsMessage;
    Container container;
    container.Bind<Hen>();
    EXPECT_THAT([&] { container.Get<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Egg is not bound")));
    // Completes the circle of Hen and Egg. The failed attempt before must leave nothing behind
    // that hides the new error.
    container.Bind<Egg>();
    EXPECT_THAT([&] { container.Get<Hen>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Hen depends on itself")));
}

} // namespace
} // namespace Platform
