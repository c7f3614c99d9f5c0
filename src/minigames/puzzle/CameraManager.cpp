#include "core/util/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace Com::Pelvanto::Puzzle {

/// Makes its node's camera show at least a width and a height of the table, so that a narrow screen shows the
/// board as large as a wide one does, and no screen cuts off the scattered pieces.
class CameraManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("width", width);
        fields.Optional("height", height);
    }

private:
    void OnCreate() override { SetSize(); }
    void OnUpdate() override { SetSize(); }

    void SetSize() const {
        auto& camera = GetNode().Require<Camera>();
        camera.SetOrthographicSize(std::max(width / camera.Aspect(), height) / 2);
    }

    float width = 0;
    float height = 0;
};

/// Its name in templates, where there are no namespaces.
using PuzzleCameraManager = CameraManager;
NYRA_COMPONENT(PuzzleCameraManager)

} // namespace Com::Pelvanto::Puzzle
