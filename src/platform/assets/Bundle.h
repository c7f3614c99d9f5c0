#pragma once

#include "platform/storage/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The baked form of one asset: a description, and the encoded pictures, sound or other bytes that go with it.
struct Bundle {
    Json header;
    std::vector<std::string> blobs;

    std::string Pack() const;
    /// Throws std::runtime_error when `bytes` are not a whole bundle.
    static Bundle Unpack(std::string_view bytes);
};

} // namespace Platform
