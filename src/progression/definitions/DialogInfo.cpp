#include "progression/definitions/DialogInfo.h"

#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

using namespace Revizidur::JsonHelper;

namespace {

/// A side with a single speaker is a plain text in JSON, not a list.
void DescribeSpeakers(JsonMembers& members, std::string_view name, std::vector<std::string>& speakers) {
    const Json before = speakers.size() == 1 ? Json(speakers.front()) : Json(speakers);
    Json json = before;
    members(name, json);
    if (json != before) {
        speakers = JsonExtensions::FromValue<std::vector<std::string>>(json.is_array() ? json : Json::array({json}));
    }
}

} // namespace

void DialogInfo::DescribeJson(JsonMembers& members) {
    DescribeSpeakers(members, "LeftCharacter", leftCharacter);
    DescribeSpeakers(members, "RightCharacter", rightCharacter);
    members("Count", count);
    members("IsLeftStarting", isLeftStarting);
    members("LocalizedTexts", localizedTexts);
}

} // namespace Com::Pelvanto::Nyra::LevelSystem
