#pragma once

#include "economy/debts/Debt.h"
#include "platform/async/Lifetime.h"
#include "platform/inject/Container.h"

#include <vector>

namespace Com::Pelvanto::Nyra::Economy {

/// Knows every open debt, and settles them before the save on a loss of focus, a pause or the quit.
class DebtLedger final : public Owner, public IDisposable {
public:
    DebtLedger();

    /// `pay` may run after the screen that asked is gone: it captures services and values only.
    Debt Owe(std::function<void()> pay);

    /// Oldest first.
    void SettleAll();

    void Dispose() override { SettleAll(); }

private:
    std::vector<std::weak_ptr<Finally>> payments;
};

} // namespace Com::Pelvanto::Nyra::Economy
