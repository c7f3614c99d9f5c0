#include "platform/assets/CatalogueEntry.h"

#include <algorithm>

namespace Platform {

bool CatalogueEntry::HasLabel(std::string_view label) const {
    return std::ranges::contains(labels, label);
}

} // namespace Platform
