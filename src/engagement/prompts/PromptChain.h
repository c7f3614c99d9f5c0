#pragma once

#include "core/flow/DashboardOpenStatus.h"
#include "core/util/Prelude.h"
#include "platform/async/Task.h"

namespace Platform {
class Container;
}

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// Asks the prompt managers in turn whether they have something for a player who has just come home.
class PromptChain final : public Owner {
public:
    /// Binds the managers and the chain.
    static void Install(Container& container);

    explicit PromptChain(Container& services) : services(services) {}

    /// Queues a gift if one is due, and at most one other prompt. It stops with `screen`, so that no prompt follows the
    /// player into a level.
    Task<> Run(Lifetime& screen, Manager::DashboardOpenStatus status);

private:
    Container& services;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
