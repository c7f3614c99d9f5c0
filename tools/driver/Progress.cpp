#include "driver/Progress.h"

#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/energy/EnergySystem.h"
#include "platform/storage/Files.h"
#include "progression/ILevelSystemController.h"

namespace Driver::Progress {

using namespace Com::Pelvanto::Nyra::Economy;
using Com::Pelvanto::Nyra::LevelSystem::ILevelSystemController;

bool IsCompleted(GameSession& game, int story, int episode) {
    const auto& levels = game.Get<ILevelSystemController>();
    return levels.IsReady().Value() && levels.GetEpisode(story, episode).isCompleted;
}

int Repairs(GameSession& game) {
    const auto& levels = game.Get<ILevelSystemController>();
    int repairs = 0;
    if (levels.IsReady().Value()) {
        for (const auto& level : levels.GetMetaLevels(0)) {
            repairs += static_cast<int>(level.completedObjects.size());
        }
    }
    return repairs;
}

Json Balances(GameSession& game) {
    return {{"gold", game.Get<GoldSystem>().Amount().Value()},
            {"energy", game.Get<EnergySystem>().Amount().Value()},
            {"hint", game.Get<HintSystem>().Amount().Value()},
            {"star", game.Get<StarSystem>().Amount().Value()}};
}

std::string Fingerprint(GameSession& game) {
    return Files::ReadIfPresent(game.GetEngine().dataFolder.Path() / "Data" / "Progress.data").value_or("");
}

} // namespace Driver::Progress
