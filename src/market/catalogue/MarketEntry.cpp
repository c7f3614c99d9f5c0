/*
 * Finds the title of a pack or offer for a language, gives access to its countdown, and names its
 * JSON members. The title for a player builds on the look-up by language and adds a fallback text.
 */
#include "market/catalogue/MarketEntry.h"

#include "content/language/ILanguageController.h"
#include "content/language/SystemLanguageExtension.h"
#include "core/util/Countdown.h"
#include "core/util/JsonExtensions.h"

namespace Com::Pelvanto::Nyra::Market {

using Revizidur::JsonHelper::JsonMembers;
using Revizidur::LanguageSystem::SystemLanguageExtension::ToIsoString;

void MarketTitleText::DescribeJson(JsonMembers& members) {
    members("key", key);
    members("text", text);
}

std::optional<std::string> MarketEntry::Title(SystemLanguage language) const {
    const std::string code(ToIsoString(language));
    if (title) {
        // A map without this language gives no title at all, even if `titleTexts` has one.
        return title->contains(code) ? std::optional(title->at(code)) : std::nullopt;
    }
    // Searched from the back, so the last of several entries for a language wins: "Sale" followed
    // by "Big Sale" gives "Big Sale".
    for (const MarketTitleText& entry : titleTexts | std::views::reverse) {
        if (ToIsoString(entry.key) == code) {
            return entry.text;
        }
    }
    return std::nullopt;
}

std::string MarketEntry::Title(const Revizidur::LanguageSystem::ILanguageController& languageController) const {
    return Title(languageController.Language().Value()).value_or(languageController.GetText("specialOffer"));
}

// The pointer belongs to the current countdown, so do not keep it beyond the next processing.
const Observable<std::int64_t>* MarketEntry::CalculatedTimeLeft() const {
    return countdown ? &countdown->TimeLeft() : nullptr;
}

void MarketEntry::DescribeJson(JsonMembers& members) {
    members("timeLeft", timeLeft);
    members("titleTexts", titleTexts);
    members("title", title);
}

} // namespace Com::Pelvanto::Nyra::Market
