/*
 * Declares the intro's scene component and its subtitle record. Describe binds the parts set in
 * the scene and Inject the shared services; OnCreate uses both, so they must be filled before it
 * runs.
 */
#pragma once

#include "core/util/Prelude.h"
#include "platform/assets/AssetKey.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
class VideoPlayer;
struct TextAsset;
} // namespace Platform
namespace Revizidur::AudioSystem {
class IMusicController;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::Intro {

// Times are compared directly with the video player's time, and both ends count as inside. The
// list must be in order of time, because the display never looks back.
struct IntroSubtitle {
    float startTime = 0;
    float endTime = 0;
    std::string text;

    void DescribeJson(auto& members) {
        members("startTime", startTime);
        members("endTime", endTime);
        members("text", text);
    }
};

/// Plays the opening film with its subtitles, and leaves for the home screen when it ends, fails or is skipped.
class IntroManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void SkipClick();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Task<> Begin();
    void LoadSubtitlesFromTextAsset(const TextAsset& textAsset);
    void DisplaySubtitle(float currentTime);
    void EndReached();

    Ref<VideoPlayer> videoPlayer;
    Ref<Label> subtitleText;
    AssetKey<TextAsset> subtitleFile;
    std::string soundtrack;
    Service<Revizidur::AudioSystem::IMusicController> musicController;
    Service<Manager::GameManager> gameManager;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    Service<TopBar::TopCanvas> topCanvas;

    // Empty until Begin has loaded the file, and still empty if that fails.
    std::vector<IntroSubtitle> subtitles;
    // The first subtitle that is not yet over; equal to the list's size when none is left.
    size_t currentSubtitleIndex = 0;
    // Set by the first EndReached and never cleared, so the film is left once.
    bool leaving = false;
};

} // namespace Com::Pelvanto::Nyra::Intro
