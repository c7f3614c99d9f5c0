/*
 * Answers requests for daily challenges and events on the device, from the bundled schedule and
 * the local calendar. Both functions load their section of the schedule and derive everything else
 * from day numbers, so no state is stored and the same day gives the same challenge or round. Days
 * begin at local midnight, while the times sent out are converted through UTC.
 */
#include "server/LiveFunctions.h"

#include "core/util/JsonExtensions.h"
#include "core/util/TimeUtility.h"
#include "platform/assets/ContentStore.h"
#include "platform/assets/TextAsset.h"
#include "platform/math/Random.h"
#include "progression/definitions/StoriesData.h"

namespace Com::Pelvanto::Nyra::LocalServer::LiveFunctions {

using LevelSystem::StoriesData;
using LevelSystem::StoryData;

namespace {

constexpr int LevelsToDrawFrom = 3;

// The section name is taken by value so that it lives in the coroutine across the await. A section
// that is absent throws.
Task<Json> LoadSchedule(std::string section) {
    co_return Json::parse((co_await ContentStore::Get().Load<TextAsset>("LiveSchedule"))->text).at(section);
}

// Whole days since the default DateTime. It serves as a steady counter for the rotations and as
// the random seed.
int DayNumber(DateTime day) {
    return (day - DateTime()).Days();
}

/// To a local time that is still to come; never 0.
std::int64_t MillisecondsUntil(DateTime time) {
    const double exact = (time.ToUtc() - DateTime::UtcNow()).TotalMilliseconds();
    // Rounding up and the floor of 1 keep a running timer apart from the 0 that marks an inactive
    // challenge: 0.4 ms becomes 1.
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(exact)), 1);
}

std::int64_t UnixMilliseconds(DateTime time) {
    return static_cast<std::int64_t>((time.ToUtc() - DateTime::UnixEpoch()).TotalMilliseconds());
}

/// One of the episode's longest levels, whose scores are within reach of the rivals'.
LevelSystem::LevelInfo DrawLevel(const LevelSystem::EpisodeData& episode, DateTime day) {
    std::vector<LevelSystem::LevelData> levels = episode.levels;
    // The sort works on a copy and is stable, so levels with equally many target objects keep the
    // episode's order and the seeded draw gives the same level each time.
    std::ranges::stable_sort(levels, std::greater(),
                             [](const auto& level) { return level.levelInfo.targetObjects.size(); });
    // The day seeds the generator, so repeated requests agree. The minimum keeps the draw within
    // an episode that has fewer than three levels.
    return levels.at(RandomGenerator(DayNumber(day)).Range(0, std::min(LevelsToDrawFrom, episode.NumberOfLevels())))
        .levelInfo;
}

Json ChallengeOf(DateTime day, const StoryData& story, Json challenge) {
    // The episodes take turns, so that no two days running look alike.
    const auto& episode = story.episodes.at(DayNumber(day) % story.NumberOfEpisodes());
    LevelSystem::LevelInfo level = DrawLevel(episode, day);
    // This clears the popup on a copy, so the level in the loaded story data keeps its own.
    level.customStoryPopup.clear();

    const std::string date = day.Format(Util::TimeUtility::DateFormat);
    const bool isActive = day == DateTime::Now().Date();
    // The schedule's template supplies the remaining fields, and these keys overwrite any of the
    // same name.
    challenge.update({{"id", "challenge_" + date},
                      {"storyId", story.storyId},
                      {"episodeId", episode.episodeId},
                      {"timeLeft", isActive ? MillisecondsUntil(day.AddDays(1)) : 0},
                      {"isActive", isActive},
                      {"levelInfo", Revizidur::JsonHelper::JsonExtensions::ToValue(level)},
                      {"date", date}});
    return challenge;
}

} // namespace

Task<Json> GetDailyChallenge() {
    const Json schedule = co_await LoadSchedule("dailyChallenge");
    const auto stories = co_await ContentStore::Get().Load<StoriesData>(std::string(StoriesData::ResourceName));
    const DateTime today = DateTime::Now().Date();
    Json challenges = Json::array();
    // The list starts with today at age 0 and goes back one day at a time. Each entry gets its own
    // copy of the template.
    for (int age = 0; age < schedule.at("daysListed").get<int>(); ++age) {
        challenges.push_back(ChallengeOf(today.AddDays(-age), stories->stories.at(0), schedule.at("everyDay")));
    }
    co_return Json{{"dailyChallenge", challenges}};
}

Task<Json> GetEvents() {
    const Json schedule = co_await LoadSchedule("events");
    const DateTime today = DateTime::Now().Date();
    Json events = Json::array();
    for (const Json& event : schedule) {
        const int days = event.at("daysInRound").get<int>();
        // Rounds follow each other without a gap, counted from day 0. With 7 days and day number
        // 739003 the remainder is 6, so the round began 6 days ago and ends at the next midnight.
        const DateTime start = today.AddDays(-(DayNumber(today) % days));
        const DateTime end = start.AddDays(days);
        events.push_back({{"id", event.at("id")},
                          {"timeToStart", UnixMilliseconds(start)},
                          {"timeToEnd", UnixMilliseconds(end)},
                          {"timeLeft", MillisecondsUntil(end)},
                          {"isStarted", true},
                          {"storyId", event.at("storyId")}});
    }
    co_return Json{{"events", events}};
}

} // namespace Com::Pelvanto::Nyra::LocalServer::LiveFunctions
