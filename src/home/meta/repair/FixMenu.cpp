/*
 * Offers the repair of one object in a bubble and takes the payment. Show stores the object,
 * rebuilds its cost lines, marks which are affordable and places the bubble; Fix then hands a copy
 * of the object to Pay or Refuse. The optional objectModel doubles as the open flag, and isFixing
 * bars a second payment. Initialize has to run before a payment, since Pay ends by calling onFix.
 */
#include "home/meta/repair/FixMenu.h"

#include "content/language/LanguageBase.h"
#include "core/flow/GameManager.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/Raise.h"
#include "home/meta/repair/RepairRecorder.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "ui/popups/MarketTab.h"
#include "ui/popups/warning/WarningProperties.h"
#include "ui/popups/warning/WaysOut.h"

namespace Com::Pelvanto::Nyra::MetaGame {

using namespace MetaGameLevelModelExtensions;
using namespace PopupSystem;

namespace {

// Hide moves the node here instead of switching it off.
constexpr Vec2 ParkingPlace{0, 3000};
/// Above this height the bubble hangs below its object.
constexpr float HangingHeight = 50;
constexpr float GapToObject = 80;
constexpr float GapToEdge = 40;
// Tucks the triangle into the panel's edge: with a half height of 100 it sits 97.4 from the
// panel's centre.
constexpr float TriangleOverlap = 2.6F;

} // namespace

NYRA_COMPONENT(FixMenu)

void FixMenu::Describe(Fields& fields) {
    fields.Required("itemsParent", itemsParent);
    fields.Required("itemName", itemName);
    fields.Required("panelTransform", panelTransform);
    fields.Required("triangle", triangle);
    fields.Required("fixItemPool", fixItemPool);
    fields.Action("Fix", [this] { Fix().Forget(); });
    fields.Action("BoxMarket",
                  [this] { WaysOut::CloseAndOpenMarket(*this, *popupController, MarketTab::Boxes).Forget(); });
}

void FixMenu::Inject(Container& services) {
    services.Fill(systems, recorder, gameManager, popupController);
}

void FixMenu::Initialize(std::function<void(int)> fixed) {
    onFix = std::move(fixed);
    systems->OnChanged(*this, [this] { Refresh(); });
    Hide();
}

void FixMenu::Show(Vec2 screenPosition, ObjectModel object) {
    if (object.id == ObjectId()) {
        Hide();
        return;
    }
    // The tag is read before the move empties `object`. The model must be stored before FillLines,
    // and the lines must exist before Refresh can mark them.
    itemName->SetTag(NameTag(object));
    objectModel = std::move(object);
    FillLines();
    Refresh();
    SetPosition(screenPosition);
}

void FixMenu::Hide() {
    GetNode().SetAnchoredPosition(ParkingPlace);
    objectModel.reset();
    isFixing = false;
}

void FixMenu::SetPosition(Vec2 screenPosition) {
    const Node& area = *GetNode().Parent();
    const Vec2 point = Canvas::ScreenToLocal(area, screenPosition);
    GetNode().SetLocalPosition(point);

    const bool hangs = point.y > HangingHeight;
    const float side = hangs ? -1 : 1;
    const Vec2 half = panelTransform->Size() / 2.0F;
    // Keeps the panel inside the area's sides. With an area 1080 wide and a panel 400 wide, reach
    // is 540 - 40 - 200 = 300; a point at x = 450 gives a shift of -150, and the triangle's +150
    // cancels it to stay over the object. The floor of 0 keeps std::clamp's bounds in order when
    // the panel is too wide.
    const float reach = std::max(0.0F, area.Size().x / 2 - GapToEdge - half.x);
    const float shift = std::clamp(point.x, -reach, reach) - point.x;
    panelTransform->SetAnchoredPosition({shift, side * (GapToObject + half.y)});
    triangle->SetAnchoredPosition({-shift, side * (TriangleOverlap - half.y)});
    triangle->SetLocalRotation(hangs ? 180 : 0);
}

Task<> FixMenu::Fix() {
    // Does nothing when the menu is closed or a payment is already running.
    if (!objectModel || isFixing) {
        return {};
    }
    return CanPay(*objectModel, *systems) ? Pay(*objectModel) : Refuse(*objectModel);
}

void FixMenu::Refresh() const {
    // Balance changes that arrive during a payment leave the lines as they were. Each line is
    // judged on the object's total for its currency: with lines of 3 and 4 and 5 held, both show
    // as unaffordable.
    if (objectModel && !isFixing) {
        for (const auto& line : fixItems) {
            line->SetCanFix(CanPay(*objectModel, line->Currency(), *systems));
        }
    }
}

void FixMenu::FillLines() {
    fixItemPool.DespawnAll();
    fixItems.clear();
    for (const auto& line : objectModel->fixItems) {
        FixItemView& view = fixItemPool.Spawn();
        view.GetNode().SetParent(*itemsParent);
        view.Initialize(line);
        fixItems.emplace_back(view);
    }
}

Task<> FixMenu::Pay(ObjectModel object) {
    Finally blocked = Util::Raise(gameManager->BlockAllClick());
    isFixing = true;
    // The debt is taken on before any line spends, so the repair is already owed if a spend fails
    // halfway.
    const Economy::Debt repair = recorder->Owe(object);
    std::vector<Task<>> flights;
    std::ranges::transform(fixItems, std::back_inserter(flights),
                           [&](const auto& line) { return line->Spend(object); });
    try {
        co_await WhenAll(std::move(flights));
    } catch (...) {
        // A failed spend is logged and goes no further, so the repair is still settled and the
        // menu still closes.
        PelvantoLogger::LogException(std::current_exception());
    }
    repair.Settle();
    Hide();
    // Lifts the click block before onFix runs, not at the end of the scope. Hide has reset
    // objectModel by now, so the id comes from the copy.
    blocked.Run();
    onFix(object.id);
}

Task<> FixMenu::Refuse(ObjectModel object) {
    const Finally blocked = Util::Raise(gameManager->BlockAllClick());
    std::vector<CurrencyType> missing;
    for (const auto& line : object.fixItems) {
        // A currency on several lines is listed once, because WarningFor compares the whole list.
        if (!CanPay(object, line.currency, *systems) && std::ranges::count(missing, line.currency) == 0) {
            missing.push_back(line.currency);
        }
    }
    co_await OpenWarning(*popupController, WarningFor(missing));
    recorder->Refused(object, missing);
}

WarningProperties FixMenu::WarningFor(const std::vector<CurrencyType>& missing) {
    using enum WarningButtonType;
    const auto close = Guard([this] { popupController->Close(); });
    const WarningButton ok{.buttonType = Green, .action = close, .tag = "ok"};
    const WarningButton story = WaysOut::CloseToStory(*popupController, *gameManager);
    const auto warning = [](const char* reason, const std::string& tagStem, std::vector<WarningButton> buttons) {
        return WarningProperties{.reason = reason,
                                 .titleTag = tagStem + "Title",
                                 .descriptionTag = tagStem + "Description",
                                 .autoClose = false,
                                 .buttons = std::move(buttons)};
    };
    // Matches only when gold is the sole shortage. Gold with Star falls to the star warning, and
    // Gold with Oil to the general one.
    if (missing == std::vector{CurrencyType::Gold}) {
        const WarningButton market = WaysOut::CloseToMarket(*popupController, *gameManager, MarketTab::Gold);
        return warning("Fix Menu. No Gold.", "noGold", {market, story, {.buttonType = Close, .action = close}});
    }
    if (std::ranges::count(missing, CurrencyType::Star) > 0) {
        return warning("Fix Menu. No Star.", "noStarWarning", {ok, story});
    }
    return warning("Fix Menu. No Resource", "metaGameObjectWarning", {ok, story});
}

} // namespace Com::Pelvanto::Nyra::MetaGame
