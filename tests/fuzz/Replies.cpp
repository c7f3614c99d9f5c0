// The replies of the cloud functions, and the conditions that the market's packs carry.

#include "core/util/ProjectConstants.h"
#include "fuzz/Fuzz.h"
#include "liveops/challenge/DailyChallengeManager.h"
#include "liveops/events/EventManager.h"
#include "liveops/newsletter/NewsletterManager.h"
#include "market/catalogue/LiveMarketManager.h"
#include "market/targeting/Condition.h"
#include "market/targeting/UserAttributesData.h"
#include "online/backend/FirebaseUserHelper.h"
#include "platform/storage/JsonText.h"

namespace Fuzzing {

namespace {

using namespace Com::Pelvanto::Nyra;
using Market::UserAttributesData;

/// A new player, and one who has played, paid and come back.
const UserAttributesData& Profile(bool isNew) {
    static const UserAttributesData newPlayer;
    // Both records are built on first use and kept, so the returned reference stays good for the
    // whole run and later inputs cost nothing extra.
    static const UserAttributesData player{.gold = 1250.5F,
                                           .energy = 3,
                                           .hint = 2,
                                           .star = 14,
                                           .story = 1,
                                           .episode = 2,
                                           .dailyChallenge = Platform::DateTime(2030, 1, 6, 18),
                                           .dailyChallengePlayed = true,
                                           .lastLoginDate = Platform::DateTime(2030, 1, 5),
                                           .lastLoginDay = -2,
                                           .firstOpenDate = Platform::DateTime(2029, 12, 24),
                                           .purchased = true};
    return isNew ? newPlayer : player;
}

/// Anything but a ConditionError escapes CheckCondition, and so the market's catalogue.
void Check(std::string_view condition) {
    // The same text meets both profiles, as a comparison such as "hint>0" can go one way with the
    // default values and the other way with two hints.
    Market::CheckCondition(condition, Profile(true));
    Market::CheckCondition(condition, Profile(false));
}

void ReadMarket(const Platform::Json& reply) {
    // If Read throws, nothing below runs: the packs and offers are walked once the reply as a
    // whole has been read.
    const Market::LiveMarket market = Market::LiveMarket::Read(reply);
    for (const std::string& id : market.promotionIds) {
        // The result is dropped, here and for the two offer calls below. They are made for what
        // they might throw or break on.
        Util::Constants::ProjectConstants::GetStoreId(id);
    }
    for (const Market::MarketPackModel& pack : market.market) {
        Check(pack.conditionStr);
    }
    for (const Market::OfferModel& offer : market.offers) {
        offer.PopupKey();
        for (const Market::MarketPackModel& pack : offer.marketPackModels) {
            Check(pack.conditionStr);
        }
        offer.ProcessedStoreId();
    }
}

} // namespace

void Replies(std::string_view input) {
    static const Fixture fixture;
    // Text that is not JSON ends here. A bare 7 is JSON, however, and goes on to the readers like
    // any object.
    const std::optional<Platform::Json> reply = Platform::JsonText::TryParse(input);
    if (!reply) {
        return;
    }
    // One reply goes to every reader, as any function may answer with anything.
    Refusable([&] { Backend::FirebaseUserHelper::ReadToken(*reply); });
    // Each reader has its own lambda. In a shared one, an exception from the first reader would
    // skip those after it.
    Refusable([&] { ReadMarket(*reply); });
    Refusable([&] { LiveSystem::DailyChallengeManager::Read(*reply); });
    Refusable([&] { LiveSystem::EventManager::Read(*reply); });
    Refusable([&] { LiveSystem::Newsletter::NewsletterManager::ReadNews(*reply); });
}

// The input is the condition itself, without the JSON that ReadMarket needs around it. There is no
// Refusable here, so whatever escapes Check leaves through RunOne and ends the run.
void Conditions(std::string_view input) {
    Check(input);
}

} // namespace Fuzzing
