/*
 * Loads an SVG file and its includes into one index of ids, and renders the whole or single
 * elements of it. The constructor fills the documents, ids and styles; later calls just read them.
 * Rendering works on a copy, which is pruned, made a root, given the definitions it refers to and
 * stripped of prop links before its text goes to Rasterise. That order matters: Prune would remove
 * definitions added earlier, and copied definitions may hold props and uses of their own.
 */
#include "bake/art/SvgDocument.h"

#include "bake/art/PropSet.h"
#include "bake/art/Rasterise.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Bake::Art {
namespace {

using pugi::xml_node;

constexpr std::string_view PropScheme = "prop:";

bool Is(xml_node node, std::string_view name) {
    return node.name() == name;
}

std::string IdOf(xml_node node) {
    return node.attribute("id").value();
}

// Plain href wins over the older xlink:href. With neither, the result is a null attribute whose
// value reads as empty text, so callers can test the text without checking first.
pugi::xml_attribute LinkOf(xml_node node) {
    return node.attribute("href") ? node.attribute("href") : node.attribute("xlink:href");
}

// Looks before appending, since pugixml would otherwise add a second attribute of the same name.
pugi::xml_attribute Ensure(xml_node node, const char* attribute) {
    return node.attribute(attribute) ? node.attribute(attribute) : node.append_attribute(attribute);
}

/// The element and all those below it, in document order.
std::vector<xml_node> Subtree(xml_node root) {
    // The list is complete before it is returned, so callers can rename nodes and add children
    // while going through it.
    std::vector<xml_node> nodes;
    for (const auto& found : root.select_nodes("descendant-or-self::*")) {
        nodes.push_back(found.node());
    }
    return nodes;
}

std::string ReadText(const std::filesystem::path& file) {
    const std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return (std::ostringstream() << in.rdbuf()).str();
}

template <std::size_t Count>
void ReadNumbers(pugi::xml_attribute attribute, std::array<float, Count>& numbers) {
    std::istringstream in(attribute.value());
    for (float& number : numbers) {
        // A missing attribute leaves the defaults in place, whereas one with too few numbers
        // throws. The numbers are parted by white space.
        if (attribute && !(in >> number)) {
            throw std::runtime_error(fmt::format("{}=\"{}\" needs {} numbers", attribute.name(), in.str(), Count));
        }
    }
}

SheetSprite Measure(xml_node node, std::string name) {
    std::array<float, 4> viewBox{};
    ReadNumbers(node.attribute("viewBox"), viewBox);
    // Missing sizes come from the view box: "0 0 64 32" without width and height measures 64 by
    // 32. With neither the size is 0, which is how IsSheet recognises a sheet.
    SheetSprite sprite{std::move(name), node.attribute("width").as_int(static_cast<int>(viewBox[2])),
                       node.attribute("height").as_int(static_cast<int>(viewBox[3]))};
    ReadNumbers(node.attribute("data-border"), sprite.border);
    ReadNumbers(node.attribute("data-pivot"), sprite.pivot);
    return sprite;
}

// Collects the id in each url(#...): "fill:url(#a);mask:url(#b)" adds a and b.
void AddUrls(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view Opening = "url(#";
    for (auto at = text.find(Opening); at != std::string_view::npos; at = text.find(Opening, at)) {
        at += Opening.size();
        ids.emplace_back(text.substr(at, text.find(')', at) - at));
    }
}

void AddReferences(xml_node node, std::vector<std::string>& ids) {
    if (const std::string_view link = LinkOf(node).value(); link.starts_with('#')) {
        ids.emplace_back(link.substr(1));
    }
    for (const auto attribute : node.attributes()) {
        AddUrls(attribute.value(), ids);
    }
    // The element's own text counts as well, because the CSS in a style element can refer to
    // gradients or masks.
    AddUrls(node.child_value(), ids);
}

/// Drops what is not to be drawn below `parent`, definitions included. Tells whether anything is left.
bool Prune(xml_node parent, const RenderOptions& options, bool wanted) {
    const auto listed = [](const std::vector<std::string>& ids, xml_node node) {
        return std::ranges::find(ids, IdOf(node)) != ids.end();
    };
    // Goes through a copy of the child list, as removing a child would upset iteration over the
    // parent.
    for (const xml_node child : std::vector<xml_node>(parent.begin(), parent.end())) {
        const bool drawn = !Is(child, "defs") && !Is(child, "symbol") && !Is(child, "include") && !Is(child, "style") &&
                           !listed(options.without, child);
        // Being wanted is passed down, so all below a listed element stays unless excluded. With
        // only "flame" listed, a group holding flame and wax loses the wax but survives around the
        // flame, and its transform still applies.
        if (!drawn || !Prune(child, options, wanted || listed(options.only, child))) {
            parent.remove_child(child);
        }
    }
    return wanted || !parent.first_child().empty();
}

// The nearest grade wins, starting with the node itself; grades on different levels are not
// combined.
Grade GradeOf(xml_node node, const Grade& fallback) {
    for (; node; node = node.parent()) {
        if (const auto grade = node.attribute("data-grade")) {
            return Grade::Parse(grade.value());
        }
    }
    return fallback;
}

void EmbedProps(xml_node drawing, const PropSet& props, float pixelsPerUnit, const Grade& grade) {
    for (xml_node node : Subtree(drawing)) {
        const std::string link = LinkOf(node).value();
        if (!link.starts_with(PropScheme)) {
            continue;
        }
        const float width = node.attribute("width").as_float();
        if (width <= 0) {
            throw std::runtime_error(link + " needs a width");
        }
        const float height = node.attribute("height").as_float(width);
        // The prop is asked for by its longer side in pixels: 20 by 30 units at 2 pixels per unit
        // gives 60.
        const int size = static_cast<int>(std::max(width, height) * pixelsPerUnit);
        // The element becomes an image in place, keeping its position and transform, and its link
        // is replaced by the address that the prop set returns.
        node.set_name("image");
        Ensure(node, "height") = height;
        LinkOf(node) = props.Address(link.substr(PropScheme.size()), size, GradeOf(node, grade)).c_str();
    }
}

/// In a symbol without a view box, percentages should be shares of the size that the use gives it. The rasteriser
/// takes them from the nearest view box instead, so each such use is given one.
void GiveViewports(xml_node drawing, const SvgDocument& document) {
    for (xml_node node : Subtree(drawing)) {
        const std::string link = LinkOf(node).value();
        // Looks the target up in the loaded files. If there is none, the null node has an empty
        // name and fails the symbol test below.
        const xml_node target = Is(node, "use") && link.starts_with('#') ? document.Find(link.substr(1)) : xml_node();
        const std::string size =
            fmt::format("{} {}", node.attribute("width").value(), node.attribute("height").value());
        // Skips symbols that have a view box and uses that lack a size. Percentages are skipped
        // too, because a view box takes plain numbers.
        if (!Is(target, "symbol") || !target.attribute("viewBox").empty() || !node.attribute("width") ||
            !node.attribute("height") || size.contains('%')) {
            continue;
        }
        // A use of #a with x 5, width 40 and height 20 becomes a group around an svg at 5, 0 with
        // view box "0 0 40 20", which holds a bare use of #a. The group keeps the old element's
        // transform and styling.
        node.set_name("g");
        xml_node viewport = node.append_child("svg");
        for (const char* name : {"x", "y", "width", "height"}) {
            viewport.append_attribute(name) = node.attribute(name).as_string("0");
        }
        viewport.append_attribute("viewBox") = ("0 0 " + size).c_str();
        viewport.append_attribute("overflow") = "visible";
        viewport.append_child("use").append_attribute("href") = link.c_str();
    }
}

/// Makes `drawing`, which may be the copy of a sprite, the root of a file that scales as a whole.
void MakeRoot(xml_node drawing, const SheetSprite& size) {
    drawing.set_name("svg");
    // A copied element brings just its own attributes, so namespaces declared on the old root have
    // to be declared again.
    Ensure(drawing, "xmlns") = "http://www.w3.org/2000/svg";
    Ensure(drawing, "xmlns:xlink") = "http://www.w3.org/1999/xlink";
    // Without a view box a larger output would only enlarge the canvas. One of the drawing's own
    // size, such as "0 0 64 32", makes the content grow with it.
    if (!drawing.attribute("viewBox")) {
        Ensure(drawing, "viewBox") = fmt::format("0 0 {} {}", size.width, size.height).c_str();
    }
    Ensure(drawing, "width") = size.width;
    Ensure(drawing, "height") = size.height;
}

} // namespace

