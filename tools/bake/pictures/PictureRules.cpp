/*
 * Checks a picture in two passes and returns what is wrong as lines of text, without stopping at
 * the first fault. FaultsInLists needs just the parsed picture and the table of names: it looks
 * ids, props and secrets up in the picture's lists. FaultsInSight needs the painted figures too,
 * and judges where they are and how much of them shows. The helpers append to one Faults vector
 * through Report. Placements are compared by address, so the painting must hold pointers into the
 * very picture that is passed with it; with a copy, covered objects would go unnoticed.
 */
#include "bake/pictures/PictureRules.h"

#include "gameplay/camera/DifferenceArea.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Bake::Pictures {
namespace {

constexpr std::size_t LeastObjects = 40;
constexpr std::size_t LeastLevels = 4;
constexpr float LeastVisibleShare = 0.55F;
// A mode in this list is both allowed in a level and demanded by CheckVariety, so adding one makes
// pictures fail until they have a level of that mode.
constexpr std::array Modes = {"Hidden", "Difference", "FindAll"};

/// What the camera can show at every aspect from 4:3 to 2.5:1, in the room's pixels.
constexpr Art::Area Reach{500, 80, 1600, 1040};
/// Where the list, the pause button, the timer and the hint button are at one aspect or another.
constexpr std::array<Art::Area, 4> Interface = {
    {{500, 990, 1600, 130}, {500, 0, 160, 150}, {1830, 0, 270, 110}, {1885, 975, 215, 225}}};
/// What both copies of a difference level show from the start on every screen, as their cameras frame it.
constexpr Com::Pelvanto::Nyra::Gameplay::RoomArea Differences = Com::Pelvanto::Nyra::Gameplay::DifferenceArea;
constexpr Art::Area HalfView{Differences.x, Differences.y, Differences.width, Differences.height};

/// The first level of a list in the first story, whose tutorial points at one object by its id.
struct Lesson {
    int episode;
    std::vector<Level> Picture::* list;
    const char* mode;
    const char* firstId;
    const char* secretId;
};

// CheckLessons applies these to story 0 alone. The first entry asks that the first clue level of
// episode 0 be in mode Hidden, start with the object whose id is 4 and hide the secret whose id is
// 48. A null secret id asks nothing about the secret.
constexpr std::array<Lesson, 3> Lessons = {{{0, &Picture::clueLevels, "Hidden", "4", "48"},
                                            {0, &Picture::levels, "Hidden", "31", nullptr},
                                            {1, &Picture::clueLevels, "Difference", "15", nullptr}}};

template <class... Values>
void Report(Faults& faults, const std::string& where, fmt::format_string<Values...> message, Values&&... values) {
    // The message is formatted first and then passed on as an argument, so braces in a prop's name
    // are printed as they stand and not parsed again.
    faults.push_back(fmt::format("{}: error: {}", where, fmt::format(message, std::forward<Values>(values)...)));
}

bool Contains(Art::Area area, float x, float y) {
    return x >= area.x && x <= area.x + area.width && y >= area.y && y <= area.y + area.height;
}

// A figure's bounds are in painted pixels and the areas are in the room's, hence the division by
// PaintScale.
bool ContainsCentre(Art::Area area, const Figure& figure) {
    const Art::Area bounds = figure.Bounds();
    return Contains(area, (bounds.x + bounds.width / 2.F) / PaintScale, (bounds.y + bounds.height / 2.F) / PaintScale);
}

std::vector<Level> AllLevels(const Picture& picture) {
    std::vector<Level> all = picture.levels;
    all.insert(all.end(), picture.clueLevels.begin(), picture.clueLevels.end());
    return all;
}

void CheckIds(const Picture& picture, Faults& faults) {
    std::set<std::string> ids;
    for (const Placement* each : picture.Findables()) {
        if (!ids.insert(each->id).second) {
            Report(faults, each->source, "the id \"{}\" is used twice", each->id);
        }
        // The lookup is among the objects alone, as it is in ObjectNode, which turns `after` into
        // the condition of a node.
        if (!each->after.empty() && !FindProp(picture.objects, each->after)) {
            Report(faults, each->source, "there is no \"{}\" for it to come after", each->after);
        }
    }
}

/// Only the members of one set may share a drawing or a name.
void CheckNames(const Picture& picture, const NameTable& names, Faults& faults) {
    std::map<std::string, const Placement*> claims;
    for (const Placement* each : picture.Findables()) {
        const Placement* firstOfSet = FindProp(picture.sets, each->prop);
        const bool inSet = std::ranges::any_of(picture.sets, [&](const Placement& member) { return &member == each; });
        const NameTable::Name* name = names.Thing(each->name);
        if (!name || (inSet && !names.Set(each->prop))) {
            Report(faults, each->source, "the table of names lacks \"{}\"", each->name);
            continue;
        }
        // The members of a set share a prop, so one of them claims the answers for the rest. If
        // each did, the set would be reported as clashing with itself.
        if (inSet && each != firstOfSet) {
            continue;
        }
        std::set<std::string> answers(name->begin(), name->end());
        answers.insert(each->prop);
        // The search claims as it goes, and stops at the first answer that is taken. If "cup" is
        // claimed already and this thing answers to "cup" and "mug", emplace fails on "cup" and
        // "mug" stays unclaimed. Because `answers` is a set, a prop that equals one of its own
        // names does not clash with itself.
        const auto taken = std::ranges::find_if(
            answers, [&](const std::string& answer) { return !claims.emplace(answer, each).second; });
        if (taken != answers.end()) {
            Report(faults, each->source, "something else already answers to \"{}\"", *taken);
        }
    }
    for (const Placement& ornament : picture.decor) {
        if (claims.contains(ornament.prop)) {
            Report(faults, ornament.source, "decor must not look like the findable \"{}\"", ornament.prop);
        }
    }
}

void CheckLevel(const Picture& picture, const Level& level, Faults& faults) {
    if (std::ranges::count(Modes, level.mode) == 0) {
        Report(faults, level.source, "a mode is Hidden, Difference or FindAll");
    }
    if (level.find.empty() && !FindProp(picture.sets, level.set)) {
        Report(faults, level.source, "the level has nothing to find");
    }
    std::set<std::string> earlier;
    // `earlier` holds the targets already passed. If B comes after A, the list A, B is accepted,
    // while B, A is reported at B, when `earlier` is still empty. The insertion is the last step,
    // so an object cannot count as its own predecessor.
    for (const std::string& prop : level.find) {
        const Placement* target = FindProp(picture.objects, prop);
        if (!target) {
            Report(faults, level.source, "there is no object \"{}\"", prop);
        } else if (!target->after.empty() && !earlier.contains(target->after)) {
            Report(faults, level.source, R"("{}" must be listed after "{}")", prop, target->after);
        }
        if (!earlier.insert(prop).second) {
            Report(faults, level.source, "\"{}\" is listed twice", prop);
        }
    }
}

void CheckSecrets(const Picture& picture, Faults& faults) {
    for (const Level& level : picture.clueLevels) {
        if (!FindProp(picture.secrets, level.secret)) {
            Report(faults, level.source, "a clue level needs one of the picture's secrets");
        }
    }
    for (const Placement& secret : picture.secrets) {
        // Both lists of levels are counted together, so a secret used by a plain level and by a
        // clue level counts 2 and is reported, as is an unused one with 0.
        if (std::ranges::count(AllLevels(picture), secret.prop, &Level::secret) != 1) {
            Report(faults, secret.source, "a secret belongs in exactly one level");
        }
    }
}

void CheckVariety(const Picture& picture, Faults& faults) {
    if (picture.objects.size() < LeastObjects) {
        Report(faults, picture.source, "a picture needs {} objects or more", LeastObjects);
    }
    // Clue levels are left out. Plain levels in the modes Hidden, Hidden, Difference and FindAll
    // pass; four without a FindAll among them do not, whatever the clue levels hold.
    const auto played = [&](const char* mode) { return std::ranges::count(picture.levels, mode, &Level::mode) > 0; };
    if (picture.levels.size() < LeastLevels || !std::ranges::all_of(Modes, played)) {
        Report(faults, picture.source, "an episode needs {} levels or more, in all three modes", LeastLevels);
    }
}

bool HasId(const Placement* placement, const char* id) {
    return placement != nullptr && placement->id == id;
}

// The order of the tests matters: `find` must be known to have an entry before front() is called.
// HasId takes a null placement as a mismatch, so a target that is not among the objects simply
// fails the lesson.
bool Teaches(const Picture& picture, const Level& level, const Lesson& lesson) {
    return level.mode == lesson.mode && !level.find.empty() &&
           HasId(FindProp(picture.objects, level.find.front()), lesson.firstId) &&
           (lesson.secretId == nullptr || HasId(FindProp(picture.secrets, level.secret), lesson.secretId));
}

void CheckLessons(const Picture& picture, Faults& faults) {
    for (const Lesson& lesson : Lessons) {
        const std::vector<Level>& levels = picture.*lesson.list;
        if (picture.story != 0 || picture.episode != lesson.episode) {
            continue;
        }
        if (levels.empty() || !Teaches(picture, levels.front(), lesson)) {
            Report(faults, levels.empty() ? picture.source : levels.front().source,
                   "the tutorial needs a {} level that asks first for object \"{}\"{}", lesson.mode, lesson.firstId,
                   lesson.secretId ? fmt::format(" and hides secret \"{}\"", lesson.secretId) : "");
        }
    }
}

// Two opposite corners inside Reach put the whole figure inside it, but the interface is tested
// against the centre alone, so an edge may lie under a button. A figure of 80 by 80 room pixels at
// (520, 100) is within Reach, yet its centre (560, 140) falls in the area from 500 to 660 by 0 to
// 150, so it is refused.
bool IsWithinReach(const Figure& figure) {
    const Art::Area bounds = figure.Bounds();
    const auto coversCentre = [&](Art::Area area) { return ContainsCentre(area, figure); };
    return Contains(Reach, bounds.x / PaintScale, bounds.y / PaintScale) &&
           Contains(Reach, (bounds.x + bounds.width) / PaintScale, (bounds.y + bounds.height) / PaintScale) &&
           std::ranges::none_of(Interface, coversCentre);
}

bool IsADifference(const Picture& picture, const Placement& object) {
    return std::ranges::any_of(AllLevels(picture), [&](const Level& level) {
        return level.mode == "Difference" &&
               (level.secret == object.prop || std::ranges::count(level.find, object.prop) > 0);
    });
}

} // namespace

