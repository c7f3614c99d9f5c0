#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Platform {
class Image;
}

namespace Com::Pelvanto::Nyra::Economy {

/// The picture of a box, in parts that open. Each animation has a Final call that gives its end at once.
class Box final : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide() const { SetActive(false); }
    /// Closed, and where the template put it.
    void SetDefault();
    Task<> MoveBox(CancellationToken token, Vec2 finalPos);
    void BoxFinalView(Vec2 finalPos) const { GetNode().SetAnchoredPosition(finalPos); }
    Task<> OpenAnimation(CancellationToken token);
    void OpenFinalView();

private:
    void SetOpen(bool isOpen);

    /// Closed, it lies at the origin of the box.
    Ref<Image> lid;
    Ref<Image> glow;
    /// The inside.
    Ref<Node> back;
    std::optional<Vec2> restPosition;
};

} // namespace Com::Pelvanto::Nyra::Economy
