#include "bake/atlas/AtlasPacker.h"
#include "platform/assets/SpriteSheet.h"
#include "platform/async/Log.h"
#include "platform/async/Recycler.h"
#include "platform/render/PackedTexture.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/ShelfPacker.h"
#include "platform/render/gl/SpriteCache.h"
#include "platform/ui/Image.h"
#include "support/DrawingTest.h"

#include <unistd.h>

#include <fstream>
#include <numbers>
#include <random>
#include <thread>

namespace {

using namespace Platform;
using Bake::Art::Raster;
using Testing::IsColor;

constexpr Bake::Art::Pixel White{255, 255, 255, 255};

/// Whether `holds` comes true while the worker threads go on. On a slow machine, busy with other tests and under the
/// sanitizers, that may take many seconds, so it has minutes; it returns as soon as it does.
template <class Condition>
bool Eventually(const Condition& holds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class BatchingTest : public Testing::DrawingTest {
protected:
    BatchingTest() : camera(&AddCamera()) {
        camera->SetCullingMask(LayerMask::Of(Layer::Default));
        world.Scene().AddChild("Sketch").Add<Testing::Sketch>([this](DrawList& list) {
            for (const Shown& each : shown) {
                const auto scope = list.Save();
                if (each.clip) {
                    list.ClipTo(ToWorld(*each.clip));
                }
                const Rect place = ToWorld(each.pixels);
                each.sprite ? list.AddSprite(*each.sprite, place, each.color) : list.AddRect(place, each.color);
            }
        });
    }

    static Vec2 ToWorld(Vec2 pixel) { return (pixel - Vec2(100, 50)) / 10.0F; }
    static Rect ToWorld(const Rect& pixels) { return Rect::FromCorners(ToWorld(pixels.Min()), ToWorld(pixels.Max())); }

    static SpritePtr Packed(Raster picture) {
        const Bake::Asset atlas = Bake::PackAtlas({{"", std::move(picture)}}, 100);
        return std::make_shared<Sprite>("", SpriteSheet::Read({atlas.header, atlas.blobs}).sprites.at(0).frame);
    }

    /// As many pictures as asked for, each a texture of its own, from one encoding.
    static std::vector<SpritePtr> PackedCopies(const Raster& picture, int count) {
        const Bake::Asset atlas = Bake::PackAtlas({{"", picture}}, 100);
        std::vector<SpritePtr> copies;
        copies.reserve(count);
        for (int index = 0; index < count; ++index) {
            copies.push_back(
                std::make_shared<Sprite>("", SpriteSheet::Read({atlas.header, atlas.blobs}).sprites.at(0).frame));
        }
        return copies;
    }

    /// Whether the device holds a copy of it: nothing is unpacked ahead for one that it holds.
    static bool IsHeld(const SpritePtr& sprite) {
        const auto texture = std::dynamic_pointer_cast<const PackedTexture>(sprite->GetTexture());
        PackedTexture::UnpackAhead(texture);
        const bool held = !texture->IsUnpackedAhead();
        texture->DropUnpacked();
        return held;
    }

    /// A sprite over the whole screen, drawn by a camera after the one that draws the sketch.
    Node& AddCover(const SpritePtr& sprite) {
        Node& cover = world.Scene().AddChild("Cover");
        cover.SetLayer(Layer::UI);
        cover.Add<SpriteRenderer>().SetSprite(sprite);
        cover.Get<SpriteRenderer>()->SetSize({20, 10});
        AddCamera(1).SetCullingMask(LayerMask::Of(Layer::UI));
        return cover;
    }

    struct Shown {
        SpritePtr sprite;
        /// From the bottom left.
        Rect pixels;
        Color color{1, 1, 1, 1};
        /// A hard clip, from the bottom left.
        std::optional<Rect> clip;
    };

    Platform::Camera* camera;
    std::vector<Shown> shown;
};

TEST_F(BatchingTest, NeitherReorderingNorCuttingAwayChangesAPixel) {
    constexpr int Side = 80;
    constexpr int Rim = 8;
    const auto isRim = [](Vec2 point) { return !Rect{Rim, Rim, Side - 2 * Rim, Side - 2 * Rim}.Contains(point); };
    Raster rim(Side, Side);
    for (int index = 0; index < Side * Side; ++index) {
        rim.Pixels()[index] = isRim(Vec2(index % Side, index / Side)) ? White : Bake::Art::Pixel{};
    }
    const std::array<SpritePtr, 4> kinds{Packed(rim), Packed(Raster(Side, Side, White)), Solid(Color::White()),
                                         nullptr};

    std::mt19937 dice(7);
    const auto roll = [&](int sides) { return static_cast<float>(dice() % sides); };
    for (int scene = 0; scene < 20; ++scene) {
        shown.clear();
        for (int count = 0; count < 10; ++count) {
            shown.push_back({kinds[dice() % kinds.size()],
                             {roll(240) - 60, roll(120) - 50, Side, Side},
                             {roll(2), roll(2), roll(2), (roll(2) + 1) / 2}});
            // Some are clipped, by edges that lie between pixels' centres and their sides.
            if (roll(3) == 0) {
                const Vec2 corner = shown.back().pixels.Min() + Vec2(roll(60), roll(60)) + 0.25F;
                shown.back().clip = Rect{corner.x, corner.y, roll(100) + 0.5F, roll(100) + 0.5F};
            }
        }
        const Bitmap seen = renderer.Screenshot();
        for (int index = 0; index < seen.Width() * seen.Height(); ++index) {
            const Vec2 point(index % seen.Width(), seen.Height() - 1 - index / seen.Width());
            Vec3 light(0);
            for (const auto& [sprite, pixels, color, clip] : shown) {
                if (pixels.Contains(point) && (sprite != kinds[0] || isRim(point - pixels.Min())) &&
                    clip.value_or(pixels).Contains(point + 0.5F)) {
                    light = glm::mix(light, Vec3(color.r, color.g, color.b) * 255.0F, color.a);
                }
            }
            ASSERT_THAT(seen.Pixels()[index], IsColor(light.r, light.g, light.b)) << scene << ' ' << index;
        }
    }
}

TEST_F(BatchingTest, OnlyWhatHidesAllBeneathItIsDrawnWithoutBlending) {
    // Over a blue backdrop, a square whose middle pixel shows how much of the blue is left. A call of opaque pieces is
    // drawn without blending, so one taken for opaque wrongly would lose the blue.
    Raster frame(40, 40, White);
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) {
            frame.Pixels()[y * 40 + x] = {};
        }
    }
    struct Case {
        SpritePtr sprite;
        Color color;
        Vec3 middle;
    };
    for (const auto& [sprite, color, middle] :
         {Case{Packed(Raster(40, 40, White)), {1, 0, 0, 1}, {255, 0, 0}},
          Case{Packed(Raster(40, 40, White)), {1, 0, 0, 0.5F}, {127.5F, 0, 127.5F}},
          Case{Packed(frame), {1, 0, 0, 1}, {0, 0, 255}}, Case{nullptr, {1, 0, 0, 0.5F}, {127.5F, 0, 127.5F}},
          Case{nullptr, {1, 0, 0, 1}, {255, 0, 0}}}) {
        shown = {{nullptr, {0, 0, 200, 100}, {0, 0, 1, 1}}, {sprite, {80, 30, 40, 40}, color}};
        const Bitmap seen = renderer.Screenshot();
        EXPECT_THAT(seen.At(100, seen.Height() - 1 - 50), IsColor(middle.r, middle.g, middle.b))
            << (sprite != nullptr) << ' ' << color.a;
    }
}

