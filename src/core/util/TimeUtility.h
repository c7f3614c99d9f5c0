#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Ambient.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Com::Pelvanto::Nyra::Util {

/// The texts of timers, with the unit letters of the application's language (English while there is no instance).
class TimeUtility : public Ambient<TimeUtility> {
public:
    /// The form in which the older keys store their dates.
    static constexpr std::string_view OldDateTimeFormat = "dd/MM/yyyy HH:mm:ss";
    static constexpr std::string_view DateFormat = "yyyyMMdd";

    struct Units {
        std::string day;
        std::string hour;
        std::string minute;
    };

    /// Takes the texts of "dayShort", "hourShort" and "minuteShort".
    void SetTexts(Units texts) { units = std::move(texts); }

    /// Now, as a stored date.
    static std::string GetDefaultDateTime(bool oldFormat = false);

    /// "2d 5h" above a day, else "05:10:00".
    static std::string StringifyEventTime(float seconds);
    static std::string StringifyEventTime(std::int64_t milliseconds);
    /// "2h 5m" above an hour, else "10:00".
    static std::string StringifyTime(float seconds);
    /// "3h", rounded up, above an hour, else "10:00".
    static std::string StringifyTimeH(float seconds);

private:
    static Units English() { return {"d", "h", "m"}; }
    static Units CurrentUnits() { return Find() ? Get().units : English(); }

    Units units = English();
};

} // namespace Com::Pelvanto::Nyra::Util
