/*
 * Packs an encoded sound into a bundle file, decodes a clip from it and compares the clip's
 * samples with those read from the same bytes in memory. The clip reads through the open file
 * descriptor that the bundle brings along, so its own memory stays empty. Reads start both at the
 * beginning and a third of the way in, which also tests seeking within the file.
 */
#include "platform/audio/AudioClip.h"

#include "platform/storage/Files.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Platform {
namespace {

constexpr int SampleRate = 22050;

std::string Tone() {
    std::vector<float> frames;
    for (int frame = 0; frame < SampleRate; ++frame) {
        frames.push_back(std::sin(static_cast<float>(frame) * 0.05F) * 0.5F);
        // A sawtooth from -0.5 up to just under 0.5, repeating every 441 frames; it differs from
        // the sine, so swapped channels would show.
        frames.push_back(static_cast<float>(frame % 441) / 441.0F - 0.5F);
    }
    std::string bytes;
    {
        // The encoder writes its last data when the file is closed, so this scope has to end
        // before the bytes are returned.
        const SoundFile file(bytes,
                             {.samplerate = SampleRate, .channels = 2, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16});
        sf_writef_float(file.Handle(), frames.data(), SampleRate);
    }
    return bytes;
}

std::vector<short> Samples(const SoundBytes& bytes, sf_count_t fromFrame) {
    const SoundFile file(bytes);
    EXPECT_EQ(sf_seek(file.Handle(), fromFrame, SEEK_SET), fromFrame);
    // Leaves room for 10 samples more than expected, so that a read past the end of the sound
    // makes the result too long and is noticed.
    std::vector<short> samples(static_cast<std::size_t>(2 * (SampleRate - fromFrame)) + 10);
    samples.resize(static_cast<std::size_t>(sf_read_short(file.Handle(), samples.data(), std::ssize(samples))));
    return samples;
}

TEST(AudioClipTest, AClipFromABundleFileSoundsAsOneInMemoryAndOutlivesTheFile) {
    const std::string tone = Tone();
    const Testing::TemporaryFolder folder;
    // A long header puts the sound well into the file.
    Files::Write(folder / "clip.bundle", Bundle{{{"padding", std::string(5000, 'p')}}, {tone}}.Pack());
    auto file = std::make_shared<FileDescriptor>(folder / "clip.bundle", O_RDONLY);
    Bundle bundle = Bundle::Unpack(file->ReadToEnd());
    bundle.file = std::move(file);
    const AudioClipPtr clip = AssetTraits<AudioClip>::Decode("Tone", std::move(bundle));
    ASSERT_EQ(clip->File().inMemory.size(), 0U) << "the bytes stay in memory";
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_FLOAT_EQ(clip->Length(), 1);

    for (const sf_count_t from : {sf_count_t{0}, sf_count_t{SampleRate / 3}}) {
        const std::vector<short> expected = Samples({.inMemory = tone}, from);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(2 * (SampleRate - from)));
        EXPECT_EQ(Samples(clip->File(), from), expected) << from;
        // On POSIX systems the data of a removed file stays readable while a descriptor is open.
        // In the second round there is nothing left to remove, which is no error.
        std::filesystem::remove(folder / "clip.bundle");
        EXPECT_EQ(Samples(clip->File(), from), expected) << from;
    }
}

} // namespace
} // namespace Platform