Faults FaultsInLists(const Picture& picture, const NameTable& names) {
    Faults faults;
    CheckIds(picture, faults);
    CheckNames(picture, names, faults);
    for (const Level& level : AllLevels(picture)) {
        CheckLevel(picture, level, faults);
    }
    CheckSecrets(picture, faults);
    CheckVariety(picture, faults);
    CheckLessons(picture, faults);
    return faults;
}

Faults FaultsInSight(const Picture& picture, const Painting& painting) {
    // Levels that show the same placements in the same order share one staging, so the visible
    // shares are worked out once for them.
    std::set<std::vector<const Placement*>> stagings;
    for (const Level& level : AllLevels(picture)) {
        stagings.insert(picture.ShownIn(level));
    }
    Faults faults;
    for (const Figure& figure : painting.Figures()) {
        const Placement& object = *figure.placement;
        const auto hides = [&](const std::vector<const Placement*>& shown) {
            // Stagings without the object are passed over by the first test. One bad staging is
            // enough: with shares of 0.6 and 0.5 the object is reported, because 0.5 is below
            // 0.55.
            return std::ranges::count(shown, &object) > 0 && painting.VisibleShare(figure, shown) < LeastVisibleShare;
        };
        // A figure gets one fault at most, so uncovering it can bring up a fault about its place
        // in the next run.
        if (std::ranges::any_of(stagings, hides)) {
            Report(faults, object.source, "too much of the {} is covered", object.prop);
        } else if (!IsWithinReach(figure)) {
            Report(faults, object.source, "the {} is off the screen or under the interface", object.prop);
        } else if (IsADifference(picture, object) && !ContainsCentre(HalfView, figure)) {
            Report(faults, object.source, "the {} is too far from the middle to be a difference", object.prop);
        }
    }
    return faults;
}

} // namespace Bake::Pictures
