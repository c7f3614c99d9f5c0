// The two save files: the enciphered store of small values, and the progress.

#include "core/config/AesEncryptionHelper.h"
#include "core/config/ConfigManager.h"
#include "core/util/JsonExtensions.h"
#include "fuzz/Fuzz.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "progression/ILevelSystemController.h"
#include "progression/definitions/MetaGameData.h"
#include "progression/definitions/StoriesData.h"
#include "progression/progress/AllProgressController.h"

namespace Fuzzing {

namespace {

namespace fs = std::filesystem;
using namespace Com::Pelvanto::Nyra;
using Platform::Files::Durability;
using Revizidur::JsonHelper::JsonExtensions::ToJson;

/// Starts the data folder afresh, with `bytes` in one file: what an older run, another version or a damaged disk left.
void Leave(const fs::path& dataFolder, const fs::path& file, std::string_view bytes) {
    fs::remove_all(dataFolder / "Data");
    Platform::Files::Write(file, bytes, Durability::Unsynced);
}

} // namespace

void Config(std::string_view input) {
    using Util::Config::ConfigManager;
    static const Fixture fixture;
    const fs::path& folder = fixture.folder.Path();
    const fs::path file = folder / "Data" / "Config.data";

    // The input as the bytes on the disk, which the cipher nearly always refuses.
    Leave(folder, file, input);
    [[maybe_unused]] const ConfigManager refused(folder);

    // The input as the text under the cipher. What the store loads, it saves and loads again the same.
    Leave(folder, file, Util::Config::AesEncryptionHelper::Encrypt(input));
    ConfigManager store(folder);
    if (fs::exists(file)) {
        Expect(store.Save(), "the store could not be saved");
        Expect(ToJson(ConfigManager(folder).Config()) == ToJson(store.Config()), "the store changed on saving");
    }
}

namespace {

using namespace LevelSystem;

/// Two stories of one episode, the second opened by the first, with a clue level and its mini-game; and a building of
/// two floors. The records in a file may match these or not.
struct ProgressFixture : Fixture {
    static EpisodeData Episode(int storyId, MiniGameType type) {
        return {.episodeId = 0,
                .targetCandy = 50,
                .levels = {{0}, {1}, {2}, {3}},
                .clueLevels = {{{.levelInfo = {.secretObjects = {"key"}}}, 2}},
                .miniGames = {{ILevelSystemController::GetMiniGameId(storyId, 0, 0), type, "key"}}};
    }

    Platform::DataFolder data{folder.Path()};
    StoriesData stories{
        .stories = {{0, -1, {Episode(0, MiniGameType::SendAnalysis)}}, {1, 0, {Episode(1, MiniGameType::None)}}}};
    MetaGameData metaGame{.buildings = {{.levels = {{.levelId = 0, .metaGameObjects = {{5}, {2}}},
                                                    {.levelId = 1, .metaGameObjects = {{0}}, .conditionLevel = 0}}}}};
};

} // namespace

void Progress(std::string_view input) {
    static const ProgressFixture fixture;
    const fs::path& folder = fixture.folder.Path();
    Leave(folder, folder / "Data" / "Progress.data", input);

    // Loading brings the records up to date with the definitions, and saves them. The next start reads the same.
    AllProgressController loaded(fixture.data, fixture.stories, fixture.metaGame);
    AllProgressController again(fixture.data, fixture.stories, fixture.metaGame);
    Expect(ToJson(again.Progress()) == ToJson(loaded.Progress()), "the progress changed between two starts");
}

} // namespace Fuzzing
