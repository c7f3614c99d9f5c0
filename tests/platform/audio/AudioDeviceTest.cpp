#include "platform/audio/AudioDevice.h"

#include "support/LoopTest.h"

#include <AL/al.h>

#include <cstdlib>

namespace Platform {
namespace {

/// On a device that mixes into nothing, as a machine whose output is a sink has.
class AudioDeviceTest : public Testing::LoopTest {
protected:
    AudioDeviceTest() { setenv("ALSOFT_DRIVERS", "null", 1); }
    ~AudioDeviceTest() override { unsetenv("ALSOFT_DRIVERS"); }

    static float Gain() {
        float gain = -1;
        alGetListenerf(AL_GAIN, &gain);
        return gain;
    }
};

TEST_F(AudioDeviceTest, TheOutputThatOpensMeanwhileIsThereWhenFirstAskedFor) {
    const AudioDevice device;
    RunFrames();
    EXPECT_FALSE(device.IsSilent());
    EXPECT_EQ(Gain(), 1);
    EXPECT_TRUE(AudioDevice(true).IsSilent());
}

TEST_F(AudioDeviceTest, WhatIsAskedOfItWhileItOpensHoldsOnceItIsOpen) {
    {
        // Ended before its output is ever asked for.
        const AudioDevice unused;
    }
    AudioDevice device;
    device.SetMuted(true);
    ASSERT_FALSE(device.IsSilent());
    EXPECT_EQ(Gain(), 0);
    device.SetMuted(false);
    loop.SetPaused(true);
    EXPECT_EQ(Gain(), 0);
    loop.SetPaused(false);
    EXPECT_EQ(Gain(), 1);
}

} // namespace
} // namespace Platform
