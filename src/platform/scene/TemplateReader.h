#pragma once

#include "platform/scene/ReadContext.h"
#include "platform/storage/Json.h"

namespace Platform {

/// Builds the dormant tree that `root`, a node of a baked template, describes. Throws a ContentError at the first
/// fault. Components are made and their fields read; nothing else is called on them.
std::shared_ptr<Node> ReadTemplate(const Json& root, ReadContext& context);

} // namespace Platform
