#pragma once

#include "core/util/Prelude.h"
#include "platform/assets/AssetKey.h"

namespace Platform {
class Fields;
class Node;
} // namespace Platform

namespace Revizidur::PopupSystem {

/// Where popups live.
struct PopupConfig {
    static constexpr const char* Key = "PopupConfig";

    /// The template of the canvas that hosts them.
    AssetKey<Node> popupCanvas;
    /// From that template's root to their parent; empty for the root itself.
    std::string parentPath;
    /// From that root to a node that takes the taps which would fall through while a popup comes or goes; optional.
    std::string shieldPath;

    void Describe(Fields& fields);
};

} // namespace Revizidur::PopupSystem
