/*
 * Turns a painted picture into the JSON tree of a level's template. TemplateOf puts the room
 * first, then walks the figures once, adding a node from ObjectNode and a name to the holder's
 * list, so both follow the order of Figures(). Nodes, sprites, that list and the conditions are
 * tied together by the string from NameOf, so they have to change together.
 */
#include "bake/pictures/PictureTemplate.h"

namespace Bake::Pictures {
namespace {

using Platform::Json;

/// Far enough back for everything else in a level to be drawn over the picture.
constexpr int RoomSortingOrder = -1000;
// PaintScale cancels out, so a unit is 100 room pixels at whatever scale the picture is painted.
constexpr float WidthInUnits = PictureWidth * PaintScale / PaintedPixelsPerUnit;
constexpr float HeightInUnits = PictureHeight * PaintScale / PaintedPixelsPerUnit;

std::string NameOf(const Placement& placement) {
    return "Object_" + placement.id;
}

Json SpriteNode(const Picture& picture, const std::string& name, int sortingOrder) {
    return {{"name", name},
            {"SpriteRenderer", {{"sprite", picture.Key() + "/" + name}, {"sortingOrder", sortingOrder}}}};
}

Json ObjectNode(const Picture& picture, const Figure& figure, int sortingOrder) {
    const Placement& object = *figure.placement;
    const Art::Area bounds = figure.Bounds();
    Json node = SpriteNode(picture, NameOf(object), sortingOrder);
    // The origin moves from the top left to the middle and y turns upwards: a centre 100 room
    // pixels right of the middle and 100 below it becomes (1, -1).
    node["at"] = {(bounds.x + bounds.width / 2.0F) / PaintedPixelsPerUnit - WidthInUnits / 2,
                  HeightInUnits / 2 - (bounds.y + bounds.height / 2.0F) / PaintedPixelsPerUnit};
    node["Collider"]["size"] = {bounds.width / PaintedPixelsPerUnit, bounds.height / PaintedPixelsPerUnit};

    Json view = {{"id", object.id}, {"point", object.Points()}, {"time", object.Seconds()}};
    const Placement* condition = FindProp(picture.objects, object.after);
    if (condition) {
        view["condition"] = NameOf(*condition);
    }
    node[condition ? "ConditionalHiddenObjectView" : "HiddenObjectView"] = view;
    return node;
}

} // namespace

std::string NameOf(const Figure& figure) {
    return NameOf(*figure.placement);
}

Json TemplateOf(const Picture& picture, const Painting& painting) {
    int sortingOrder = RoomSortingOrder;
    Json children = Json::array({SpriteNode(picture, RoomSprite, sortingOrder)});
    Json objects = Json::array();
    for (const Figure& figure : painting.Figures()) {
        // The order is raised before use, so the room keeps -1000, the first figure gets -999 and
        // later figures are drawn over earlier ones.
        children.push_back(ObjectNode(picture, figure, ++sortingOrder));
        objects.push_back(NameOf(figure));
    }
    return {{"name", picture.Key()},
            {"EpisodeHolder", {{"hiddenObjectList", objects}}},
            {"CameraBounds", {{"size", {WidthInUnits, HeightInUnits}}}},
            {"children", children}};
}

} // namespace Bake::Pictures