SvgDocument::SvgDocument(const std::filesystem::path& file) : SvgDocument(ReadText(file), file) {}

SvgDocument::SvgDocument(std::string_view text, const std::filesystem::path& file) {
    Load(text, file.lexically_normal());
}

void SvgDocument::Load(std::string_view text, const std::filesystem::path& file) {
    const auto fail = [&](std::ptrdiff_t offset, std::string_view message) {
        const auto line = std::ranges::count(text.substr(0, offset), '\n') + 1;
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message));
    };
    // Recorded before any include is read, so files that include each other are each loaded once
    // and the recursion ends. The first entry stays the main file, which Root and the error
    // messages rely on.
    files.push_back(file);
    // Each document sits behind its own pointer and so keeps its address when the list grows; the
    // stored node handles point into it.
    auto& document = *documents.emplace_back(std::make_unique<pugi::xml_document>());
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        fail(parsed.offset, parsed.description());
    }

    std::set<std::string> ids;
    std::vector<std::filesystem::path> includes;
    for (const xml_node node : Subtree(document.document_element())) {
        if (const std::string id = IdOf(node); !id.empty()) {
            if (!ids.insert(id).second) {
                fail(node.offset_debug(), fmt::format("the id \"{}\" is used twice", id));
            }
            // Does not replace an id that is already there. As a file is indexed in full before
            // its includes are loaded, its own ids win.
            elements.emplace(id, node);
        }
        if (Is(node, "style")) {
            styles.insert(styles.begin(), node);
        } else if (Is(node, "include")) {
            // Resolved against the folder of the including file and normalised, so that one file
            // reached by two spellings is recognised as the same.
            includes.push_back((file.parent_path() / LinkOf(node).value()).lexically_normal());
        }
    }
    for (const auto& included : includes) {
        if (std::ranges::find(files, included) == files.end()) {
            Load(ReadText(included), included);
        }
    }
}

