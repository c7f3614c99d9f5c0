/*
 * Tracks open debts by weak reference, so that the holders of a Debt decide its life, and pays
 * those left when the game is leaving.
 */
#include "economy/debts/DebtLedger.h"

#include "platform/async/FrameLoop.h"

namespace Com::Pelvanto::Nyra::Economy {

DebtLedger::DebtLedger() {
    FrameLoop::Get().Leaving().Subscribe(*this, [this] { SettleAll(); });
}

Debt DebtLedger::Owe(std::function<void()> pay) {
    std::erase_if(payments, [](const auto& payment) { return payment.expired(); });
    Debt debt;
    debt.payment = std::make_shared<Finally>(std::move(pay));
    payments.push_back(debt.payment);
    return debt;
}

void DebtLedger::SettleAll() {
    // Paying one debt may give rise to another.
    while (!payments.empty()) {
        // Emptying the list first lets a payment call Owe without disturbing this loop; the outer
        // one picks up the new debt.
        for (const auto& entry : std::exchange(payments, {})) {
            if (const auto payment = entry.lock()) {
                payment->Run();
            }
        }
    }
}

} // namespace Com::Pelvanto::Nyra::Economy