TEST_F(BatchingTest, SmallSpritesShareADrawCallAcrossWhatTheyDoNotOverlap) {
    for (const float x : {0.0F, 50.0F, 100.0F}) {
        shown.push_back({Packed(Raster(40, 40, White)), {x, 0, 40, 40}});
        shown.push_back({nullptr, {x + 10, 10, 20, 20}});
    }
    renderer.Screenshot();
    EXPECT_EQ(renderer.DrawCalls(), 2);
}

TEST_F(BatchingTest, ARowOfCardsTakesNoMoreDrawCallsThanOneCard) {
    // Each card is a picture, a plate on it, and a picture on the plate, partly clipped. The last picture of one card
    // and the first of the next are recorded together.
    const SpritePtr picture = Packed(Raster(40, 40, White));
    for (const int cards : {1, 4}) {
        shown.clear();
        for (int card = 0; card < cards; ++card) {
            const auto x = static_cast<float>(card * 50);
            shown.push_back({picture, {x, 10, 40, 80}});
            shown.push_back({nullptr, {x + 5, 20, 30, 30}, {1, 0, 0, 1}});
            shown.push_back({picture, {x + 10, 30, 20, 40}, {0, 0, 1, 1}, Rect{x, 0, 40, 60}});
        }
        renderer.Screenshot();
        EXPECT_EQ(renderer.DrawCalls(), 3) << cards;
    }
}

