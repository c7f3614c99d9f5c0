/*
 * Runs the atlas importer on small projects written to a temporary folder. The fixture supplies
 * two sheets, one including the other, and each test passes Run the YAML to import. Run returns
 * the first asset and leaves the paths that were read in `inputs`.
 */
#include "bake/pipeline/Importer.h"
#include "platform/render/Bitmap.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Bake;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AtlasImporterTest : public testing::Test {
protected:
    AtlasImporterTest() {
        std::filesystem::create_directory(project / "assets");
        std::ofstream(project / "assets/shapes.svg") << R"(<svg><rect id="box" width="10" height="6"/></svg>)";
        std::ofstream(project / "assets/signs.svg") << R"(<svg><include href="shapes.svg"/>
            <svg id="Sign" width="10" height="6" data-border="1 2 3 0"><use href="#box"/></svg></svg>)";
    }

    Asset Run(std::string_view yaml) {
        std::ofstream(project / "assets/Study.atlas.yaml") << yaml;
        const Sources sources(project.Path());
        Import import("assets/Study.atlas.yaml", sources);
        // The importer is found by its suffix among those registered. If none matched, no asset
        // would be made and at(0) would throw.
        for (const auto& importer : Registry<Importer>::All()) {
            if (importer.step->Suffix() == ".atlas.yaml") {
                importer.step->Run(import);
            }
        }
        inputs = import.UsedInputs().paths;
        return import.TakeAssets().at(0);
    }

    Testing::TemporaryFolder project;
    std::set<std::string> inputs;
};

// A width of 10 at scale 2 gives 20 pixels, while size and border stay in unscaled units. The YAML
// names only signs.svg, so shapes.svg must be recorded through its include.
TEST_F(AtlasImporterTest, ScaleChangesThePixelsButNotTheSizeInTheGame) {
    const Asset atlas = Run("scale: 2\nsheets: [signs.svg]");

    const Json& sign = atlas.header["sprites"].at(0);
    EXPECT_EQ(Platform::Bitmap::Decode(atlas.blobs.at(0)).Width(), 20);
    EXPECT_EQ(sign["size"], Json({10, 6}));
    EXPECT_EQ(sign["border"], Json({1, 2, 3, 0}));
    EXPECT_THAT(inputs, testing::Contains("assets/shapes.svg"));
}

// The entry sits on the second line of the YAML, hence the 2. The cases are an unknown sprite, an
// unknown layer, an absent file and an empty entry.
TEST_F(AtlasImporterTest, AFaultyEntryIsReportedWithItsLine) {
    for (const std::string entry :
         {"{svg: signs.svg, sprite: Gone}", "{svg: signs.svg, only: [gone]}", "gone.svg", "{}"}) {
        EXPECT_THAT([&] { Run("sprites:\n  Sign: " + entry); },
                    ThrowsMessage<SourceError>(HasSubstr("assets/Study.atlas.yaml:2")))
            << entry;
    }
}

} // namespace
