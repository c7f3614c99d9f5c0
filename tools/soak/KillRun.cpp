/*
 * Kills a game process over and over on one data folder and holds what each life reports against
 * what is known from outside it. For each kill, KillOnce starts a process, waits for a random
 * moment, kills it and hears out what it had still said. Listen and HearOut both pass the lines on
 * to Check, whose progress and mark outlive the single process. A last process is then left to
 * finish, to show that the data can still be used.
 */
#include "soak/KillRun.h"

#include "platform/storage/Files.h"
#include "soak/Victim.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <thread>

namespace Soak {

namespace fs = std::filesystem;
using namespace Platform;
using namespace std::chrono_literals;
using Kind = WatchedProcess::Event::Kind;
using Says = Victim::Says;

namespace {

constexpr std::chrono::milliseconds Patience = 10min;

void Require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw std::runtime_error(complaint);
    }
}

} // namespace

KillRun::KillRun(fs::path dataFolder, std::uint64_t seed, Tally& tally)
    : dataFolder(std::move(dataFolder)), random(seed), tally(tally) {
    // CountFiles lists both folders before the first process has run, and listing a missing folder
    // would throw.
    fs::create_directories(this->dataFolder / "Data");
}

void KillRun::Run(int kills) {
    for (int kill = 0; kill < kills; ++kill) {
        KillOnce();
    }
    WatchedProcess survivor = Start("survivor");
    Require(HearOut(survivor) == 0, "The game cannot be played on");
    // Unconfirmed payments and drafts may remain after a kill, but not after a life that ended by
    // itself.
    Require(CountPayments("NOT confirmed") == 0, "A payment was never confirmed");
    Require(CountFiles(".tmp") == 0, "Half-written files were left behind");
    tally["payments"] += CountPayments("TRUE");
    tally["steps of progress"] += progress;
}

WatchedProcess KillRun::Start(const char* role) {
    // The store is read before the process starts, so payments made during this life stay out of
    // the number that Check expects at Ready.
    paidBeforeThisLife = CountPayments("TRUE");
    return {{Files::ProgramFolder() / "nyra-soak", role, "--data", dataFolder, "--seed", std::to_string(random.Next()),
             "--count", std::to_string(lives++)},
            {dataFolder, dataFolder / "Data"}};
}

void KillRun::KillOnce() {
    const int draftsBefore = CountFiles(".tmp");
    WatchedProcess victim = Start("victim");
    AwaitMoment(victim);
    victim.Kill();
    // Lines sent before the kill may still be waiting. They bind the later lives too, so they are
    // checked before the status is read.
    const int status = HearOut(victim);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "The game ended by itself");
    Require(CountFiles(".damaged") == 0, "A file was found damaged");

    ++tally["kills"];
    // Drafts can remain from earlier lives, so only a rise counts: from one to two adds 1, from
    // one to one adds nothing.
    tally["kills that left a file half written"] += CountFiles(".tmp") > draftsBefore ? 1 : 0;
    tally["kills that left a new payment unconfirmed"] +=
        CountPayments("NOT confirmed") > 0 && CountPayments("TRUE") > paidBeforeThisLife ? 1 : 0;
}

void KillRun::AwaitMoment(WatchedProcess& victim) {
    switch (random.Range(0, 5)) {
    case 0:
        return AwaitTime(victim, random.Range(0, 3000) * 1ms);
    case 1:
        // These are the start's own saves, and among them those of a payment that is delivered again.
        return AwaitFileChanges(victim, random.Range(1, 30));
    case 2:
        AwaitWord(victim, Says::Ready);
        return AwaitFileChanges(victim, random.Range(1, 60));
    default:
        AwaitWord(victim, Says::Paying);
        AwaitFileChanges(victim, random.Range(1, 16));
        // The first factor can be zero, which kills right at the file change; otherwise the pause
        // lets the kill fall between two changes.
        std::this_thread::sleep_for(random.Range(0, 2) * random.Range(0, 2000) * 1us);
    }
}

void KillRun::AwaitWord(WatchedProcess& victim, std::string_view word) {
    while (!Listen(victim, Patience).line.starts_with(word)) {
    }
}

void KillRun::AwaitFileChanges(WatchedProcess& victim, int count) {
    while (count > 0) {
        count -= Listen(victim, Patience).kind == Kind::FileChange ? 1 : 0;
    }
}

void KillRun::AwaitTime(WatchedProcess& victim, std::chrono::milliseconds time) {
    // Short turns of listening replace one long sleep, so that lines are checked and an early end
    // is noticed while the time runs.
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        Listen(victim, 1ms);
    }
}

WatchedProcess::Event KillRun::Listen(WatchedProcess& victim, std::chrono::milliseconds patience) {
    WatchedProcess::Event event = victim.Next(patience);
    Require(event.kind != Kind::End, "The game ended by itself");
    // Silence is an error only after the full Patience; the turns of 1 ms in AwaitTime may pass
    // without an event.
    Require(event.kind != Kind::Silence || patience < Patience, "The game hangs");
    Check(event.line);
    return event;
}

int KillRun::HearOut(WatchedProcess& victim) {
    for (auto event = victim.Next(Patience); event.kind != Kind::End; event = victim.Next(Patience)) {
        Require(event.kind != Kind::Silence, "The game hangs");
        Check(event.line);
    }
    return victim.Wait();
}

void KillRun::Check(const std::string& line) {
    std::string word;
    int number = 0;
    std::istringstream(line) >> word >> number;
    if (word == Says::Progress || word == Says::Mark) {
        // With 7 saved, a line with 9 raises it to 9, and a later 8 throws, even from another
        // process; a repeated 9 passes.
        int& saved = word == Says::Mark ? mark : progress;
        Require(number >= saved, fmt::format("The {} has fallen from {} to {}", word, saved, number));
        saved = number;
    } else if (word == Says::Ready) {
        Require(number == paidBeforeThisLife,
                fmt::format("{} packs were paid for, and {} granted", paidBeforeThisLife, number));
        ++tally["starts checked against the store"];
    }
}

int KillRun::CountFiles(std::string_view part) const {
    int count = 0;
    for (const fs::path& folder : {dataFolder, dataFolder / "Data"}) {
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            count += file.path().filename().string().contains(part) ? 1 : 0;
        }
    }
    return count;
}

int KillRun::CountPayments(const char* condition) const {
    const fs::path file = dataFolder / "StandIns.sqlite";
    if (!fs::exists(file)) {
        return 0;
    }
    // Not through LocalDatabase, which would tidy up what the game has to cope with.
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    int count = 0;
    const auto countRow = [](void* total, int, char**, char**) {
        ++*static_cast<int*>(total);
        return SQLITE_OK;
    };
    const int code = sqlite3_exec(database, fmt::format("SELECT id FROM payments WHERE {}", condition).c_str(),
                                  countRow, &count, nullptr);
    // Closed before the check, as Require may throw.
    sqlite3_close(database);
    Require(code == SQLITE_OK, "The store's record cannot be read");
    return count;
}

} // namespace Soak
