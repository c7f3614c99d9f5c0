/*
 * Checks the market catalogues against the assets and the store listing they depend on.
 * `MarketCheck` builds one `Inspector` for the built-in catalogue and another for the live reply,
 * if there is one. An `Inspector` walks through packs and offers and reports through `Expect`,
 * which does not stop the walk, so one bake shows many faults. Packs in the market list get tests
 * for their tab; packs inside offers get tests for the popup that shows them.
 */
#include "bake/pipeline/Check.h"
#include "core/util/FindBy.h"
#include "core/util/JsonExtensions.h"
#include "core/util/ProjectConstants.h"
#include "market/catalogue/ContainerData.h"
#include "market/catalogue/LiveMarketManager.h"
#include "market/catalogue/PackIds.h"
#include "market/targeting/Condition.h"
#include "market/targeting/Lexer.h"
#include "market/targeting/UserAttributesData.h"
#include "platform/local/StandInCatalog.h"
#include "platform/scene/Node.h"

#include <fmt/format.h>

namespace Bake {
namespace {

using namespace Com::Pelvanto::Nyra;
using namespace Market;
using Platform::StandInCatalog;
using Util::FindBy;

/// Tests one catalogue, built in or live.
class Inspector {
public:
    // Keeps references to the content, problems and store, which must outlive it; `where` is its
    // own copy and heads each message.
    Inspector(const BakedContent& content, Problems& problems, std::string where, const StandInCatalog& store)
        : content(content), problems(problems), where(std::move(where)), store(store) {}

    void Inspect(const LiveMarket& catalogue) {
        // Promotions and the fixed ids are looked up in the market list alone, so a pack that
        // exists just inside an offer does not count.
        std::vector<std::string> named = catalogue.promotionIds;
        for (const auto id :
             {PackIds::PaidHint, PackIds::FreeHint, PackIds::FacebookReward, PackIds::SamplePromotion}) {
            named.emplace_back(id);
        }
        for (const std::string& id : named) {
            Expect(FindBy(catalogue.market, &MarketPackModel::storeId, id) != nullptr, id, "the game needs this pack");
        }
        for (const MarketPackModel& pack : catalogue.market) {
            Inspect(pack);
            InspectInTab(pack);
        }
        Expect(catalogue.offers.size() >= 2, "offers", "the rotation needs two or more");
        for (const OfferModel& offer : catalogue.offers) {
            Inspect(offer);
        }
    }

private:
    void Inspect(const MarketPackModel& pack) {
        const std::string& id = pack.storeId;
        // Market packs and offer packs share `seen`, so an id may not appear in both. The other
        // catalogue has its own `Inspector` and may repeat it.
        Expect(seen.insert(id).second, id, "the id is used twice");
        Expect(!pack.marketItems.empty(), id, "the pack is empty");
        for (const MarketItemModel& item : pack.marketItems) {
            Expect(item.amount > 0, id, "an amount must be above 0");
        }
        // Written as "not this kind, or the rule holds", like several tests here: packs of other
        // types pass whatever their price.
        Expect(pack.marketPackType != MarketPackType::Gold || pack.price > 0, id, "it needs a price in gold");
        Expect(!pack.IsStorePack() || FindBy(store.products, &Platform::StoreListing::id, id) != nullptr, id,
               "the store does not sell it");
        // An icon may be empty, a web address or a sprite. "Atlas;Name" becomes "Atlas/Name",
        // while a bare "Name" is looked up as "MarketPopup/Name".
        if (!pack.icon.empty() && !pack.icon.starts_with("http")) {
            std::string sprite = pack.icon.contains(';') ? pack.icon : "MarketPopup;" + pack.icon;
            std::ranges::replace(sprite, ';', '/');
            Expect(content.HasSprite(sprite), id, "there is no sprite " + sprite);
        }
        if (!pack.conditionStr.empty()) {
            problems.Guard(fmt::format("{}: {}", where, id), [&] { InspectCondition(pack); });
        }
    }

    void InspectCondition(const MarketPackModel& pack) const {
        const auto& text = pack.conditionStr;
        // The result is dropped; evaluating is done for the exceptions that a faulty condition
        // raises, which the caller guards against.
        EvaluateCondition(text, {.dailyChallengeStr = "", .lastLoginDateStr = ""});
        // An integer makes "==" false and "!=" true without any fault.
        const std::vector<Token> tokens = Lexer::Tokenize(text);
        // Looks at a name, its operator and its operand: in "gold > 100.0" the operand is two
        // tokens after the name. Adding 2 to the index, rather than subtracting it from the size,
        // keeps a list of fewer than two tokens from wrapping around.
        for (size_t index = 0; index + 2 < tokens.size(); ++index) {
            const bool isFloat = tokens[index].value == "gold" || tokens[index].value == "energy";
            Expect(!isFloat || tokens[index + 2].value.contains('.'), pack.storeId,
                   "gold and energy compare only with a number such as 100.0");
        }
    }

