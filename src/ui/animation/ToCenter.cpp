#include "core/util/Prelude.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

/// Puts its node at a target whenever it is enabled.
class ToCenter final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("finalPositionTarget", finalPositionTarget); }

private:
    void OnEnable() override { GetNode().SetPosition(finalPositionTarget->Position()); }

    Ref<Node> finalPositionTarget;
};

NYRA_COMPONENT(ToCenter)

} // namespace Com::Pelvanto::Nyra::UI
