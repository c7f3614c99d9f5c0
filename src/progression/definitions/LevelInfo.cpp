/*
 * Maps what is played in a level to its JSON keys; a key renamed here no longer matches the
 * definitions or what the server sends.
 */
#include "progression/definitions/LevelInfo.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

void LevelInfo::DescribeJson(Revizidur::JsonHelper::JsonMembers& members) {
    members("GameType", gameType);
    members("Time", time);
    members("TargetObjects", targetObjects);
    members("ConfusionObjects", confusionObjects);
    members("SecretObjects", secretObjects);
    members("CustomStoryPopup", customStoryPopup);
    members("CustomData", customData);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
