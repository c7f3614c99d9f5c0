#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Node.h"

namespace Platform {
class Fields;
}

namespace Revizidur::PopupSystem {

/// Where popups live.
struct PopupConfig {
    static constexpr const char* Key = "PopupConfig";

    /// The template of the canvas that hosts them.
    std::shared_ptr<Node> popupCanvas;
    /// From that template's root to their parent; empty for the root itself.
    std::string parentPath;

    void Describe(Fields& fields);
};

} // namespace Revizidur::PopupSystem
