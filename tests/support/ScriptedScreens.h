#pragma once

#include "platform/async/Wait.h"
#include "platform/local/IStandInScreens.h"

namespace Testing {

/// Stand-in screens on which the player always picks `answer`.
struct ScriptedScreens final : Platform::IStandInScreens, Platform::Owner {
    explicit ScriptedScreens(std::string answer) : answer(std::move(answer)) {}

    Platform::Task<std::string> Ask(Platform::StandInPrompt /*prompt*/) override {
        ++asked;
        co_await Platform::NextFrame();
        co_return answer;
    }

    void Notify(const std::string& text) override { notices.push_back(text); }
    void SetBanner(bool /*visible*/, bool /*atTop*/) override {}

    std::string answer;
    int asked = 0;
    std::vector<std::string> notices;
};

} // namespace Testing
