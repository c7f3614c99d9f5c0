#include "core/util/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Puzzle {

/// Makes its node's camera show the same width of the table on every screen.
class CameraManager final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("width", width); }

private:
    void OnCreate() override { SetSize(); }
    void OnUpdate() override { SetSize(); }

    void SetSize() const {
        auto& camera = GetNode().Require<Camera>();
        camera.SetOrthographicSize(width / camera.Aspect() / 2);
    }

    float width = 0;
};

/// Its name in templates, where there are no namespaces.
using PuzzleCameraManager = CameraManager;
NYRA_COMPONENT(PuzzleCameraManager)

} // namespace Com::Pelvanto::Puzzle
