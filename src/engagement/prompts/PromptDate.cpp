#include "engagement/prompts/PromptDate.h"

#include "core/config/ConfigManager.h"
#include "core/util/TimeFormatter.h"
#include "core/util/TimeParser.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

using namespace Revizidur::TimeSystem;
using Util::Config::ConfigManager;

TimeSpan PromptDate::Overdue() const {
    const std::optional<DateTime> date = TimeParser::ParseDateTime(ConfigManager::Get().GetString(key), format);
    return date ? DateTime::Now() - *date : TimeSpan();
}

void PromptDate::Postpone(TimeSpan delay) const {
    ConfigManager::Get().SetString(key, TimeFormatter::FormatDateTime(DateTime::Now() + delay, format));
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