TEST_F(BatchingTest, TheClearCornersOfATurnedPictureHoldNothingBackButWhatItShowsKeepsItsTurn) {
    // A row of plates, each with a turned disc on it whose corner, but not the disc, reaches the next plate; or,
    // nearer, whose disc lies partly under the next plate.
    constexpr int Side = 160;
    Raster disc(Side, Side);
    for (int index = 0; index < Side * Side; ++index) {
        const Vec2 offset = Vec2(index % Side, index / Side) + 0.5F - Side / 2.0F;
        disc.Pixels()[index] =
            glm::length(offset) < 60 ? Bake::Art::Pixel{.red = 255, .alpha = 255} : Bake::Art::Pixel{};
    }
    const SpritePtr turned = Packed(disc);
    float reach = 0;
    world.Scene().AddChild("Row").Add<Testing::Sketch>([&](DrawList& list) {
        for (int card = 0; card < 4; ++card) {
            const float left = 5 + 45.0F * static_cast<float>(card);
            list.AddRect(ToWorld(Rect{left, 20, 30, 60}), {0, 0, 1, 1});
            // Forty pixels a side, turned by an eighth, so that its corners lie 28 pixels from its middle.
            const Vec2 middle(left + 45 - reach, 50);
            constexpr std::array<Vec2, 4> Fractions{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
            std::array<Vertex, 4> corners;
            for (std::size_t index = 0; index < corners.size(); ++index) {
                const Vec2 along = (Fractions.at(index) - 0.5F) * 40.0F;
                const Vec2 pixel = middle + Vec2(along.x - along.y, along.x + along.y) / std::numbers::sqrt2_v<float>;
                corners.at(index) = {Vec3(ToWorld(pixel), 0), turned->Uv(Fractions.at(index))};
            }
            list.AddQuads(turned->GetTexture(), corners);
        }
    });
    // The disc reaches 15 pixels from its middle.
    for (const auto& [near, drawCalls] : {std::pair{24.0F, 2}, std::pair{9.0F, 8}}) {
        reach = near;
        const Bitmap seen = renderer.Screenshot();
        EXPECT_EQ(renderer.DrawCalls(), drawCalls) << near;
        for (int card = 0; card < 3; ++card) {
            const int next = 5 + 45 * (card + 1);
            // The disc over its own plate, and the next plate over whatever of the disc reaches it.
            EXPECT_THAT(seen.At(next - ToInt(near) - 10, 50), IsColor(255, 0, 0)) << near << ' ' << card;
            EXPECT_THAT(seen.At(next + 2, 50), IsColor(0, 0, 255)) << near << ' ' << card;
        }
    }
}

TEST_F(BatchingTest, APictureIsAveragedWhenSmallAndSharpensAsItGrows) {
    Raster stripes(640, 640);
    for (std::size_t index = 0; index < stripes.Pixels().size(); index += 2) {
        stripes.Pixels()[index] = White;
    }
    shown = {{Packed(stripes), {0, 0, 85, 85}}};
    EXPECT_THAT(renderer.Screenshot().At(40, 50), IsColor(128, 128, 128));

    shown[0].pixels = {0, 0, 640, 640};
    EXPECT_THAT(renderer.Screenshot().At(40, 50), IsColor(255, 255, 255));
    EXPECT_THAT(renderer.Screenshot().At(41, 50), IsColor(0, 0, 0));
}

TEST_F(BatchingTest, APictureUnpackedAheadLooksAsOneUnpackedWhenDrawnAndIsLetGo) {
    Raster stripes(640, 640);
    for (std::size_t index = 0; index < stripes.Pixels().size(); index += 3) {
        stripes.Pixels()[index] = White;
    }
    // Small, from the levels unpacked ahead; and large, which needs the full size as well. Its strips are unpacked
    // one after another, or side by side.
    for (const auto spread : {PackedTexture::Spread::OneAtATime, PackedTexture::Spread::AllCores}) {
        for (const float side : {85.0F, 640.0F}) {
            const SpritePtr ahead = Packed(stripes);
            const auto texture = std::dynamic_pointer_cast<const PackedTexture>(ahead->GetTexture());
            ASSERT_GT(texture->StripCount(), 1U);
            Node& hidden = world.Scene().AddChild("Hidden");
            hidden.Add<SpriteRenderer>().SetSprite(ahead);
            hidden.SetActive(false);
            EXPECT_EQ(UnpackPicturesAhead(hidden, spread), std::vector{texture});
            ASSERT_TRUE(Eventually([&] { return !texture->IsUnpackingAhead(); }));
            ASSERT_TRUE(texture->IsUnpackedAhead());

            shown = {{Packed(stripes), {0, 0, side, side}}};
            const Bitmap unpackedNow = renderer.Screenshot();
            shown[0].sprite = ahead;
            const Bitmap unpackedAhead = renderer.Screenshot();
            EXPECT_TRUE(std::ranges::equal(unpackedAhead.Pixels(), unpackedNow.Pixels())) << side;
            EXPECT_FALSE(texture->IsUnpackedAhead());

            // What the device holds is not unpacked again.
            PackedTexture::UnpackAhead(texture);
            EXPECT_FALSE(texture->IsUnpackedAhead());
            hidden.Destroy();
            RunFrames();
        }
    }
}

TEST_F(BatchingTest, APictureLetGoWhileItIsUnpackedAheadKeepsNothingOnceThatEndsUnlessItIsWantedAgain) {
    // Of many strips, which one worker thread unpacks one after another for long enough to be let go meanwhile.
    Raster noise(2048, 2048);
    std::minstd_rand random(7);
    for (Bake::Art::Pixel& pixel : noise.Pixels()) {
        pixel = {.blue = static_cast<std::uint8_t>(random()), .green = 40, .red = 90, .alpha = 255};
    }
    enum class Then { Nothing, AskedAgain, Taken };
    for (const Then then : {Then::Nothing, Then::AskedAgain, Then::Taken}) {
        const auto texture = std::dynamic_pointer_cast<const PackedTexture>(Packed(noise)->GetTexture());
        // Let go once a worker has begun it, which shows in its being under way still: one let go while it waits in
        // the queue is not unpacked, and one let go after it ended is thrown away, and either is asked for again. It is
        // let go within a few milliseconds of its start, so that the rest of its strips take far longer than the steps
        // below, which count on its being under way.
        int tries = 0;
        ASSERT_TRUE(Eventually([&] {
            PackedTexture::UnpackAhead(texture);
            std::this_thread::sleep_for(std::chrono::milliseconds(tries++ % 3));
            texture->DropUnpacked();
            return texture->IsUnpackingAhead();
        }));
        EXPECT_FALSE(texture->IsUnpackedAhead());

        if (then == Then::Taken) {
            EXPECT_EQ(texture->TakeUnpacked().size(), texture->StripCount());
            continue;
        }
        if (then == Then::AskedAgain) {
            PackedTexture::UnpackAhead(texture);
        }
        ASSERT_TRUE(Eventually([&] { return !texture->IsUnpackingAhead(); }));
        const bool wanted = then == Then::AskedAgain;
        EXPECT_EQ(texture->IsUnpackedAhead(), wanted);
        EXPECT_EQ(texture->TakeUnpacked().size(), wanted ? texture->StripCount() : 0);
    }
}

TEST_F(BatchingTest, PicturesShownInTurnFromFrameToFrameKeepTheirCopiesWhenThePageIsFull) {
    // Each set alone nearly fills the shared page.
    std::array<std::vector<Shown>, 2> sets;
    for (std::uint8_t index = 0; index < 24; ++index) {
        const Raster picture(500, 500, {.blue = static_cast<std::uint8_t>(index * 10), .alpha = 255});
        sets.at(index % 2).push_back({Packed(picture), {index / 2 * 10.0F, 0, 500, 500}});
    }
    const auto isHeld = [](const Shown& shown) { return IsHeld(shown.sprite); };
    for (int frame = 0; frame < 4; ++frame) {
        shown = sets.at(frame % 2);
        const Bitmap seen = renderer.Screenshot();
        EXPECT_THAT(seen.At(5, 50), IsColor(0, 0, frame % 2 * 10)) << frame;
        RunFrames();
    }
    EXPECT_TRUE(std::ranges::all_of(sets[0], isHeld));
    EXPECT_TRUE(std::ranges::all_of(sets[1], isHeld));
}

TEST_F(BatchingTest, MoreSpritesThanThePageHoldsAreAllShownInTurnAndAtOnce) {
    std::vector<Shown> all;
    for (std::uint8_t index = 0; index < 20; ++index) {
        const Raster picture(500, 500, {.red = static_cast<std::uint8_t>(index * 13), .alpha = 255});
        all.push_back({Packed(picture), {index * 10.0F, 0, 500, 500}});
    }
    for (int index = 0; index < 20; ++index) {
        shown = {all[index]};
        EXPECT_THAT(renderer.Screenshot().At(199, 50), IsColor(index * 13, 0, 0));
    }
    shown = all;
    const Bitmap seen = renderer.Screenshot();
    for (int index = 0; index < 20; ++index) {
        EXPECT_THAT(seen.At(index * 10 + 5, 50), IsColor(index * 13, 0, 0));
    }
}

TEST_F(BatchingTest, ManyPicturesDrawnFirstInOneFrameAllShow) {
    // More than are unpacked in one go, so that the frame takes several rounds.
    constexpr int Count = 16;
    for (std::uint8_t index = 0; index < Count; ++index) {
        const Raster picture(640, 640, {.green = static_cast<std::uint8_t>(index * 15), .alpha = 255});
        shown.push_back({Packed(picture), {index * 12.0F, 0, 640, 640}});
    }
    const Bitmap seen = renderer.Screenshot();
    for (int index = 0; index < Count; ++index) {
        EXPECT_THAT(seen.At(index * 12 + 5, 50), IsColor(0, index * 15, 0)) << index;
    }
}

TEST_F(BatchingTest, UnderALoadANewPictureIsUnpackedBesideItAndTheFirstFrameAfterWaitsForIt) {
    const SystemTime clock;
    FrameLoop realLoop(clock);
    realLoop.SetHurried(true);
    const Raster picture(640, 640, {.red = 255, .alpha = 255});
    shown = {{Packed(picture), {0, 0, 100, 100}}, {Packed(picture), {100, 0, 100, 100}}};
    // Left out of the frame rather than waited for, however fast the worker threads are.
    renderer.Present();
    EXPECT_EQ(renderer.DrawCalls(), 0);

    realLoop.SetHurried(false);
    renderer.Present();
    EXPECT_GT(renderer.DrawCalls(), 0);
    const Bitmap seen = renderer.Screenshot();
    EXPECT_THAT(seen.At(50, 50), IsColor(255, 0, 0));
    EXPECT_THAT(seen.At(150, 50), IsColor(255, 0, 0));
}

TEST_F(BatchingTest, UnderALoadNoMoreStripsAreDecodedAtOnceThanAFrameDecodesHoweverManyPicturesCome) {
    const SystemTime clock;
    FrameLoop realLoop(clock);
    // Two pictures of eight strips each, which one round beside the load unpacks together.
    Raster picture(1024, 2048);
    for (std::size_t index = 0; index < picture.Pixels().size(); ++index) {
        picture.Pixels()[index] = {.green = 90, .red = static_cast<std::uint8_t>(index * 7 % 251), .alpha = 255};
    }
    for (const SpritePtr& sprite : PackedCopies(picture, 2)) {
        shown.push_back({sprite, {shown.size() * 100.0F, 0, 100, 100}});
    }
    SpriteCache::TakeMostDecodingAtOnce();
    realLoop.SetHurried(true);
    renderer.Present();
    EXPECT_EQ(renderer.DrawCalls(), 0);

    realLoop.SetHurried(false);
    const Bitmap seen = renderer.Screenshot();
    EXPECT_THAT(seen.At(50, 50), IsColor(seen.At(150, 50).r, 90, 0));
    const std::size_t most = SpriteCache::TakeMostDecodingAtOnce();
    EXPECT_GT(most, 1U);
    EXPECT_LE(most, 4U);
}

/// What the process holds in memory, from the system's count of its pages.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    status >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST_F(BatchingTest, BeforeAPictureOfItsOwnIsUnpackedTheHeapGivesBackWhatTheSceneBeforeFreed) {
    if (!Detail::Recycler::Recycles()) {
        GTEST_SKIP() << "The heap here is the address checker's, which keeps what is freed for a while";
    }
    // The driver's own memory for drawing a picture comes with the first one.
    const Raster picture(640, 1280, {.green = 200, .alpha = 255});
    shown = {{Packed(picture), {0, 0, 100, 100}}};
    renderer.Screenshot();
    // What a scene that has gone leaves behind: 24 MB of small blocks, freed but for the last, below which the heap
    // cannot shrink by itself.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int index = 0; index < 6000; ++index) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(4000));
        std::fill_n(blocks.back().get(), 4000, 'x');
    }
    blocks.erase(blocks.begin(), blocks.end() - 1);
    const double before = ResidentMegabytes();

    shown = {{Packed(picture), {0, 0, 100, 100}}};
    EXPECT_THAT(renderer.Screenshot().At(50, 50), IsColor(0, 200, 0));
    EXPECT_LT(ResidentMegabytes(), before - 12);
}

