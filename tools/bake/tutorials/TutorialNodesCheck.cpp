/*
 * Holds the baked content against a fixed table of screens and node paths. For each screen it
 * reads the node tree by key and searches it for each path. A path that is not found becomes a
 * problem under the screen's key, and the loop goes on, so one run reports all of them. The table
 * is written out here and not derived from the tutorials, so it has to change along with the nodes
 * they point at.
 */
#include "bake/pipeline/Check.h"
#include "platform/scene/Node.h"

#include <fmt/format.h>

namespace Bake {
namespace {

struct Screen {
    // The views point at string literals, which live as long as the program. A view of a temporary
    // string would dangle.
    std::string_view key;
    /// Ends of paths.
    std::vector<std::string_view> nodes;
};

std::vector<Screen> TaughtScreens() {
    return {
        {"PopupCanvas", {"PopupCamera"}},
        {"FindHidden", {"GameCamera", "Hud/Pause", "NameHolder", "HintButton/HintAmount"}},
        {"FindAll", {"GameCamera", "Hud/Pause", "CountHolder/InView"}},
        {"FindDifference", {"CamLeft", "CamRight", "Hud/Pause", "CountHolder/InView"}},
        {"EpisodePopup", {"EpisodePlayButton", "EnergyMask", "MiniGames/Layout"}},
        {"MiniGameEntry", {"Time/SpeedUp/SpeedUpButton", "CollectButton"}},
        {"Dashboard",
         {"Map/MapCamera", "Meta/MetaGameCamera", "MansionBuilding/Arrow", "MetaDrawerButton", "MainCanvas",
          "MetaGameCanvas", "DashboardCanvas/Notch/Padding/TopLayout", "DashboardCanvas/Notch/Padding/BottomLayout",
          "ContinueButton", "BoxButton", "DailyChallengeButton", "FixMenu/Panel/FixButton"}},
        {"Building_0_Level_0", {"Targets/Object_3"}},
        {"BoxPopup", {"BasicBox/Frame/Button", "PremiumBox/Frame/Button"}},
        {"DailyChallengeRow", {"Panel/PlayButton"}},
        {"MiniGameScene", {"PauseCanvas", "GameCamera"}},
        {"ClickGame", {"GameCanvas/ClickGame"}},
        {"CleanGame", {"BrushController"}},
        {"GlobeGame", {"GlobePivot"}},
        {"BookGame", {"BookPro"}},
    };
}

/// The tutorials find the nodes that they point at by name, and only a new player would notice that one has gone.
class TutorialNodesCheck final : public Check {
public:
    void Run(const BakedContent& content, Problems& problems) const override {
        for (const auto& [key, nodes] : TaughtScreens()) {
            const auto root = content.Read<Platform::Node>(key);
            for (const std::string_view path : nodes) {
                // When the read gives no root, the screen's paths are passed over and this check
                // adds no problem for it.
                if (root && root->Search(path) == nullptr) {
                    problems.Add(std::string(key), fmt::format("a tutorial looks for the node \"{}\"", path));
                }
            }
        }
    }
};

NYRA_BAKE_STEP(TutorialNodesCheck);

} // namespace
} // namespace Bake
