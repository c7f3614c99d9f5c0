/*
 * Writes small source files into a temporary project, bakes the project and reads the results back
 * through the published catalogue. An empty list from Bake() means success, and otherwise its
 * entries are the error messages the tests match. The fixture is made anew for each test, so its
 * folder starts empty, while the cache and output folders carry over between the bakes within one
 * test. The sample component and importer are registered by macros, which lets the pipeline find
 * them by name or suffix without being told of them here.
 */
#include "bake/pipeline/Baker.h"

#include "bake/pipeline/YamlReader.h"
#include "platform/assets/DataRegistry.h"
#include "platform/assets/TextAsset.h"
#include "platform/storage/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has one required value and three kinds of optional reference, so a single node can provoke a
// missing value, an unknown field and an unresolved tag, sprite or file.
struct SampleSign final : Component {
    int size = 0;
    TextTag tag;
    std::shared_ptr<Sprite> sprite;
    AssetKey<TextAsset> manual;

    void Describe(Fields& fields) override {
        fields.Required("size", size);
        fields.Optional("tag", tag);
        fields.Optional("sprite", sprite);
        fields.Optional("manual", manual);
    }
};
NYRA_COMPONENT(SampleSign)

/// Joins the ".part" files, and counts how often it is made to.
class JoiningImporter final : public Importer {
public:
    // Static because the test has no hold on the instance that the bake runs. It outlives a test,
    // so whoever counts must set it to zero first.
    static inline int runs = 0;

    std::string_view Suffix() const override { return ".joined-sample.yaml"; }

    void Run(Import& import) const override {
        ++runs;
        std::string text;
        // The files found and read here are what decide whether a later bake runs this importer
        // again. Their order shows in the result: a.part and b.part give "13".
        for (const auto& part : import.FindFiles(".part")) {
            text += import.Read(part);
        }
        import.Emit(AssetType::File, {}, {text});
    }
};
NYRA_BAKE_STEP(JoiningImporter);

class BakerTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view text) const {
        Files::Write(project / "assets" / name, text, Files::Durability::Unsynced);
    }

    // Makes a new Baker each time, so what a later bake reuses must come from the project's
    // folders and not from this object.
    std::vector<std::string> Bake() const {
        return Baker({project.Path(), project / "out", project / "cache"}).Run({});
    }

    // The catalogue under "content" lists remote assets too, and only the bundle itself lies in
    // another folder. A key that was not published throws, which fails the calling test.
    Bundle Published(std::string_view key, std::string_view type) const {
        const Catalogue catalogue = Catalogue::Parse(Files::Read(project / "out/content/catalogue.json"));
        const CatalogueEntry* entry = catalogue.Find(key, type);
        if (entry == nullptr) {
            throw std::runtime_error("Not in the catalogue");
        }
        return Bundle::Unpack(
            Files::Read(project / "out" / (entry->IsRemote() ? "remote" : "content") / entry->FileName()));
    }

    Testing::TemporaryFolder project;
};

TEST_F(BakerTest, ImportsAgainOnlyWhenAnInputChangesAndLeavesNoStaleBundle) {
    JoiningImporter::runs = 0;
    Write("All.joined-sample.yaml", "labels: [Remote]");
    // A failed ASSERT leaves just this lambda, so the later steps would still run after a failed
    // bake.
    const auto expectAfter = [&](const char* part, const char* text, const char* joined, int runs) {
        Write(part, text);
        ASSERT_THAT(Bake(), IsEmpty());
        EXPECT_EQ(Published("All", AssetType::File).blobs.at(0), joined);
        EXPECT_EQ(JoiningImporter::runs, runs);
    };
    expectAfter("a.part", "1", "1", 1);
    // Matches no ".part" search, so the importer's count stays at 1.
    expectAfter("unrelated.txt", "x", "1", 1);
    expectAfter("a.part", "2", "2", 2);
    // The inputs are again those of the first bake, whose result is taken from the cache: the text
    // goes back to "1" and the count stays at 2.
    expectAfter("a.part", "1", "1", 2);
    expectAfter("b.part", "3", "13", 3);
    // Five bakes made three different texts, "1", "2" and "13", yet two files remain, so replaced
    // bundles are removed.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(project / "out/remote")), 2);
}

