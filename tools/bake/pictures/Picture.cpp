/*
 * Works out what a parsed picture means for its levels: which placements are targets, decoys or
 * simply shown, and which tags and LevelInfo go to the game. Levels ask for props while the game
 * is given ids, so the lookups here lead from one to the other through the placements. The
 * pointers handed out lead into the picture's own lists and are good only while those lists stay
 * unchanged.
 */
#include "bake/pictures/Picture.h"

#include "bake/pipeline/SourceError.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake::Pictures {
namespace {

const Placement& Require(const std::vector<Placement>& placements, const std::string& prop, const Level& level) {
    if (const Placement* found = FindProp(placements, prop)) {
        return *found;
    }
    throw SourceError(level.source, fmt::format("the picture has no \"{}\" for this level to ask for", prop));
}

// Props in `find` are looked up among the objects alone, and the first match is taken; a set
// contributes all its members. A prop that is not there throws an error with the level's line.
std::vector<const Placement*> TargetsOf(const Picture& picture, const Level& level) {
    std::vector<const Placement*> targets;
    targets.reserve(level.find.size());
    for (const std::string& prop : level.find) {
        targets.push_back(&Require(picture.objects, prop, level));
    }
    for (const Placement& member : picture.sets) {
        if (member.prop == level.set) {
            targets.push_back(&member);
        }
    }
    return targets;
}

} // namespace

std::string Picture::Key() const {
    return fmt::format("Story_{}_Episode_{}", story, episode);
}

std::string Picture::TagOf(const Placement& object) const {
    return fmt::format("{}_Object_{}", Key(), object.id);
}

std::string Picture::TagOfSet(const std::string& prop) const {
    return fmt::format("{}_Set_{}", Key(), prop);
}

std::vector<const Placement*> Picture::Findables() const {
    std::vector<const Placement*> all;
    for (const auto* group : {&objects, &secrets, &sets}) {
        for (const Placement& placement : *group) {
            all.push_back(&placement);
        }
    }
    return all;
}

// Objects stay in every level; the rest stay when their prop is the level's set or secret. A
// default Level has neither, which leaves the objects.
std::vector<const Placement*> Picture::ShownIn(const Level& level) const {
    std::vector<const Placement*> shown = Findables();
    std::erase_if(shown, [&](const Placement* each) {
        return !FindProp(objects, each->prop) && each->prop != level.set && each->prop != level.secret;
    });
    return shown;
}

const Placement* FindProp(const std::vector<Placement>& placements, const std::string& prop) {
    const auto found = std::ranges::find(placements, prop, &Placement::prop);
    return found == placements.end() ? nullptr : &*found;
}

Platform::Json LevelInfoOf(const Picture& picture, const Level& level) {
    float seconds = 0;
    std::vector<std::string> targets;
    for (const Placement* target : TargetsOf(picture, level)) {
        targets.push_back(target->id);
        seconds += target->Seconds();
    }
    std::vector<std::string> secrets;
    if (!level.secret.empty()) {
        const Placement& secret = Require(picture.secrets, level.secret, level);
        secrets.push_back(secret.id);
        seconds += secret.Seconds();
    }
    std::vector<std::string> decoys;
    for (const Placement& object : picture.objects) {
        // Compared by id, not by prop: if two candles have different ids, a level that asks for
        // "candle" targets the first, and the second becomes a decoy.
        if (std::ranges::count(targets, object.id) == 0) {
            decoys.push_back(object.id);
        }
    }

    Platform::Json info = {{"GameType", level.mode},
                           {"Time", seconds},
                           {"TargetObjects", targets},
                           {"ConfusionObjects", decoys},
                           {"SecretObjects", secrets}};
    if (!level.set.empty()) {
        info["CustomData"] = picture.TagOfSet(level.set);
    }
    return info;
}

} // namespace Bake::Pictures
