/*
 * Loads nodes from JSON templates, runs frames and checks the life cycle, cloning, layout and
 * error messages of the scene tree. Probe components write their calls into one shared Trace,
 * which the fixture binds as a service and Inject hands to each probe. Take returns that text and
 * empties it, so a test calls it before the step it wants to observe and again after. The order of
 * words in the trace is what the tests compare.
 */
#include "support/WorldTest.h"

namespace Platform {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Trace {
    std::string text;
};

// Writes "id:call " into the shared trace for each life cycle call. Updates are counted apart, so
// that the text does not depend on how many frames a test runs.
struct Probe final : Component {
    void Describe(Fields& fields) override {
        fields.Required("id", id);
        fields.Optional("other", other);
        fields.Optional("event", event);
        // Makes Ping a target that a template can name, as in "Leaf.Ping".
        fields.Action("Ping", [this] { Note("ping"); });
    }

    void Inject(Container& services) override { services.Fill(trace); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(std::string_view call) const { trace->text += fmt::format("{}:{} ", id, call); }

    std::string id;
    Ref<Probe> other;
    ActionEvent event;
    Service<Trace> trace;
    int updates = 0;
};
NYRA_COMPONENT(Probe)

class SceneTest : public Testing::WorldTest {
protected:
    // The binding must exist before the first probe is made, because Inject fills the probe's
    // trace from these services.
    SceneTest() { services.BindInstance(trace); }
    std::string Take() { return std::exchange(trace.text, {}); }

