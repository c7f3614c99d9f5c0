#pragma once

#include "bake/art/Raster.h"

#include <mutex>

namespace Bake::Art {

/// The ready-made drawings of small things. They are slow to draw, so each is rasterised once for each size and kept
/// on disk. Safe to use from several threads and processes at once.
class PropSet {
public:
    /// `folder` holds icons.json and receives the cache. Nothing is read until a prop is asked for.
    explicit PropSet(std::filesystem::path folder);

    /// build/props, found from the running program's own path.
    static std::filesystem::path InstalledFolder();

    /// The prop in a square of `size` pixels. Throws if there is none of that name.
    Raster Get(const std::string& name, int size, const Grade& grade = {}) const;
    /// The same as a "data:" address for an SVG image, at `size` pixels or more.
    std::string Address(const std::string& name, int size, const Grade& grade = {}) const;

private:
    std::string CachedPng(const std::string& name, int size) const;
    std::string Source(const std::string& name) const;

    std::filesystem::path folder;
    mutable std::once_flag iconsRead;
    mutable std::string icons;
};

} // namespace Bake::Art
