#pragma once

#include "bake/pictures/Picture.h"

namespace Bake {

/// Joins an episode's script with the levels of its picture. Faults are thrown as a SourceError.
class EpisodeReader {
public:
    using Json = Platform::Json;

    /// Both must outlive the reader.
    EpisodeReader(const Json& script, const Pictures::Picture& picture);

    /// The game's EpisodeData.
    Json Definition() const;
    /// The tags of the title and the description, with their texts.
    Json Texts() const;

private:
    Json StoryLevels() const;
    Json Level(const Json& entry, const Pictures::Level& level, int id) const;
    Json MiniGame(const Json& entry, int index) const;
    int MiniGameId(int index) const;

    const Json& script;
    const Pictures::Picture& picture;
};

} // namespace Bake
