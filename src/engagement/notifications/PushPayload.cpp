/*
 * Reads what a push notification asks for out of its additional data, which comes from outside and
 * may hold anything. Entries are fetched as text and compared or parsed, and what does not fit is
 * passed over.
 */
#include "engagement/notifications/PushPayload.h"

#include "core/util/FindText.h"
#include "platform/text/Strings.h"

#include <ranges>

namespace Com::Pelvanto::Nyra::PushPayload {

using Economy::CurrencyType;

namespace {

// A missing entry reads as an empty text, which matches no action.
std::string TextOf(const NotificationResult& result, const char* entry) {
    return Revizidur::JsonHelper::FindText(result.additionalData, entry).value_or("");
}

/// Takes a currency's name or its number.
std::optional<CurrencyType> ParseCurrency(std::string_view text) {
    const auto number = Strings::ParseNumber<int>(text);
    // A number is turned into its name first, so that both spellings pass through the same parser.
    return ParseEnum<CurrencyType>(number ? EnumName(static_cast<CurrencyType>(*number)) : text);
}

} // namespace

bool AsksForRating(const NotificationResult& result) {
    return result.actionID == "rate" || TextOf(result, "action") == "rate";
}

Util::OrderedMap<CurrencyType, int> Gift(const NotificationResult& result) {
    Util::OrderedMap<CurrencyType, int> gift;
    // Kept in a variable because the entries below are views into it.
    // "Gold,100;Gold,50;Energy,0;Energy" gives 100 Gold and nothing else.
    const std::string data = TextOf(result, "action") == "giveReward" ? TextOf(result, "data") : std::string();
    for (const auto part : std::views::split(data, ';')) {
        const std::string_view entry(part.begin(), part.end());
        const size_t comma = entry.find(',');
        if (comma == std::string_view::npos) {
            continue;
        }
        const auto currency = ParseCurrency(entry.substr(0, comma));
        // An unreadable amount becomes 0 and fails the test below.
        const int amount = Strings::ParseNumber<int>(entry.substr(comma + 1)).value_or(0);
        if (currency && amount > 0 && !gift.Contains(*currency)) {
            gift[*currency] = amount;
        }
    }
    return gift;
}

} // namespace Com::Pelvanto::Nyra::PushPayload
