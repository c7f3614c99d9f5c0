/*
 * Carries out one command, given as a line of JSON, on the running game and answers in JSON.
 * `Execute` looks up the word under "do" in a table and calls the function it finds, which reads
 * its settings from the same object and may add members to the answer. These functions report bad
 * input and failed actions by throwing, and `Execute` turns the exception into an answer with "ok"
 * set to false. Whichever way it ends, the errors that the session gathered are added last.
 */
#include "driver/Commands.h"

#include "BuildSettings.h"
#include "driver/Levels.h"
#include "driver/Look.h"
#include "driver/MiniGames.h"
#include "driver/Monkey.h"
#include "driver/Progress.h"
#include "driver/bot/Bot.h"
#include "driver/debug/Tour.h"
#include "platform/services/notifications/IPush.h"
#include "platform/storage/JsonText.h"
#include "ui/popups/IPopupController.h"

namespace Driver {
namespace {

/// A command adds its own members to the answer.
using Command = void (*)(GameSession& game, const Json& command, Json& answer);

// `ScriptService` refuses any name that is not listed here, so a new service has to be added
// before a command can script it.
constexpr auto ScriptableServices =
    std::to_array<std::string_view>({"backend", "remoteConfig", "gameServices", "accounts", "leaderboards", "facebook",
                                     "playGames", "review", "store", "ads", "push", "downloads", "web", "getNyraMarket",
                                     "getNyraNewsletter", "getNyraEvents", "getNyraDailyChallenge", "getNyraToken"});

// Reads a point written as [x, y]. Like the x and y of `Tap`, it goes through `Flip` before the
// session gets it, so commands that take a position count it the same way.
Vec2 PointAt(const Json& command, const char* name) {
    const auto [x, y] = command.at(name).get<std::pair<float, float>>();
    return Flip(Vec2(x, y));
}

// Looks a word up exactly, with upper and lower case distinct, and throws with the word in the
// message when it is unknown. It serves small sets of options as well as the table of commands.
template <class T>
T Choose(const Json& word, const std::map<std::string, T>& choices) {
    const auto found = choices.find(word.get<std::string>());
    if (found == choices.end()) {
        throw std::invalid_argument("Unknown: " + word.dump());
    }
    return found->second;
}

/// A length of time or a count. Without a `fallback` it must be given.
double Amount(const Json& command, const char* name, std::optional<double> fallback = {}) {
    // The fallback stands in only for a missing member. One that is there but is not a number
    // still throws.
    const double amount = fallback ? command.value(name, *fallback) : command.at(name).get<double>();
    if (amount < 0) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be negative", name));
    }
    return amount;
}

void Wait(GameSession& game, const Json& command, Json& /*answer*/) {
    game.Wait(Amount(command, "seconds"));
}

// The condition and the timeout are read from the same object, so "timeout" stands beside the
// members that describe the goal.
void Until(GameSession& game, const Json& command, Json& /*answer*/) {
    Condition::From(command).Await(game, Amount(command, "timeout", 60));
}

void LookAround(GameSession& game, const Json& /*command*/, Json& answer) {
    answer.update(Look(game));
}

void Tap(GameSession& game, const Json& command, Json& /*answer*/) {
    // When both a node and a position are given, the node wins and the position is not read.
    if (command.contains("node")) {
        game.Tap(command.at("node").get<std::string>());
    } else {
        game.Tap(Flip(Vec2(command.at("x").get<float>(), command.at("y").get<float>())));
    }
}

void Drag(GameSession& game, const Json& command, Json& /*answer*/) {
    game.Drag({PointAt(command, "from"), PointAt(command, "to")}, Amount(command, "seconds", 0.3));
}

void Pinch(GameSession& game, const Json& command, Json& /*answer*/) {
    game.Pinch(PointAt(command, "at"), command.at("from"), command.at("to"), Amount(command, "seconds", 0.3));
}

void Wheel(GameSession& game, const Json& command, Json& /*answer*/) {
    game.RunFrames();
    Input::Get().TurnWheel(command.at("notches"));
    // Runs frames after the turn, so that the game has had a chance to react before the answer
    // goes out.
    game.RunFrames();
}

void Shot(GameSession& game, const Json& command, Json& /*answer*/) {
    game.Screenshot(command.at("file").get<std::string>());
}

void Focus(GameSession& /*game*/, const Json& command, Json& /*answer*/) {
    FrameLoop::Get().SetFocused(command.at("on"));
}

void Suspend(GameSession& game, const Json& command, Json& /*answer*/) {
    game.Suspend(Amount(command, "seconds"));
}

void SetClock(GameSession& game, const Json& command, Json& /*answer*/) {
    const std::optional<DateTime> time = DateTime::Parse(command.at("set").get<std::string>());
    // Refused before the clock is touched, so a bad date leaves the time as it was.
    if (!time) {
        throw std::invalid_argument("Not a date: " + command.at("set").dump());
    }
    game.SetClock(*time);
}

void SetNetwork(GameSession& /*game*/, const Json& command, Json& /*answer*/) {
    using enum Reachability;
    Network::Get().SetReachability(Choose<Reachability>(
        command.at("kind"), {{"none", NotReachable}, {"carrier", CarrierData}, {"lan", LocalArea}}));
}

// Without "set" this only reads. The answer holds the values after the changes, including those
// that the command did not name.
void SetPreferences(GameSession& /*game*/, const Json& command, Json& answer) {
    const Json values = command.value("set", Json::object());
    // Throws when "set" is not an object, before anything is written.
    for (const auto& [key, value] : values.get_ref<const Json::object_t&>()) {
        Preferences::Get().Set(key, value);
    }
    answer["values"] = Preferences::Get().Values();
}

void ScriptService(GameSession& game, const Json& command, Json& /*answer*/) {
    using enum ServiceMode;
    if (std::ranges::count(ScriptableServices, command.at("name").get<std::string>()) == 0) {
        throw std::invalid_argument("Unknown: " + command.at("name").dump());
    }
    // A service succeeds unless the command says otherwise: "mode" may be left out.
    const auto mode = Choose<ServiceMode>(command.value("mode", Json("ok")),
                                          {{"ok", Ok}, {"fail", Fail}, {"hang", Hang}, {"cancel", Cancel}});
    // A missing reply and a reply of null are different things here: the first passes no value,
    // the second passes a JSON null.
    game.Script(command.at("name"), mode,
                command.contains("reply") ? std::make_optional<Json>(command.at("reply")) : std::nullopt);
}

// The action is required and the data optional. Frames run after the message is opened, so that
// what it sets off can begin before the next command.
void Push(GameSession& game, const Json& command, Json& /*answer*/) {
    PushMessage message{.title = "Nyra", .additionalData = {{"action", command.at("action")}}};
    if (command.contains("data")) {
        message.additionalData["data"] = command.at("data");
    }
    game.GetEngine().standIns.OpenPush(std::move(message));
    game.RunFrames();
}

void Calls(GameSession& game, const Json& /*command*/, Json& answer) {
    // Set first, so that the answer has an empty list, and not a missing member, when there were
    // no calls.
    answer["calls"] = Json::array();
    for (const ServiceCall& call : game.GetEngine().standIns.TakeCalls()) {
        answer["calls"].push_back(
            {{"service", call.service}, {"call", call.call}, {"args", call.args}, {"time", call.time}});
    }
}

void Play(GameSession& game, const Json& command, Json& /*answer*/) {
    // Takes the same conditions as `Until`, but waits 600 times as long by default (36000 against
    // 60), as the bot may have much to play before the goal is met.
    Bot::Play(game, Condition::From(command), Amount(command, "timeout", 36000));
}

void LooseMonkey(GameSession& game, const Json& command, Json& /*answer*/) {
    // Each run takes a fresh seed, so the same count of actions need not give the same run twice.
    RunMonkey(game, ToInt(Amount(command, "actions")), Random::Get().FreshSeed());
}

// This only leaves a request. `Execute` sees it once the command has returned, and ends the
// session there.
void Quit(GameSession& /*game*/, const Json& /*command*/, Json& /*answer*/) {
    FrameLoop::Get().RequestQuit();
}

void Open(GameSession& game, const Json& command, Json& /*answer*/) {
    using namespace Revizidur::PopupSystem;
    PopupArgs args;
    const Json given = command.value("args", Json::object());
    for (const auto& [name, value] : given.items()) {
        // Anything that is not a string is read as a whole number, so 3.7 arrives as 3, and a list
        // or an object throws.
        value.is_string() ? args.Set(name, value.get<std::string>()) : args.Set(name, value.get<int>());
    }
    if (!game.Await(game.Get<IPopupController>().OpenTopAsync(command.at("popup"), args, true))) {
        throw std::runtime_error("The popup did not open");
    }
}

void StartLevel(GameSession& game, const Json& command, Json& /*answer*/) {
    // Members that are left out fall back to zero or false, so an empty command starts level 0 of
    // episode 0 in story 0.
    Levels::Choice choice{.story = command.value("story", 0),
                          .episode = command.value("episode", 0),
                          .level = command.value("level", 0),
                          .clue = command.value("clue", false)};
    for (const std::string& name : command.value("boosters", std::vector<std::string>())) {
        // `value` throws when the name matches no booster, and this comes before the start, so a
        // misspelt one leaves the game where it was.
        choice.boosters.push_back(ParseEnum<Com::Pelvanto::Nyra::Economy::BoosterType>(name).value());
    }
    Levels::Start(game, choice);
}

void StartMiniGame(GameSession& game, const Json& command, Json& /*answer*/) {
    MiniGames::Start(game, command.at("id").get<int>());
    // Goes straight to the playable part unless "ready" is false, which leaves the mini-game as
    // `Start` left it.
    if (command.value("ready", true)) {
        MiniGames::SkipToPlay(game);
    }
}

void SkipTo(GameSession& game, const Json& command, Json& /*answer*/) {
    Levels::PassBootGate(game);
    Progress::SkipTo(game, command.at("story"), command.at("episode"));
}

/// It opens the popups through the debug tools, which only a development build has.
void TakeTour(GameSession& game, const Json& command, Json& answer) {
    // This is not a template, so the compiler checks both branches in each build: the call to the
    // tour must compile even where it is not used.
    if constexpr (Com::Pelvanto::Nyra::BuildSettings::Development) {
        answer.update(Tour::Take(game, {.folder = command.at("folder").get<std::string>(),
                                        .language = command.value("language", std::string())}));
    } else {
        throw std::invalid_argument("Only a development build can tour the game");
    }
}

void Tree(GameSession& /*game*/, const Json& command, Json& answer) {
    // Without a node the description covers the whole scene.
    const Ref<Node> node =
        command.contains("node") ? World::Get().Find(command.at("node").get<std::string>()) : &World::Get().Scene();
    answer["tree"] = DescribeTree(*node);
}

// The keys are the words that a command may give under "do". A function that is not entered here
// cannot be reached.
const std::map<std::string, Command> Commands = {
    {"wait", Wait},
    {"until", Until},
    {"look", LookAround},
    {"tap", Tap},
    {"drag", Drag},
    {"pinch", Pinch},
    {"wheel", Wheel},
    {"shot", Shot},
    {"focus", Focus},
    {"suspend", Suspend},
    {"clock", SetClock},
    {"network", SetNetwork},
    {"preferences", SetPreferences},
    {"service", ScriptService},
    {"push", Push},
    {"calls", Calls},
    {"play", Play},
    {"monkey", LooseMonkey},
    {"quit", Quit},
    {"open", Open},
    {"level", StartLevel},
    {"minigame", StartMiniGame},
    {"tree", Tree},
    {"skip", SkipTo},
    {"tour", TakeTour},
};

} // namespace

// Expects one complete JSON object in `line`. Broken JSON, a missing "do" and an unknown word take
// the same path as a command that fails, so the caller gets an answer for those too.
Json Execute(GameSession& game, std::string_view line) {
    Json answer = {{"ok", true}, {"errors", Json::array()}};
    try {
        const Json command = JsonText::Parse(line);
        Choose(command.at("do"), Commands)(game, command, answer);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, so members that the command added before it failed are
        // dropped.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Checked after every command, because the flag can be set by other means than `quit`. It
    // comes before the errors are taken, so those raised while quitting are still reported.
    if (FrameLoop::Get().IsQuitRequested()) {
        game.Quit();
    }
    // Set on both paths, as the answer to a failure was built without this member.
    answer["errors"] = game.TakeErrors();
    return answer;
}

} // namespace Driver
