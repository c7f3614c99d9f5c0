/*
 * Reads the popup host's settings by field name; only the canvas template must be present, the two
 * paths may be left out.
 */
#include "ui/popups/PopupConfig.h"

#include "platform/assets/AssetFields.h"
#include "platform/assets/DataRegistry.h"

namespace Revizidur::PopupSystem {

NYRA_DATA(PopupConfig)

void PopupConfig::Describe(Fields& fields) {
    fields.Required("popupCanvas", popupCanvas);
    fields.Optional("parentPath", parentPath);
    fields.Optional("shieldPath", shieldPath);
}

} // namespace Revizidur::PopupSystem
