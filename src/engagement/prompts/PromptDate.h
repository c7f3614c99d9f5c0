#pragma once

#include "core/util/Prelude.h"
#include "core/util/TimeFormats.h"
#include "platform/async/DateTime.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {

/// The earliest time at which a prompt may come again, kept in the save store.
struct PromptDate {
    std::string_view key;
    std::string_view format = Revizidur::TimeSystem::TimeFormats::DateTimeFormat;

    /// Negative before that time; zero when none is stored, or none that can be read.
    TimeSpan Overdue() const;
    bool IsDue() const { return Overdue() >= TimeSpan(); }
    void Postpone(TimeSpan delay) const;
};

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
