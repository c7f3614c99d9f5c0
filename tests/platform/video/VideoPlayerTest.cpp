/*
 * Bakes a short film from two drawings, puts it into sample content and plays it on a canvas in
 * the test's world. Colours seen above and below the middle of the screen tell which shot is
 * showing and that the picture is upright. The end of the film is counted through a subscription,
 * and a last test feeds the clip bytes that are no film.
 */
#include "platform/video/VideoPlayer.h"

#include "bake/pipeline/Importer.h"
#include "platform/scene/Instantiate.h"
#include "platform/video/VideoClip.h"
#include "support/DrawingTest.h"
#include "support/SampleContent.h"

#include <fstream>

namespace {

using namespace Platform;
using Testing::IsColor;

class VideoPlayerTest : public Testing::DrawingTest {
protected:
    /// A second of red over blue, then a second of green over blue.
    std::string BakeFilm() {
        std::filesystem::create_directory(project / "assets");
        for (const auto& [name, fill] : {std::pair("a", "#c00000"), {"b", "#00c000"}}) {
            std::ofstream(project / fmt::format("assets/{}.svg", name)) << fmt::format(
                R"(<svg width="64" height="32"><rect width="64" height="32" fill="#0000c0"/>
                   <rect width="64" height="16" fill="{}"/></svg>)",
                fill);
        }
        std::ofstream(project / "assets/Film.film.yaml")
            << "{size: [64, 32], dissolve: 0.1, shots: [{svg: a.svg, seconds: 1}, {svg: b.svg, seconds: 1}]}";
        // The importer is picked from the registry by its suffix and run directly on this one
        // source. If none matched, nothing would be imported and the first at would throw.
        const Bake::Sources sources(project.Path());
        Bake::Import import("assets/Film.film.yaml", sources);
        for (const auto& importer : Bake::Registry<Bake::Importer>::All()) {
            if (importer.step->Suffix() == ".film.yaml") {
                importer.step->Run(import);
            }
        }
        return import.TakeAssets().at(0).blobs.at(0);
    }

    Testing::TemporaryFolder project;
    Testing::SampleContent content;
};

TEST_F(VideoPlayerTest, ShowsABakedFilmInTimeAndReportsItsEndOnce) {
    content.Add("Film", AssetType::Video, {.blobs = {BakeFilm()}});
    content.Add("Cinema", AssetType::Template, {.header = Json::parse(R"({"name": "Cinema", "Canvas": {},
        "children": [{"name": "Film", "anchor": "stretch", "VideoPlayer": {"clip": "Film"}}]})")});
    OpenContent(content.Places());
    auto& player = *Instantiate(*Await(store->Load<Node>("Cinema")), world.Scene()).GetInChildren<VideoPlayer>();
    int ends = 0;
    player.EndReached().Subscribe(*this, [&] { ++ends; });

    RunFor(0.5);
    // Both shots are looked at halfway through, at 0.5 and 1.5 seconds, far from the dissolve
    // between them. The fill of c0 in hex is 192.
    EXPECT_THAT(Seen(0, 3), IsColor(192, 0, 0));
    EXPECT_THAT(Seen(0, -3), IsColor(0, 0, 192));
    RunFor(1);
    EXPECT_THAT(Seen(0, 3), IsColor(0, 192, 0));
    EXPECT_EQ(ends, 0);
    RunFor(1);
    // Half a second past the end the count must still be one, and playing again must start from
    // the red shot.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    RunFor(0.5);
    EXPECT_THAT(Seen(0, 3), IsColor(192, 0, 0));
}

TEST(VideoClipTest, RefusesWhatIsNotAFilm) {
    // The bytes begin with the mark of an Ogg page, so looking at those four letters alone is not
    // enough to refuse them.
    EXPECT_THROW(VideoClip("OggS but nothing more"), std::runtime_error);
}

} // namespace
