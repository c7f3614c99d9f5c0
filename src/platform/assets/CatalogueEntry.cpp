/*
 * Matches a label only when it is spelled exactly alike, case included.
 */
#include "platform/assets/CatalogueEntry.h"

#include <algorithm>

namespace Platform {

bool CatalogueEntry::HasLabel(std::string_view label) const {
    return std::ranges::find(labels, label) != labels.end();
}

} // namespace Platform