    Trace trace;
};

TEST_F(SceneTest, LoadCreatesAnnouncesStartsAndOnlyThenReturns) {
    const Ref<Probe> kept = Instantiate(*Read(R"({"Probe": {"id": "kept"}})"), world.Persistent()).Get<Probe>();
    const Ref<Node> old = Make(R"({"Probe": {"id": "old"}})");
    RunFrames();
    // Drops the notes made while the two probes were set up, so that the trace below starts with
    // the load itself.
    Take();
    world.SceneLoaded().Subscribe(*this, [&](const std::string& name) { trace.text += name + " "; });
    Await(world.LoadScene("Hall", Read(R"({"children": [
        {"Probe": {"id": "a"}}, {"Probe": {"id": "b"}}, {"active": false, "Probe": {"id": "hidden"}}]})")));
    // The old scene goes first, then each new node is created and enabled in turn, the load is
    // announced, and the starts come last, before the wait ends. The inactive node gets no call at
    // all, not even create, and the probe under the persistent root is untouched.
    EXPECT_EQ(Take(), "old:disable old:destroy a:create a:enable b:create b:enable Hall a:start b:start ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, InactiveNodesKeepTheirSubscriptionsUntilDestroyedAtTheEndOfTheFrame) {
    const Ref<Probe> probe = Make(R"({"Probe": {"id": "a"}})").Get<Probe>();
    int frames = 0;
    loop.On(Phase::Update).Subscribe(*probe, [&] { ++frames; });
    RunFrames();
    probe->SetActive(false);
    RunFrames(2);
    probe->SetActive(true);
    RunFrames();
    // The probe updates in the first frame and in the one after it is switched on again, but not
    // in the two frames between.
    EXPECT_EQ(probe->updates, 2);
    probe->GetNode().Destroy();
    // Destroy only marks the node, so the reference holds until the frame has ended.
    EXPECT_TRUE(probe);
    RunFrames(3);
    // The subscription also runs while the probe is inactive, and once more in the frame that
    // destroys it: 1 + 2 + 1 + 1 = 5.
    EXPECT_EQ(frames, 5);
    EXPECT_THROW(probe->Note("late"), std::runtime_error);
    EXPECT_EQ(Take(), "a:create a:enable a:start a:disable a:enable a:disable a:destroy ");
}

TEST_F(SceneTest, CloneRemapsInnerReferencesKeepsOuterOnesAndDropsRunTimeListeners) {
    Node& root = Make(R"({"name": "Root", "Probe": {"id": "root", "other": "Row"},
        "prototypes": [{"name": "Row", "Probe": {"id": "row"}}],
        "children": [{"name": "Part", "Probe": {"id": "part", "other": "Leaf", "event": ["Leaf.Ping", "Root.Ping"]},
                      "children": [{"name": "Leaf", "Probe": {"id": "leaf", "other": "Root"}}]}]})");
    auto& part = root.Find("Part")->Require<Probe>();
    part.event.Subscribe(*this, [&] { trace.text += "listener "; });
    Probe& copy = Instantiate(part, root);
    EXPECT_EQ(copy.GetNode().Name(), "Part(Clone)");
    EXPECT_EQ(copy.other, copy.GetNode().Find("Leaf")->Get<Probe>());
    // Leaf was copied along with Part, but Root lies outside the copied branch, so the copied leaf
    // still points to the original root.
    EXPECT_EQ(copy.other->other, root.Get<Probe>());
    // A prototype is not a child of the root, yet a reference can name it and serve as the source
    // of new copies.
    EXPECT_EQ(Instantiate(*root.Require<Probe>().other, root).id, "row");

    copy.other->id = "copy";
    Take();
    copy.event.Invoke();
    // Index 1 is Root.Ping, the second entry of the template's list. Switching it off in the
    // original, after the copy was made, leaves Leaf.Ping and then the run-time listener.
    part.event.SetTemplateListenerEnabled(1, false);
    part.event.Invoke();
    EXPECT_EQ(Take(), "copy:ping root:ping leaf:ping listener ");
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndSurviveAChangeOfParent) {
    Node& root = Make(R"({"size": [400, 200], "scale": 2, "children": [
        {"name": "Bar", "anchor": "stretch-top", "size": [999, 50], "inset": [10, 0, 30, 0], "at": [0, -5]}]})");
    Node& bar = *root.Find("Bar");
    // The bar stretches across, so its width of 999 is ignored: x runs from -200 + 10 to 200 - 30,
    // which is 360 wide. Its top lies 5 below the parent's 100, so it starts at 95 - 50 = 45. The
    // scale of 2 gives -380, 90, 720 and 100.
    EXPECT_EQ(bar.WorldRect(), (Rect{-380, 90, 720, 100}));
    root.SetSize({600, 200});
    EXPECT_EQ(bar.WorldRect(), (Rect{-580, 90, 1120, 100}));
    bar.SetParent(world.Persistent(), true);
    // The new parent lacks the scale of 2, so the node's own values must change for the world
    // rectangle to stay put.
    EXPECT_EQ(bar.WorldRect(), (Rect{-580, 90, 1120, 100}));
}

TEST_F(SceneTest, FaultsInATemplateNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Probe": {})", "a.yaml:3: Probe: the field \"id\" is missing"},
        {R"("Probe": {"id": 1, "colour": 2})", "a.yaml:3: Probe.colour: no such field"},
        {R"("Probe": {"$source": "b.yaml:9", "id": 1, "other": "Ghost"})", "b.yaml:9: Probe.other: there is no"},
        {R"("Probe": {"id": 1, "event": ["Pong"]})", "there is no action \"Pong\""},
        {R"("Ghost": {})", "a.yaml:3: there is no component Ghost"},
        {R"("size": [1, 2, 3])", "a.yaml:3: size: expected 2 numbers"},
        {R"("Probe": {"id": 1}, "colour": 2)", "a.yaml:3: colour: no such field"},
        // Fields are read once every node is made, each at the line of its own node.
        {R"("children": [{"$source": "a.yaml:4", "name": "Kid"}], "Probe": {"id": 1, "other": "Ghost"})",
         "a.yaml:3: Probe.other: there is no"},
    };
    for (const auto& [keys, message] : cases) {
        // Read itself throws, with no node instantiated. The doubled braces are literal braces for
        // fmt, and the keys go into the single pair.
        EXPECT_THAT([&] { Read(fmt::format(R"({{"$source": "a.yaml:3", {}}})", keys)); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Platform
