#pragma once

#include "bake/art/Raster.h"

#include <pugixml.hpp>

#include <array>
#include <map>

namespace Bake::Art {

class PropSet;

/// What part of a drawing to make, and how large.
struct RenderOptions {
    /// Pixels for each unit of the drawing.
    float scale = 1;
    /// Ids of the only elements to draw, in their places and under their ancestors' transforms; empty for all.
    std::vector<std::string> only;
    /// Ids of elements to leave out.
    std::vector<std::string> without;
    /// The pixels to make, after scaling; empty for all.
    Area window;
    /// For props that have no `data-grade` on themselves or an ancestor.
    Grade grade;
};

/// One sprite of a sheet. Sizes are in the sheet's units.
struct SheetSprite {
    std::string name;
    int width = 0;
    int height = 0;
    /// Left, top, right, bottom: the edges that keep their size when the sprite is sliced.
    std::array<float, 4> border{};
    /// As fractions, from the bottom left.
    std::array<float, 2> pivot{0.5F, 0.5F};
};

/// An SVG file: either one drawing, or a sheet, whose root has no size and whose every `<svg id>` or `<symbol id>`
/// child is a sprite. Three things are added to SVG:
///  - `<include href="other.svg"/>` makes everything in that file available to `#id` references; own ids win;
///  - `<use href="prop:candle" x y width height/>` draws a prop (the height defaults to the width);
///  - `data-grade="saturation red green blue"` grades the props on and below an element.
/// Faults, a reference to a missing id among them, are thrown with the file's name. Const calls are thread-safe.
class SvgDocument {
public:
    explicit SvgDocument(const std::filesystem::path& file);
    /// From text in memory. Includes are looked for beside `file`, which need not exist.
    SvgDocument(std::string_view text, const std::filesystem::path& file);

    /// This file and all that it includes.
    const std::vector<std::filesystem::path>& Files() const { return files; }
    pugi::xml_node Root() const { return documents.front()->document_element(); }
    /// The element with that id, or a null node.
    pugi::xml_node Find(const std::string& id) const;

    bool IsSheet() const { return Whole().width == 0; }
    /// The drawing as one sprite, named after its file.
    SheetSprite Whole() const;
    /// The sprites of a sheet, or else the whole drawing.
    std::vector<SheetSprite> Sprites() const;
    /// The element with that id as a sprite, whichever file it is in.
    SheetSprite Sprite(const std::string& id) const;

    Raster Render(const PropSet& props, const RenderOptions& options = {}) const;
    /// Draws one of `Sprites()`, or the `Sprite` with that id.
    Raster RenderSprite(const std::string& name, const PropSet& props, const RenderOptions& options = {}) const;

private:
    void Load(std::string_view text, const std::filesystem::path& file);
    pugi::xml_node Require(const std::string& id) const;
    Raster Draw(pugi::xml_node source, const PropSet& props, const RenderOptions& options) const;
    void AddDefinitions(pugi::xml_node drawing) const;

    std::vector<std::filesystem::path> files;
    std::vector<std::unique_ptr<pugi::xml_document>> documents;
    std::map<std::string, pugi::xml_node> elements;
    std::vector<pugi::xml_node> styles;
};

} // namespace Bake::Art
