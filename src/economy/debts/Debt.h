#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Finally.h"

#include <memory>

namespace Com::Pelvanto::Nyra::Economy {

/// Something the player has paid for or won and is still to be given. It is paid exactly once: by Settle, or when its
/// last copy is dropped (so also when an animation fails or its screen dies), or before the game saves on leaving the
/// foreground. Copies share the debt; a default one is nothing owed.
class [[nodiscard]] Debt {
public:
    Debt() = default;

    /// Safe to repeat.
    void Settle() const {
        if (const auto held = payment) {
            held->Run();
        }
    }

private:
    friend class DebtLedger;

    std::shared_ptr<Finally> payment;
};

} // namespace Com::Pelvanto::Nyra::Economy
