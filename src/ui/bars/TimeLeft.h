#pragma once

#include "core/util/Prelude.h"
#include "core/util/TimeUtility.h"
#include "platform/async/Observable.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::UI {

/// Keeps `label` showing a countdown of milliseconds until `shown` ends. The last time before zero stays on show. A
/// null countdown leaves the label as it is.
inline void ShowTimeLeft(Lifetime& shown, const Ref<Label>& label, const Observable<std::int64_t>* countdown) {
    if (countdown) {
        countdown->Subscribe(shown, [label](std::int64_t timeLeft) {
            if (timeLeft > 0) {
                label->SetText(Util::TimeUtility::StringifyEventTime(timeLeft));
            }
        });
    }
}

} // namespace Com::Pelvanto::Nyra::UI
