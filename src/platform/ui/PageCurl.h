#pragma once

#include "platform/render/Graphic.h"

namespace Platform {

/// Draws the sheet of a book that is being turned, rolled over a cylinder, with its shadows. Its node covers the open
/// book, with the spine through its pivot. Only the images on a face and below it are drawn, active or not.
class PageCurl final : public Graphic {
public:
    /// A sheet in mid-turn. Both faces stand where they would lie at rest, one on each side of the spine.
    struct Turn {
        Ref<Node> top;
        Ref<Node> underside;
        /// 1 for a sheet that leaves the right-hand side, -1 for the left.
        float side = 1;
        /// Where its outer bottom corner has been pulled to.
        Vec2 corner{0};
    };

    PageCurl() : Graphic(false) {}

    void Show(std::optional<Turn> value) { turn = std::move(value); }

protected:
    void Emit(DrawList& list, Color shade) override;

private:
    std::optional<Turn> turn;
};

} // namespace Platform
