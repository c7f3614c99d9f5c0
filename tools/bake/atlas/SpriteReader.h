#pragma once

#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/atlas/AtlasSprite.h"
#include "bake/pipeline/Import.h"

namespace Bake {

/// Collects the sprites that a YAML file describes (docs/art.md), and then draws them all at once.
class SpriteReader {
public:
    explicit SpriteReader(Import& import) : import(import) {}

    /// Every sprite of the sheet, or the one drawing, that `file` names.
    void AddSheet(const YAML::Node& file);
    /// One sprite: `entry` is the name of an SVG file, or a map with `svg` or `prop`.
    void Add(const std::string& name, const YAML::Node& entry);

    std::vector<AtlasSprite> Draw() const;

private:
    /// Everything that drawing one sprite takes, free of YAML, which threads cannot share.
    struct Order {
        std::string name;
        std::string where;
        /// Null for a prop.
        const Art::SvgDocument* document = nullptr;
        /// The sprite of the document, or the prop's name and size.
        Art::SheetSprite source;
        Art::RenderOptions options;
        float pixelsPerUnit = AtlasSprite::DefaultPixelsPerUnit;
        bool trim = false;
    };

    const Art::SvgDocument& Open(const YAML::Node& file);
    Art::SheetSprite Choose(const Art::SvgDocument& document, const std::string& name, const YAML::Node& entry) const;
    Order Begin(const std::string& name, const YAML::Node& entry);
    AtlasSprite Draw(const Order& order) const;

    Import& import;
    Art::PropSet props{Art::PropSet::InstalledFolder()};
    std::map<std::filesystem::path, Art::SvgDocument> documents;
    std::vector<Order> orders;
};

} // namespace Bake