TEST_F(BatchingTest, APictureOfALaterCameraStaysWhileAnEarlierOneBringsInMoreThanIsKeptOutOfSight) {
    const SystemTime clock;
    FrameLoop realLoop(clock);
    // A panel over all the screen, as the loading panel lies over a change of scene.
    const SpritePtr panel = Packed(Raster(640, 1280, {.green = 200, .alpha = 255}));
    AddCover(panel);
    renderer.Present();
    ASSERT_EQ(renderer.DrawCalls(), 1);

    // The scene beneath brings in more large pictures than are kept out of sight, and they are unpacked beside the
    // load while the panel goes on being drawn from what the device holds.
    for (const SpritePtr& sprite : PackedCopies(Raster(2560, 2560, {.red = 200, .alpha = 255}), 4)) {
        shown.push_back({sprite, {shown.size() * 10.0F, 0, 100, 100}});
    }
    realLoop.SetHurried(true);
    renderer.Present();
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_TRUE(IsHeld(panel));

    realLoop.SetHurried(false);
    shown.clear();
    EXPECT_THAT(renderer.Screenshot().At(100, 50), IsColor(0, 200, 0));
}

TEST_F(BatchingTest, PicturesThatComeInThroughSeveralCamerasTogetherTakeTheRoomOfWhatIsOutOfSight) {
    // Each of them is about a third of what is kept out of sight; one alone leaves room for another.
    std::vector<SpritePtr> pictures = PackedCopies(Raster(2560, 2560, {.blue = 200, .alpha = 255}), 3);
    shown = {{pictures[0], {0, 0, 100, 100}}};
    renderer.Screenshot();
    ASSERT_TRUE(IsHeld(pictures[0]));

    shown = {{pictures[1], {0, 0, 100, 100}}};
    AddCover(pictures[2]);
    EXPECT_THAT(renderer.Screenshot().At(100, 50), IsColor(0, 0, 200));
    EXPECT_FALSE(IsHeld(pictures[0]));
    EXPECT_TRUE(IsHeld(pictures[1]));
    EXPECT_TRUE(IsHeld(pictures[2]));
}

