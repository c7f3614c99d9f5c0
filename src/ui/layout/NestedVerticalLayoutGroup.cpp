#include "core/util/Prelude.h"
#include "platform/scene/Fields.h"
#include "platform/ui/LinearLayout.h"

namespace Com::Pelvanto::Nyra::UI {

/// Stacks children that are layout groups themselves, which are measured and arranged in the same pass.
class NestedVerticalLayoutGroup final : public LinearLayout {
public:
    NestedVerticalLayoutGroup() : LinearLayout(AxisY) {}
};

NYRA_COMPONENT(NestedVerticalLayoutGroup)

} // namespace Com::Pelvanto::Nyra::UI
