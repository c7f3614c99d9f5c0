#pragma once

namespace Platform {

/// Changes whenever a node or a component comes or goes, or is switched on or off, anywhere in the world, and with
/// much else that layout depends on. What a walk over the whole world found holds until it changes.
struct TreeRevision {
    /// Of every world, since a new root's own count starts again.
    unsigned rootsMade = 0;
    unsigned scene = 0;
    unsigned persistent = 0;

    bool operator==(const TreeRevision&) const = default;
};

} // namespace Platform
