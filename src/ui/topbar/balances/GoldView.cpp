/*
 * Shows the gold amount and follows it for as long as the component lives. Each change goes to
 * CountTo of the base class, while Balance gives the current amount on demand and FormatValue
 * turns an amount into text. Inject must have run before any of these, as they read goldSystem.
 */
#include "content/language/ILanguageController.h"
#include "content/language/NumberExtension.h"
#include "economy/balances/GoldSystem.h"
#include "platform/scene/Fields.h"
#include "ui/topbar/balances/BalanceView.h"

namespace Com::Pelvanto::Nyra::TopBar {

/// The gold counter.
class GoldView final : public BalanceView {
public:
    void Inject(Container& services) override {
        BalanceView::Inject(services);
        services.Fill(goldSystem);
    }

private:
    static constexpr float ShortenedFrom = 10000;

    double Balance() const override { return goldSystem->Amount().Value(); }

    void Follow() override {
        goldSystem->Amount().Subscribe(*this, [this](float amount) { CountTo(amount); });
    }

    std::string FormatValue(double amount) const override {
        if (!languageController->IsLanguageReady().Value()) {
            // Without a language there is no number format yet, so the text stays empty.
            return {};
        }
        // The third argument changes at the threshold: 9999 passes 0, 10000 passes 1.
        return LanguageSystem::NumberExtension::FormatFloatShortened(static_cast<float>(amount), *languageController,
                                                                     amount >= ShortenedFrom ? 1 : 0, ShortenedFrom);
    }

    Service<Economy::GoldSystem> goldSystem;
};

NYRA_COMPONENT(GoldView)

} // namespace Com::Pelvanto::Nyra::TopBar
