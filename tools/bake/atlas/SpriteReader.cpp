/*
 * Turns YAML entries into sprites in two phases. AddSheet and Add resolve files and settings one
 * after another and queue an order for each sprite; Draw then renders the orders in parallel,
 * without touching YAML, and returns the sprites in the order they were queued. Orders point into
 * `documents`, which works because a std::map leaves its elements in place as it grows.
 */
#include "bake/atlas/SpriteReader.h"

#include "platform/async/Parallel.h"

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int DefaultPropSize = 256;

template <typename T>
void ReadIfGiven(const YAML::Node& map, const char* key, T& value) {
    // Looking up a key in a scalar throws, so the map check lets a bare file name pass as an entry
    // without settings.
    if (map.IsMap() && map[key]) {
        value = map[key].as<T>();
    }
}

// Takes the crop from design pixels to pixels of the picture, rounding each number: 10.3 at scale
// 2 becomes 21.
Art::Area Window(const std::array<float, 4>& crop, float scale) {
    const auto pixels = [&](int index) { return static_cast<int>(std::lround(crop[index] * scale)); };
    return {pixels(0), pixels(1), pixels(2), pixels(3)};
}

} // namespace

void SpriteReader::AddSheet(const YAML::Node& file) {
    const Art::SvgDocument& document = Open(file);
    for (const Art::SheetSprite& sprite : document.Sprites()) {
        Order order = Begin(sprite.name, file);
        order.document = &document;
        order.source = sprite;
        orders.push_back(std::move(order));
    }
}

void SpriteReader::Add(const std::string& name, const YAML::Node& entry) {
    Order order = Begin(name, entry);
    // A scalar entry is itself the file name, and testing for it first keeps the key lookups away
    // from it.
    if (entry.IsScalar() || entry["svg"]) {
        order.document = &Open(entry.IsScalar() ? entry : entry["svg"]);
        order.source = Choose(*order.document, name, entry);
    } else if (entry["prop"]) {
        order.source = {.name = entry["prop"].as<std::string>(), .width = entry["size"].as<int>(DefaultPropSize)};
    } else {
        import.Fail(entry, fmt::format("the sprite \"{}\" needs `svg` or `prop`", name));
    }

    std::array<float, 4> crop{};
    ReadIfGiven(entry, "crop", crop);
    order.options.window = Window(crop, order.options.scale);
    ReadIfGiven(entry, "only", order.options.only);
    ReadIfGiven(entry, "without", order.options.without);
    // Border and pivot overwrite what the sheet gave, so they must be read after the source is
    // chosen.
    ReadIfGiven(entry, "border", order.source.border);
    ReadIfGiven(entry, "pivot", order.source.pivot);
    orders.push_back(std::move(order));
}

std::vector<AtlasSprite> SpriteReader::Draw() const {
    std::vector<AtlasSprite> sprites(orders.size());
    Platform::ForEachInParallel(orders.size(), [&](std::size_t index) {
        try {
            sprites[index] = Draw(orders[index]);
        } catch (const std::runtime_error& error) {
            // The place was noted as text by Begin, so a thread can name it without going back to
            // the YAML.
            throw SourceError(orders[index].where, error.what());
        }
    });
    return sprites;
}

const Art::SvgDocument& SpriteReader::Open(const YAML::Node& file) {
    const auto path = import.DependOn(file.as<std::string>());
    try {
        // The document is built only the first time its path is seen; later entries for the same
        // file share it.
        const Art::SvgDocument& document = documents.try_emplace(path, path).first->second;
        for (const auto& included : document.Files()) {
            import.DependOn(included);
        }
        return document;
    } catch (const std::runtime_error& error) {
        import.Fail(file, error.what());
    }
}

Art::SheetSprite SpriteReader::Choose(const Art::SvgDocument& document, const std::string& name,
                                      const YAML::Node& entry) const {
    std::string id = name;
    ReadIfGiven(entry, "sprite", id);
    for (const Art::SheetSprite& sprite : document.Sprites()) {
        // A document that is not a sheet gives its first sprite, whatever the name asked for.
        if (!document.IsSheet() || sprite.name == id) {
            return sprite;
        }
    }
    import.Fail(entry, fmt::format("the sheet has no sprite \"{}\"", id));
}

/// Reads the settings that the file gives for all of its sprites and an entry may give for itself.
SpriteReader::Order SpriteReader::Begin(const std::string& name, const YAML::Node& entry) {
    Order order{.name = name, .where = import.Where(entry)};
    std::string grade = "1 1 1 1";
    // The entry comes second so that it wins: with scale 2 for the file and 3 for the entry, the
    // order gets 3. Sheet sprites pass the scalar file name as their entry, and so take the file's
    // settings alone.
    for (const YAML::Node& settings : {import.Yaml(), entry}) {
        ReadIfGiven(settings, "scale", order.options.scale);
        ReadIfGiven(settings, "pixelsPerUnit", order.pixelsPerUnit);
        ReadIfGiven(settings, "trim", order.trim);
        ReadIfGiven(settings, "grade", grade);
    }
    order.options.grade = Art::Grade::Parse(grade);
    return order;
}

AtlasSprite SpriteReader::Draw(const Order& order) const {
    const float scale = order.options.scale;
    // The picture is drawn `scale` times as large as the design and the density records that, so a
    // prop of size 256 at scale 2 is drawn 512 wide and still counts as 256 design pixels.
    AtlasSprite sprite{order.name, {}, order.source.border, order.source.pivot, order.pixelsPerUnit, scale};
    sprite.picture = order.document
                         ? order.document->RenderSprite(order.source.name, props, order.options)
                         : props.Get(order.source.name, static_cast<int>(std::lround(order.source.width * scale)),
                                     order.options.grade);
    if (order.trim) {
        sprite.Trim();
    }
    return sprite;
}

} // namespace Bake
