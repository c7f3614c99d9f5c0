#pragma once

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// The baked form of one asset: a description, and the encoded pictures, sound or other bytes that go with it.
struct Bundle {
    Json header;
    std::vector<std::string> blobs;
    /// The file that it was read from, kept open, and where each blob begins in it: for what would rather read a blob
    /// again when it is needed than keep it in memory. Absent for a bundle that was made in memory.
    std::shared_ptr<const FileDescriptor> file;
    std::vector<std::uint64_t> offsets;

    std::string Pack() const;
    /// Throws std::runtime_error when `bytes` are not a whole bundle. The offsets are those in `bytes`.
    static Bundle Unpack(std::string_view bytes);
};

} // namespace Platform
