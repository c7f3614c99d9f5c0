#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::UI {

/// The countdown of a limited pack or offer.
class MarketTimerView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows the milliseconds that a pack or offer has left. Null, for one without a time limit, hides the view.
    void Set(const Observable<std::int64_t>* calculatedTimeLeft);
    void Hide();
    /// Stops following, and leaves the last time on show.
    void Dispose() { timer.Reset(); }

private:
    Ref<Label> timeText;
    Lifetime timer;
};

} // namespace Com::Pelvanto::Nyra::UI