TEST_F(BakerTest, ExpandsUseAndEdit) {
    Write("Base.template.yaml", R"(
root:
  anchor: top
  at: [0, -9]
  SampleSign: {size: 1, manual: Manual}
  children:
    - {name: Body, children: [{name: Title, SampleSign: {size: 2}}]}
    - {name: Close}
)");
    // The size is merged into the base's SampleSign, which keeps its manual. Shade goes in front
    // by its index, false removes a component or a whole node, and children under edit are added
    // to those already there. The numeric name 7 becomes the text "7".
    Write("Shop.template.yaml", R"(
root:
  use: Base
  anchor: left
  SampleSign: {size: 3}
  children: [{name: Shade, index: 0}]
  edit:
    Title: {SampleSign: false, active: false}
    Close: false
    Body: {children: [{name: 7}]}
)");
    Write("Manual.file.yaml", "json: {}");
    ASSERT_THAT(Bake(), IsEmpty());
    // Parsed into plain nlohmann::json on both sides, so the order of members does not matter. The
    // base's "at" is expected to be gone once Shop sets its own anchor.
    EXPECT_EQ(nlohmann::json::parse(WithoutSources(Published("Shop", AssetType::Template).header).dump()),
              nlohmann::json::parse(R"({
        "name": "Shop", "anchor": "left", "SampleSign": {"size": 3, "manual": "Manual"},
        "children": [{"name": "Shade"},
                     {"name": "Body", "children": [{"name": "Title", "active": false}, {"name": "7"}]}]})"));
}

TEST_F(BakerTest, AFaultyNodeFailsWithItsFileAndLineAndPublishesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"SampleSign: {}", "\"size\" is missing"},
        {"SampleSign: {size: 1, colour: red}", "colour: no such field"},
        {"SampleSign: {size: 1, sprite: Kit/Lost}", "no Sprite \"Kit/Lost\""},
        {"SampleSign: {size: 1, tag: lost}", "tag \"lost\""},
        {"SampleSign: {size: 1, manual: Lost}", "no File \"Lost\""},
        {"Lost: {}", "no component Lost"},
        {"use: Lost", "no template \"Lost\""},
        {"use: Sign", "uses itself"},
        {"edit: {Lost: {}}", "no node \"Lost\""},
        {"{name: A, name: B}", "given twice"},
        {"!include lost.yaml", "cannot read"},
        {"{name: ]}", "illegal"},
    };
    for (const auto& [node, message] : cases) {
        // The node is put in verbatim, its own braces included, and lands on the third line, which
        // is why the expected prefix ends in ":3: ". Overwriting the same file leaves one fault
        // per bake.
        Write("ui/Sign.template.yaml", fmt::format("root:\n  children:\n    - {}\n", node));
        EXPECT_THAT(Bake(),
                    ElementsAre(AllOf(testing::StartsWith("assets/ui/Sign.template.yaml:3: "), HasSubstr(message))));
    }
    // Even the output folder must not exist after a row of failed bakes.
    EXPECT_FALSE(std::filesystem::exists(project / "out"));
}

TEST_F(BakerTest, MergesTextsAndRefusesTwinsGapsAndLostPlaceholders) {
    // The unquoted 010 must stay text with its leading zero and not be read as a number.
    Write("a/texts.yaml", "ten: {en: 010, es: diez, ru: десять}");
    Write("b/More.texts.yaml", "yes: {en: 'Yes [0]', es: 'Sí [0]', ru: 'Да [0]'}");
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Published("Language_en", AssetType::File).blobs.at(0), R"({"ten":"010","yes":"Yes [0]"})");

    // The earlier files are still there, so "ten" collides with a/texts.yaml. The other two
    // entries lack a language and a placeholder, and one bake reports the three faults together.
    Write("c/texts.yaml", "ten: {en: a, es: b, ru: c}\ngap: {en: a, es: b}\nlost: {en: '[0]', es: b, ru: '[0]'}");
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr(":1: error: the tag \"ten\" is already defined at assets/a/texts.yaml:1"),
                                    HasSubstr(":2: error: the tag \"gap\" has no \"ru\" text"),
                                    HasSubstr(":3: error: the \"es\" text of \"lost\" has other placeholders")));
}

TEST(BakeRegistryTest, EveryStepNamesItsFileFromTheProjectsRoot) {
    // An importer's results are used again until a file beside it changes, so it must find its own folder.
    for (const auto& importer : Registry<Importer>::All()) {
        // The sample importer above is registered as well, hence "tests" beside "tools".
        EXPECT_THAT(importer.code.begin()->string(), testing::AnyOf("tools", "tests")) << importer.code;
    }
    // Leading steps upwards are dropped, and a path that already starts at the root stays as it
    // is.
    EXPECT_EQ(Registry<Importer>::FromRoot("../../tools/bake/data/FontImporter.cpp"),
              "tools/bake/data/FontImporter.cpp");
    EXPECT_EQ(Registry<Importer>::FromRoot("tools/bake/data/FontImporter.cpp"), "tools/bake/data/FontImporter.cpp");
}

TEST_F(BakerTest, RefusesAKeyThatIsTaken) {
    Write("a/Note.file.yaml", "json: 1");
    // The first file takes its key from its name, without the folder, so an explicit key in
    // another folder can collide with it.
    Write("b/Other.file.yaml", "{key: Note, json: 2}");
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("already taken by assets/a/Note.file.yaml")));
}

} // namespace
} // namespace Bake
