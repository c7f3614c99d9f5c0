/*
 * Reads one loot table entry; without the optional fields, 1 up to but excluding 2, times 1, gives
 * exactly one.
 */
#include "economy/loot/RandomSelection.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Economy {

void RandomSectionRange::Describe(Fields& fields) {
    fields.Required("currency", currency);
    fields.Required("probability", probability);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("multiplier", multiplier);
}

} // namespace Com::Pelvanto::Nyra::Economy
