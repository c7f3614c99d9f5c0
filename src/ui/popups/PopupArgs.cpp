/*
 * Builds a popup's named arguments and settles what happens when one is absent.
 */
#include "ui/popups/PopupArgs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Revizidur::PopupSystem {

PopupArgs::PopupArgs(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        // A name that is listed twice keeps its last value.
        values.insert_or_assign(entry.name, entry.value);
    }
}

std::function<void()> PopupArgs::GetAction(std::string_view name) const {
    // Absent gives an empty function; an entry of another type still throws.
    auto action = GetOr<std::function<void()>>(name);
    return action ? std::move(action) : [] {};
}

void PopupArgs::ThrowMissing(std::string_view name, const TypeKey& type) {
    throw std::invalid_argument(fmt::format("The popup needs the argument \"{}\" as a {}", name, type.name));
}

} // namespace Revizidur::PopupSystem