TEST_F(BatchingTest, UnderALoadAStillIsPaintedOnceItsPicturesAreThere) {
    const SystemTime clock;
    FrameLoop realLoop(clock);
    realLoop.SetHurried(true);
    shown = {{Packed(Raster(640, 640, {.red = 255, .alpha = 255})), {0, 0, 200, 100}}};
    const auto still = std::make_shared<RenderTexture>(200, 100);
    still->Capture(std::array{camera});
    // Under the loading panel the picture is left out, so the still is not painted from that frame.
    shown = {{Sprite::FromTexture(still), {0, 0, 200, 100}}};
    renderer.Present();

    realLoop.SetHurried(false);
    renderer.Present();
    EXPECT_THAT(renderer.Screenshot().At(100, 50), IsColor(255, 0, 0));
}

TEST_F(BatchingTest, AStillPaintedWhileAPictureOfItIsRefinedIsPaintedAgainOnceItIsSharp) {
    Raster stripes(640, 640);
    for (std::size_t index = 0; index < stripes.Pixels().size(); index += 2) {
        stripes.Pixels()[index] = White;
    }
    const SpritePtr picture = Packed(stripes);
    shown = {{picture, {0, 0, 85, 85}}};
    renderer.Screenshot();

    // Shown large, the picture is refined beside the frames, and the still's first painting has the coarse level.
    shown = {{picture, {0, 0, 640, 640}}};
    const auto still = std::make_shared<RenderTexture>(200, 100);
    still->Capture(std::array{camera});
    shown = {{Sprite::FromTexture(still), {0, 0, 200, 100}}};
    renderer.Present();
    EXPECT_TRUE(still->IsPending());
    const Bitmap shot = renderer.Screenshot();
    EXPECT_THAT(shot.At(40, 50), IsColor(255, 255, 255));
    EXPECT_THAT(shot.At(41, 50), IsColor(0, 0, 0));
}

