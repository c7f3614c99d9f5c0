#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"
#include "platform/services/device/SystemLanguage.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Revizidur::JsonHelper {
class JsonMembers;
}
namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::Util {
class Countdown;
}

namespace Com::Pelvanto::Nyra::Market {

struct MarketTitleText {
    SystemLanguage key = SystemLanguage::English;
    std::string text;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

/// What packs and offers have in common: a title, and a time for which they are on sale.
struct MarketEntry {
    /// In milliseconds; 0 or less for no limit.
    std::int64_t timeLeft = -1;
    std::vector<MarketTitleText> titleTexts;
    /// By two-letter language code. When there is one, `titleTexts` is not read.
    std::optional<std::map<std::string, std::string>> title;

    /// Replaced whenever the market is processed again.
    std::shared_ptr<Util::Countdown> countdown;

    std::optional<std::string> Title(SystemLanguage language) const;
    /// In the player's language; "Special Offer" when it has no title in that.
    std::string Title(const Revizidur::LanguageSystem::ILanguageController& languageController) const;

    /// The milliseconds that are left, or null while nothing counts down. Ask again after each refresh of the market.
    const Observable<std::int64_t>* CalculatedTimeLeft() const;

    void DescribeJson(Revizidur::JsonHelper::JsonMembers& members);
};

} // namespace Com::Pelvanto::Nyra::Market
