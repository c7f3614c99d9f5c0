#pragma once

#include "platform/async/Log.h"
#include "platform/async/ScriptedWaits.h"
#include "platform/async/TimeSource.h"
#include "platform/async/Wait.h"
#include "platform/math/Random.h"

#include <gmock/gmock.h>

namespace Testing {

/// A frame loop on a virtual clock. The test fails if it leaves anything in the error log.
class LoopTest : public ::testing::Test, public Platform::Owner {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    void TearDown() override {
        GetLifetime().End();
        EXPECT_THAT(errors, ::testing::IsEmpty());
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            time.Advance(FrameSeconds);
            loop.RunFrame();
        }
    }

    void RunFor(double seconds) { RunFrames(Platform::RoundToInt(seconds / FrameSeconds)); }

    /// Runs frames until `task` ends, for a minute at most, and gives its outcome.
    template <class T>
    T Await(const Platform::Task<T>& task) {
        for (int frame = 0; frame < 3600 && !task.IsDone(); ++frame) {
            RunFrames();
        }
        return task.Result();
    }

    /// What was logged since the last call; taking it tells the fixture that it was expected.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> errors;
    Platform::Log::Capture capture{[this](std::string_view message) { errors.emplace_back(message); }};
    Platform::VirtualTime time{Platform::DateTime(2030, 1, 7, 10)};
    Platform::ScriptedWaits scriptedWaits{time};
    Platform::FrameLoop loop{time};
    Platform::Random random{1};
};

} // namespace Testing
