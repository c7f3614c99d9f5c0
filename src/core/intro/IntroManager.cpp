/*
 * Begin loads the subtitles, starts the film and lowers the loading panel once the film is
 * playing. From then on each frame moves the subtitle along by the film's own time. The film's
 * end, a skip and a film that does not start all meet in EndReached, which hands over to
 * GameManager once.
 */
#include "core/intro/IntroManager.h"

#include "content/audio/IMusicController.h"
#include "content/language/ILanguageController.h"
#include "core/flow/GameManager.h"
#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"
#include "platform/assets/AssetFields.h"
#include "platform/assets/ContentStore.h"
#include "platform/assets/TextAsset.h"
#include "platform/text/Label.h"
#include "platform/video/VideoPlayer.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Intro {

using namespace Revizidur::LanguageSystem;

namespace {

struct IntroSubtitleList {
    /// By two-letter language code, in order of time.
    std::map<std::string, std::vector<IntroSubtitle>> localizedTexts;

    void DescribeJson(auto& members) { members("LocalizedTexts", localizedTexts); }
};

} // namespace

NYRA_COMPONENT(IntroManager)

void IntroManager::Describe(Fields& fields) {
    fields.Required("videoPlayer", videoPlayer);
    fields.Required("subtitleText", subtitleText);
    fields.Required("subtitleFile", subtitleFile);
    fields.Required("soundtrack", soundtrack);
    fields.Action("SkipClick", [this] { SkipClick(); });
}

void IntroManager::Inject(Container& services) {
    services.Fill(musicController, gameManager, languageController, topCanvas);
}

void IntroManager::SkipClick() {
    videoPlayer->Stop();
    // Called directly, so leaving does not depend on Stop raising the end event; if it does, the
    // second call has no effect.
    EndReached();
}

void IntroManager::OnCreate() {
    topCanvas->PushLayout(TopBar::TopCanvasViewLayout::None, true);
    videoPlayer->EndReached().Subscribe(*this, [this] { EndReached(); });
    Begin().Forget();
}

void IntroManager::OnUpdate() {
    if (videoPlayer->IsPlaying()) {
        DisplaySubtitle(static_cast<float>(videoPlayer->Time()));
    }
}

Task<> IntroManager::Begin() {
    try {
        LoadSubtitlesFromTextAsset(*co_await ContentStore::Get().Load<TextAsset>(subtitleFile));
    } catch (...) {
        // Subtitles are optional: a failure here is logged and the film plays without them.
        PelvantoLogger::LogException(std::current_exception());
    }
    videoPlayer->Play();
    if (videoPlayer->IsPlaying()) {
        musicController->PlayMusic(true, {{soundtrack}});
        gameManager->ShowLoading().Set(false);
    } else {
        EndReached();
    }
}

void IntroManager::LoadSubtitlesFromTextAsset(const TextAsset& textAsset) {
    auto list = Revizidur::JsonHelper::JsonExtensions::ParseJson<IntroSubtitleList>(textAsset.text);
    // A language without an entry gets an empty list from the map, and so no subtitles.
    subtitles = list.localizedTexts[languageController->LanguageCode()];
}

// The index only moves forward, past every subtitle that is over, even several in one slow frame.
// With subtitles at 0 to 2 and 3 to 5, time 2 still shows the first, 2.5 moves on but shows
// nothing, and 3 shows the second.
void IntroManager::DisplaySubtitle(float currentTime) {
    while (currentSubtitleIndex < subtitles.size() && subtitles[currentSubtitleIndex].endTime < currentTime) {
        ++currentSubtitleIndex;
    }
    const bool showing =
        currentSubtitleIndex < subtitles.size() && subtitles[currentSubtitleIndex].startTime <= currentTime;
    subtitleText->SetText(showing ? subtitles[currentSubtitleIndex].text : "");
}

void IntroManager::EndReached() {
    if (!std::exchange(leaving, true)) {
        gameManager->ShowLoading().Set(true);
        gameManager->IntroVideoEnd();
    }
}

} // namespace Com::Pelvanto::Nyra::Intro
