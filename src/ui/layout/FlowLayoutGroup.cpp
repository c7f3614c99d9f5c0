#include "core/util/Prelude.h"
#include "platform/scene/Fields.h"
#include "platform/ui/GridLayout.h"

namespace Com::Pelvanto::Nyra::UI {

/// A grid whose last line, when it is not full, is aligned by itself.
class FlowLayoutGroup final : public GridLayout {
    bool AlignsLastLine() const override { return true; }
};

NYRA_COMPONENT(FlowLayoutGroup)

} // namespace Com::Pelvanto::Nyra::UI
