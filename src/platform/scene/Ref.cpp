/*
 * Throws the error for using an empty Ref, naming the type it expected.
 */
#include "platform/scene/Ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

void Detail::ThrowEmptyRef(const TypeKey& key) {
    throw std::runtime_error(fmt::format("The {} is missing or was destroyed", key.name));
}

} // namespace Platform
