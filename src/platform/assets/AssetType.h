#pragma once

#include <string_view>

/// The kinds of asset in the catalogue, and what the bundle of each holds. A key is unique within its kind.
namespace Platform::AssetType {

/// Header: the root node.
inline constexpr std::string_view Template = "Template";
/// Header: {"type": a registered data class, "value": its fields}.
inline constexpr std::string_view Data = "Data";
/// Header: {"sprites": [{"name", "strips": how many blobs are its, and optionally "size": [width, height],
/// "border": [left, top, right, bottom], "pivot": [x, y], "pixelsPerUnit"}]}. Blobs: their pictures, in WebP strips.
inline constexpr std::string_view Atlas = "Atlas";
/// As an atlas of one sprite, which goes by the asset's key.
inline constexpr std::string_view Sprite = "Sprite";
/// Blobs: the font file, and the distance fields of its commonest glyphs (Font::PrepareFields).
inline constexpr std::string_view Font = "Font";
/// One blob: the sound file.
inline constexpr std::string_view Audio = "Audio";
/// One blob: the film.
inline constexpr std::string_view Video = "Video";
/// One blob: any bytes.
inline constexpr std::string_view File = "File";

} // namespace Platform::AssetType
