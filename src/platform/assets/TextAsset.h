#pragma once

#include "platform/assets/AssetKind.h"

namespace Platform {

/// The bytes of a plain file in the content.
struct TextAsset {
    std::string text;
};

template <>
struct AssetTraits<TextAsset> {
    static constexpr std::string_view Type = AssetType::File;

    static std::shared_ptr<TextAsset> Decode(const std::string& /*key*/, Bundle bundle) {
        return std::make_shared<TextAsset>(TextAsset{std::move(bundle.blobs.at(0))});
    }
};

} // namespace Platform
