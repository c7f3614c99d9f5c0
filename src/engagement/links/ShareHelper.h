#pragma once

#include "core/util/Prelude.h"

#include <string>

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

/// Opens the share sheet with a text in the player's language that carries the game's link.
namespace Com::Pelvanto::Nyra::Links::ShareHelper {

using Language = Revizidur::LanguageSystem::ILanguageController;

void GeneralShare(const Language& language);
void StoryScoreShare(const Language& language, const std::string& name, const std::string& rank);
void DailyScoreShare(const Language& language, const std::string& name, const std::string& rank);
void WeeklyScoreShare(const Language& language, const std::string& name, const std::string& rank);

} // namespace Com::Pelvanto::Nyra::Links::ShareHelper
