#pragma once

#include "platform/render/Pass.h"
#include "platform/scene/TreeRevision.h"

namespace Platform {

class Camera;
class Drawable;

/// Walks the world and records what the cameras see. It keeps its memory, so a frame like the last allocates nothing.
class Recorder {
public:
    /// One pass for each camera, in the order given, for a target of `targetSize` pixels.
    static std::vector<Pass> Snapshot(std::span<Camera* const> viewers, Vec2 targetSize);

    /// Everything on the screen: the cameras, then the overlays. The passes are good until the next call.
    std::span<const Pass> RecordScreen();
    /// Lets go of the textures of what was recorded, once it has been drawn, so that a texture that nothing shows any
    /// more is freed even when no other frame is drawn.
    void Clear();

private:
    struct Found {
        int sortingOrder;
        float nearness;
        std::size_t placeInTree;
        Drawable* drawable;

        auto operator<=>(const Found&) const = default;
    };

    /// What is drawn in this frame and, when asked, the cameras that see it. The world is walked again only when what
    /// is in it or switched on has changed.
    void FindDrawables(bool withCameras);
    void Walk(bool withCameras);
    void RecordCameras(std::span<Camera* const> viewers, Vec2 targetSize);
    /// Draws what `viewer` sees, or the overlays when there is none.
    void Draw(DrawList& list, const Camera* viewer);

    /// As the last walk found them, in the order of the tree, and when.
    std::vector<Drawable*> walkedDrawables;
    std::vector<Camera*> walkedCameras;
    std::optional<TreeRevision> walked;

    /// In the order that they draw: by depth, and then as the tree has them.
    std::vector<Camera*> cameras;
    /// Back to front.
    std::vector<Found> drawables;
    std::vector<Drawable*> seen;
    std::vector<Pass> passes;
};

} // namespace Platform