    void InspectInTab(const MarketPackModel& pack) const {
        using enum MarketPackCategory;
        const std::string& id = pack.storeId;
        Expect(pack.marketPackType != MarketPackType::Free || pack.category == Offer || !pack.placement.empty(), id,
               "its video needs a placement");
        if (pack.category == Box) {
            const auto number = PackIds::BoxNumber(id);
            // The number is tested first, so that an id without one is reported and not
            // dereferenced.
            Expect(number && HasNode("MarketPopup", fmt::format("Box{}", *number)), id, "the box tab has no such tile");
        } else if (pack.category <= Hint && !pack.marketItems.empty()) {
            const std::string tag = fmt::format("{}Amount", pack.marketItems.front().currency);
            Expect(content.HasTag(tag), id, "there is no tag " + tag);
        } else if (pack.category == Special || pack.category == Booster) {
            ExpectSlots(pack, pack.category == Special ? "SpecialPack" : "BoosterPack");
        }
    }

    void Inspect(const OfferModel& offer) {
        const std::string name = "the offer of " + offer.ProcessedStoreId();
        const std::string popup = offer.PopupKey();
        const size_t count = offer.marketPackModels.size();
        const bool isSingle = popup == "PromotionPopup";
        Expect(offer.timeLeft > 0, name, "it needs a running time");
        // A single-pack popup takes exactly one. Others need a node for the last pack: three packs
        // need "Pack2", on the understanding that the nodes before it exist too.
        Expect(isSingle ? count == 1 : HasNode(popup, fmt::format("Pack{}", count - 1)), name,
               "no popup can show its packs");
        for (const MarketPackModel& pack : offer.marketPackModels) {
            Inspect(pack);
            Expect(pack.marketPackType != MarketPackType::NonConsumable, pack.storeId,
                   "an offer sells only consumables in the store");
            if (isSingle) {
                ExpectSlots(pack, "SpecialPack");
            } else {
                // Slots count from 0 as well, so four items need "Item3".
                const std::string lastSlot = fmt::format("Item{}", pack.marketItems.size() - 1);
                Expect(HasNode(popup, lastSlot), pack.storeId, "its card has too few slots");
            }
        }
    }

    void ExpectSlots(const MarketPackModel& pack, std::string_view tile) const {
        for (const MarketItemModel& item : pack.marketItems) {
            Expect(HasNode(tile, Platform::EnumName(item.currency)), pack.storeId,
                   fmt::format("{} has no slot for {}", tile, item.currency));
        }
    }

    bool HasNode(std::string_view key, std::string_view name) const {
        // A template that cannot be found counts as one without the node, so the caller's message
        // is reported.
        const auto root = content.Read<Platform::Node>(key);
        return root && root->Search(name) != nullptr;
    }

    // The message is built by the caller even when the test holds, so its arguments must be valid
    // in both cases.
    void Expect(bool holds, std::string_view subject, std::string_view message) const {
        if (!holds) {
            problems.Add(where, fmt::format("{}: {}", subject, message));
        }
    }

    const BakedContent& content;
    Problems& problems;
    std::string where;
    const StandInCatalog& store;
    std::set<std::string> seen;
};

/// Every pack and offer can be shown and paid for, and the packs that the code names exist.
class MarketCheck final : public Check {
public:
    void Run(const BakedContent& content, Problems& problems) const override {
        const auto store = content.Read<StandInCatalog>("StandInCatalog");
        const auto packs = content.Read<MarketContainerData>(MarketContainerData::ResourceName);
        const auto offers = content.Read<OfferContainerData>(OfferContainerData::ResourceName);
        // Without all three tables nothing is checked, the live reply included.
        if (!store || !packs || !offers) {
            return;
        }
        const auto& promoted = Util::Constants::ProjectConstants::PromotionItems;
        Inspector(content, problems, "the built-in market", *store)
            .Inspect({packs->marketPacks, offers->offers, {promoted.begin(), promoted.end()}});
        if (const Asset* reply = content.Find("getNyraMarket", Platform::AssetType::File)) {
            // Parsing happens inside the guard too, so a malformed reply is handled there with its
            // name.
            problems.Guard("getNyraMarket", [&] {
                Inspector(content, problems, "getNyraMarket", *store)
                    .Inspect(LiveMarket::Read(Platform::Json::parse(reply->blobs.at(0))));
            });
        }
    }
};

NYRA_BAKE_STEP(MarketCheck);

} // namespace
} // namespace Bake
