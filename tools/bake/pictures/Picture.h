#pragma once

#include "bake/pictures/Level.h"
#include "bake/pictures/Placement.h"
#include "platform/storage/Json.h"

#include <filesystem>

namespace Bake::Pictures {

inline constexpr int PictureWidth = 2600;
inline constexpr int PictureHeight = 1200;

/// An episode's picture as its author wrote it: a room, what lies in it and what each level asks for.
struct Picture {
    int story = 0;
    int episode = 0;
    std::filesystem::path room;
    /// How much of their colour the prop set's drawings keep.
    float saturation = 1;
    /// The centre of the part that the thumbnail shows.
    int thumbnailX = PictureWidth / 2;
    int thumbnailY = PictureHeight / 2;
    /// Shown in every level, as targets or decoys.
    std::vector<Placement> objects;
    /// Each is shown only in its own clue level.
    std::vector<Placement> secrets;
    /// The members of all sets; a set is shown only in the levels that ask for it.
    std::vector<Placement> sets;
    /// Painted into the room for good.
    std::vector<Placement> decor;
    std::vector<Level> levels;
    std::vector<Level> clueLevels;
    std::string source;

    /// The key of its template and of its atlas, such as "Story_0_Episode_2".
    std::string Key() const;
    /// The text tag of an object's name, which also names a secret object's clue image.
    std::string TagOf(const Placement& object) const;
    /// The text tag that names a whole set.
    std::string TagOfSet(const std::string& prop) const;
    /// Objects, secrets and members of sets.
    std::vector<const Placement*> Findables() const;
    /// The findables that are in the room while `level` is played.
    std::vector<const Placement*> ShownIn(const Level& level) const;
};

/// The first placement of `prop`, or null.
const Placement* FindProp(const std::vector<Placement>& placements, const std::string& prop);

/// Reads an X.picture.yaml; throws a SourceError at the first line that it cannot understand.
Picture ReadPicture(const std::filesystem::path& file);
Picture ParsePicture(const std::string& text, const std::filesystem::path& file);

/// The level as the game's LevelInfo. Every object that it does not ask for is a decoy.
Platform::Json LevelInfoOf(const Picture& picture, const Level& level);

} // namespace Bake::Pictures