xml_node SvgDocument::Find(const std::string& id) const {
    const auto found = elements.find(id);
    return found == elements.end() ? xml_node() : found->second;
}

xml_node SvgDocument::Require(const std::string& id) const {
    if (const xml_node node = Find(id)) {
        return node;
    }
    // Names the main file, even when the reference to the id stands in an included one.
    throw std::runtime_error(fmt::format("{}: nothing has the id \"{}\"", files.front().string(), id));
}

SheetSprite SvgDocument::Whole() const {
    return Measure(Root(), files.front().stem().string());
}

std::vector<SheetSprite> SvgDocument::Sprites() const {
    if (!IsSheet()) {
        return {Whole()};
    }
    std::vector<SheetSprite> sprites;
    // Looks at direct children alone; deeper elements and those without an id are not listed as
    // sprites.
    for (const xml_node child : Root()) {
        if ((Is(child, "svg") || Is(child, "symbol")) && !child.attribute("id").empty()) {
            sprites.push_back(Measure(child, IdOf(child)));
        }
    }
    return sprites;
}

SheetSprite SvgDocument::Sprite(const std::string& id) const {
    return Measure(Require(id), id);
}

Raster SvgDocument::Render(const PropSet& props, const RenderOptions& options) const {
    return Draw(Root(), props, options);
}

Raster SvgDocument::RenderSprite(const std::string& name, const PropSet& props, const RenderOptions& options) const {
    // A whole drawing is named after its file, which need not be an id in it, so that name leads
    // to the root. Other names must be ids.
    return Draw(!IsSheet() && name == Whole().name ? Root() : Require(name), props, options);
}

Raster SvgDocument::Draw(xml_node source, const PropSet& props, const RenderOptions& options) const {
    // Checks the listed ids up front, so that a misspelt one throws instead of quietly changing
    // the picture.
    for (const auto* ids : {&options.only, &options.without}) {
        std::ranges::for_each(*ids, [this](const std::string& id) { Require(id); });
    }
    const SheetSprite size = Measure(source, IdOf(source));
    pugi::xml_document copy;
    const xml_node drawing = copy.append_copy(source);
    // With no ids listed in only, everything counts as wanted from the start.
    Prune(drawing, options, options.only.empty());
    MakeRoot(drawing, size);
    AddDefinitions(drawing);
    GiveViewports(drawing, *this);

    try {
        // Checked inside the try block so that the message, like those from props and the
        // rasteriser, gains the file and element name.
        if (size.width <= 0 || size.height <= 0) {
            throw std::runtime_error("a drawing needs a width and a height");
        }
        std::array<float, 4> viewBox{};
        ReadNumbers(drawing.attribute("viewBox"), viewBox);
        const auto scaled = [&](int length) {
            // Rounds, but keeps at least one pixel: length 3 at scale 0.1 would otherwise become
            // 0.
            return std::max(1, static_cast<int>(std::lround(length * options.scale)));
        };
        // Props are sized in view box units: 64 wide at scale 2 makes 128 pixels, and over a view
        // box 32 wide that is 4 pixels per unit. The fallback grade is looked up from the source,
        // because the copy has lost its ancestors.
        EmbedProps(drawing, props, scaled(size.width) / viewBox[2], GradeOf(source, options.grade));
        std::ostringstream text;
        // Raw format adds no line breaks or indentation, which could show up as spaces in text
        // elements.
        copy.save(text, "", pugi::format_raw);
        return Rasterise(text.view(), scaled(size.width), scaled(size.height), options.window);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}#{}: {}", files.front().string(), size.name, error.what()));
    }
}

/// Copies in just the definitions that the drawing needs, so that a large library costs nothing.
void SvgDocument::AddDefinitions(xml_node drawing) const {
    xml_node definitions = drawing.append_child("defs");
    // Styles are copied whole, without working out which rules apply. They must be in place before
    // the first scan, which then finds the references in them too.
    for (const xml_node style : styles) {
        definitions.append_copy(style);
    }

    std::set<std::string> present;
    std::vector<std::string> needed;
    const auto scan = [&](xml_node root) {
        for (const xml_node node : Subtree(root)) {
            // Counts ids nested in copied elements as present, so these are not copied a second
            // time.
            present.insert(IdOf(node));
            AddReferences(node, needed);
        }
    };
    scan(drawing);
    // Each copied definition is scanned in turn: a use of #a whose fill is url(#g) brings in a,
    // then g. The set of present ids also ends circular references.
    while (!needed.empty()) {
        const std::string id = std::move(needed.back());
        needed.pop_back();
        if (!present.contains(id)) {
            // Require searches the loaded files, not the pruned copy, so definitions that Prune
            // removed come back when something refers to them.
            scan(definitions.append_copy(Require(id)));
        }
    }
}

} // namespace Bake::Art
