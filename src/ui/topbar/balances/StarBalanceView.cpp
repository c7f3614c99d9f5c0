/*
 * Shows the star amount, read from the injected StarSystem. Follow subscribes for the component's
 * whole life and hands each change to CountTo, and FormatValue makes the text for an amount.
 * Inject has to come first, since both Balance and Follow use starSystem.
 */
#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "economy/balances/StarSystem.h"
#include "platform/scene/Fields.h"
#include "ui/topbar/balances/BalanceView.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// The star counter.
class StarBalanceView final : public BalanceView {
public:
    void Inject(Container& services) override {
        BalanceView::Inject(services);
        services.Fill(starSystem);
    }

private:
    static constexpr int ShortenedFrom = 1000;

    double Balance() const override { return starSystem->Amount().Value(); }

    void Follow() override {
        starSystem->Amount().Subscribe(*this, [this](int amount) { CountTo(amount); });
    }

    std::string FormatValue(double amount) const override {
        if (!languageController->IsLanguageReady().Value()) {
            // The formatter needs a ready language; until then the text is empty.
            return {};
        }
        // Amounts arrive as doubles, so they are rounded before the whole-number formatter gets
        // them.
        return LanguageSystem::NumberExtension::FormatIntShortened(RoundToInt(amount), *languageController,
                                                                   ShortenedFrom, 1);
    }

    Service<Economy::StarSystem> starSystem;
};

NYRA_COMPONENT(StarBalanceView)

} // namespace Com::Pelvanto::Nyra::TopBar
