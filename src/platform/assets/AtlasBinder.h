#pragma once

#include "platform/async/Subject.h"
#include "platform/async/Task.h"

#include <map>
#include <string>
#include <unordered_map>

namespace Platform {

class Sprite;
class SpriteAtlas;

/// Ties the sprites of templates to their atlases late. A template holds only empty sprites; when they are needed the
/// binder asks for the atlas, and whoever answers loads it and decides how long it stays.
class AtlasBinder {
public:
    /// Call it with the loaded atlas. Dropping it uncalled gives the request up.
    using Bind = std::function<void(const SpriteAtlas&)>;

    /// With the atlas's key.
    const Subject<std::string, Bind>& Requested() const { return requested; }
    /// With the key of an atlas that has been bound.
    const Subject<std::string>& Registered() const { return registered; }

    /// Ends when the request has been answered or given up. Requests that overlap are one.
    Task<> Request(const std::string& atlas);
    /// Does nothing for a sprite that belongs to no atlas.
    void RequestFor(const Sprite& sprite);

    /// The one object for this atlas, loaded or not.
    std::shared_ptr<SpriteAtlas> Atlas(const std::string& name);
    /// The one object for this sprite, loaded or not.
    std::shared_ptr<Sprite> Declare(const std::string& atlas, const std::string& sprite);

private:
    std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
    std::unordered_map<const Sprite*, std::string> atlasOfSprite;
    std::map<std::string, Task<>> requests;
    Subject<std::string, Bind> requested;
    Subject<std::string> registered;
    Lifetime lifetime;
};

} // namespace Platform