TEST_F(BatchingTest, APictureWithADamagedStripIsLoggedAndStaysClearWhileTheOthersShow) {
    // Red above, and below a pattern that takes more than its headers to encode.
    Raster tall(640, 1280, {.red = 200, .alpha = 255});
    for (std::size_t index = tall.Pixels().size() / 2; index < tall.Pixels().size(); ++index) {
        tall.Pixels()[index].green = static_cast<std::uint8_t>(index * 37 % 251);
    }
    Bake::Asset atlas = Bake::PackAtlas({{"", tall}}, 100);
    ASSERT_GT(atlas.blobs.size(), 2U);
    // Its top strips are whole, and would go up before the damage is found.
    std::string& last = atlas.blobs.back();
    std::fill(last.begin() + 40, last.end(), '\xff');
    const auto damaged = [&atlas] {
        return std::make_shared<Sprite>("", SpriteSheet::Read({atlas.header, atlas.blobs}).sprites.at(0).frame);
    };
    const Raster small(100, 100, {.green = 200, .alpha = 255});

    const auto shows = [&] {
        int errors = 0;
        const Log::Capture capture([&](std::string_view) { ++errors; });
        for (int frame = 0; frame < 2; ++frame) {
            const Bitmap seen = renderer.Screenshot();
            EXPECT_THAT(seen.At(20, 30), IsColor(0, 0, 0)) << frame;
            EXPECT_THAT(seen.At(120, 30), IsColor(200, 0, 0)) << frame;
            EXPECT_THAT(seen.At(185, 95), IsColor(0, 200, 0)) << frame;
            RunFrames();
        }
        EXPECT_EQ(errors, 1);
    };
    shown = {{damaged(), {0, 0, 40, 80}}, {Packed(tall), {100, 0, 40, 80}}, {Packed(small), {180, 0, 10, 10}}};
    shows();

    // Unpacked ahead, the damage keeps the others from nothing, and the device finds it again.
    for (const auto spread : {PackedTexture::Spread::OneAtATime, PackedTexture::Spread::AllCores}) {
        shown = {{damaged(), {0, 0, 40, 80}}, {Packed(tall), {100, 0, 40, 80}}, {Packed(small), {180, 0, 10, 10}}};
        std::vector<std::shared_ptr<const PackedTexture>> pictures;
        for (const Shown& each : shown) {
            pictures.push_back(std::dynamic_pointer_cast<const PackedTexture>(each.sprite->GetTexture()));
        }
        PackedTexture::UnpackAhead(pictures, spread);
        ASSERT_TRUE(Eventually([&] { return std::ranges::none_of(pictures, &PackedTexture::IsUnpackingAhead); }));
        EXPECT_TRUE(pictures[1]->IsUnpackedAhead());
        shows();
    }
}

TEST(ShelfPackerTest, AreasNeverOverlapAndAllTheRoomComesBack) {
    constexpr int Side = 256;
    ShelfPacker packer(Side);
    std::mt19937 dice(1);
    std::vector<Rect> taken;
    for (int step = 0; step < 2000; ++step) {
        const glm::ivec2 size(1 + dice() % 90, 1 + dice() % 70);
        if (const auto corner = packer.Take(size)) {
            const Rect area = Rect::FromCorners(*corner, *corner + size);
            ASSERT_EQ(area.Intersection({0, 0, Side, Side}), area);
            ASSERT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(area); }));
            taken.push_back(area);
        } else {
            const auto leaving = taken.begin() + static_cast<int>(dice() % taken.size());
            packer.GiveBack(leaving->Min());
            taken.erase(leaving);
        }
    }
    for (const Rect& area : taken) {
        packer.GiveBack(area.Min());
    }
    EXPECT_TRUE(packer.Take({Side, Side - 40}));
}

} // namespace
