/*
 * Adds a progress bar, a "full" text and an unlimited sign to the energy counter. Amounts from the
 * energy system drive the number and the bar together, while the time left goes to the base class.
 */
#include "ui/topbar/balances/EnergyView.h"

#include "content/language/NumberExtension.h"
#include "economy/energy/EnergySystem.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::TopBar {

namespace {

constexpr float FullBar = 180;

} // namespace

NYRA_COMPONENT(EnergyView)

void EnergyView::Describe(Fields& fields) {
    UnlimitedBalanceView::Describe(fields);
    fields.Required("progressBar", progressBar);
    fields.Required("fullText", fullText);
    fields.Required("unlimited", unlimited);
}

void EnergyView::Inject(Container& services) {
    UnlimitedBalanceView::Inject(services);
    services.Fill(energySystem);
}

void EnergyView::OnStart() {
    // Set up before the base start, which may begin to follow amounts that move the bar.
    progressBar->Initialize(0, FullBar, static_cast<float>(Balance()), true);
    UnlimitedBalanceView::OnStart();
}

double EnergyView::Balance() const {
    return energySystem->Amount().Value();
}

std::string EnergyView::FormatValue(double amount) const {
    // A running count hands in fractions, such as 10.5 between 10 and 11, so they are rounded.
    return LanguageSystem::NumberExtension::FormatInt(RoundToInt(amount));
}

void EnergyView::FollowAmount(Lifetime& mode) {
    energySystem->Amount().Subscribe(mode, [this](int amount) {
        CountTo(amount);
        // Uses the counter's own 0.5 seconds, so that bar and number arrive together.
        progressBar->ArrangeBar(static_cast<float>(amount), CountTime).Forget();
    });
    energySystem->TimeLeft().Subscribe(mode, [this](float seconds) { OnTimeChanged(seconds); });
}

void EnergyView::ShowUnlimited(bool isUnlimited) {
    unlimited->SetActive(isUnlimited);
    if (isUnlimited) {
        // Leaving the unlimited mode does not move the bar here; the next amount handed to
        // FollowAmount's subscription does.
        progressBar->ArrangeBar(FullBar, CountTime).Forget();
    }
}

void EnergyView::ShowTimeRunning(bool running) {
    UnlimitedBalanceView::ShowTimeRunning(running);
    fullText->SetActive(!running);
}

} // namespace Com::Pelvanto::Nyra::TopBar
