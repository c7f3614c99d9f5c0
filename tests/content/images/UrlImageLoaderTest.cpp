/*
 * Fetches pictures from a loopback server and counts its requests, which shows whether a picture
 * came from the network or from a cache. GetImageFromUrl keeps its results in memory and in the
 * ImageCache folder, while LoadImageFromUrl uses up a picture fetched ahead and otherwise asks the
 * server again. The last test covers how an address becomes a file name in the cache.
 */
#include "content/images/UrlImageLoader.h"

#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"
#include "support/ContentTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Platform;
using namespace Testing;
using Com::Pelvanto::Nyra::Util::ImageUtils::UrlImageLoader;

class UrlImageLoaderTest : public ContentTest {
protected:
    // The bytes are PNG in spite of the name, so loading cannot depend on the extension.
    UrlImageLoaderTest() { Files::Write(site / "photo.jpg", Bitmap(8, 4).EncodePng()); }

    /// As in a new run of the game.
    SpritePtr FetchAfresh(const std::string& url) {
        // A new loader has nothing in memory, so only the files on disk carry over from an earlier
        // call.
        UrlImageLoader loader;
        SpritePtr sprite = AwaitServer(loader.GetImageFromUrl(url));
        // Asked again, the same loader has the sprite at once: the result is read without
        // awaiting.
        EXPECT_EQ(loader.GetImageFromUrl(url).Result(), sprite);
        RunFrames(2);
        return sprite;
    }

    TemporaryFolder site;
    LoopbackServer server{site.Path()};
};

TEST_F(UrlImageLoaderTest, APictureIsFetchedOnceUnlessItsFileIsDamaged) {
    const std::string url = server.Address() + "/photo.jpg";
    const auto cached = folder / "ImageCache/photo.jpg";
    EXPECT_EQ(FetchAfresh(url)->Size(), Vec2(8, 4));
    // FF D8 opens a JPEG file, although the server sent PNG: the cache holds a re-encoded picture,
    // not the bytes received.
    EXPECT_THAT(Files::Read(cached), testing::StartsWith("\xFF\xD8"));
    EXPECT_EQ(FetchAfresh(url)->Size(), Vec2(8, 4));
    EXPECT_EQ(server.RequestCount(), 1);

    // The first fetch finds the file unusable, asks the server and replaces it; the second reads
    // the new file. That makes one request more, not two.
    Files::Write(cached, "damaged");
    FetchAfresh(url);
    FetchAfresh(url);
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(UrlImageLoaderTest, RefusesWhatIsNotAModestPictureOnTheWeb) {
    Files::Write(site / "text.png", "not a picture");
    // One column more than 4096 by 4096.
    Files::Write(site / "vast.png", Bitmap(4097, 4096).EncodePng());
    // A valid picture of one pixel, padded so that its weight alone is over the limit.
    Files::Write(site / "heavy.png", Bitmap(1, 1).EncodePng() + std::string(UrlImageLoader::ByteLimit, ' '));
    for (const char* name : {"/missing.png", "/text.png", "/vast.png", "/heavy.png"}) {
        EXPECT_THROW(FetchAfresh(server.Address() + name), std::runtime_error) << name;
    }
    // The picture is a good one; what is refused is an address made from its path instead of the
    // server's.
    EXPECT_THROW(FetchAfresh(WebClient::AddressOf(site / "photo.jpg")), WebError);
    // A refused picture must leave no file behind, or a later run could take it from the cache.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "ImageCache"));
}

TEST_F(UrlImageLoaderTest, APictureFetchedAheadServesTheNextLoadOfItsAddressAlone) {
    const std::string url = server.Address() + "/photo.jpg";
    UrlImageLoader loader;
    loader.FetchAhead(url);
    loader.FetchAhead(url);
    // Waits until the request has reached the server, so that the load below joins a fetch under
    // way. The second FetchAhead must not add a request.
    while (server.RequestCount() == 0) {
        RunFrames();
        std::this_thread::yield();
    }
    const SpritePtr ahead = AwaitServer(loader.LoadImageFromUrl(url));
    EXPECT_EQ(ahead->Size(), Vec2(8, 4));
    EXPECT_EQ(server.RequestCount(), 1);

    // The picture fetched ahead serves one load only; the next makes its own request and its own
    // sprite.
    EXPECT_NE(AwaitServer(loader.LoadImageFromUrl(url)), ahead);
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(UrlImageLoaderTest, ALoadFetchesAgainWhatFailedAheadAndFailsAsItWouldHave) {
    const std::string url = server.Address() + "/missing.png";
    UrlImageLoader loader;
    loader.FetchAhead(url);
    EXPECT_THROW(AwaitServer(loader.LoadImageFromUrl(url)), std::runtime_error);
    // One request ahead and one by the load. The early failure stays silent, and the caller sees
    // only that of the load.
    EXPECT_EQ(server.RequestCount(), 2);
}

TEST(UrlImageNames, KeepAPlainNameAndHashAnythingElse) {
    EXPECT_EQ(UrlImageLoader::GetFileName("https://example.com/img/banner_01.png"), "banner_01.png");
    // The hyphen is not a plain character, so only what follows it is kept.
    EXPECT_EQ(UrlImageLoader::GetFileName("https://example.com/a/my-pic.jpg"), "pic.jpg");
    // A query, an upper-case extension and a missing name each lead to the hash. It covers the
    // whole address, so a.png?v=2 and a.png?v=3 get different files.
    for (const char* url :
         {"https://example.com/a.png?v=2", "https://example.com/a.JPG", "https://example.com/../.png"}) {
        EXPECT_EQ(UrlImageLoader::GetFileName(url), Sha256::Hex(url) + ".png");
    }
}

} // namespace
