/*
 * On start, passes the configured height to the Canvas that its node must have, as the reference
 * height.
 */
#include "ui/layout/UIScaler.h"

#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(UIScaler)

void UIScaler::Describe(Fields& fields) {
    fields.Optional("mobileY", mobileY);
}

void UIScaler::OnStart() {
    GetNode().Require<Canvas>().SetReferenceHeight(mobileY);
}

} // namespace Com::Pelvanto::Nyra::UI
