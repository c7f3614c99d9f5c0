/*
 * Turns the fields of a script's command into a set of optional requirements and tests them
 * against the running game. From fills only the members that the command names, Holds reads the
 * game's state through Sight and Progress, and Await runs frames until Holds agrees.
 */
#include "driver/Condition.h"

#include "driver/Look.h"
#include "driver/Progress.h"
#include "driver/Sight.h"

namespace Driver {

Condition Condition::From(const Json& command) {
    bool any = false;
    const auto read = [&]<class T>(const char* name, std::optional<T>& member) {
        if (command.contains(name)) {
            member = command.at(name).get<T>();
            any = true;
        }
    };
    Condition condition;
    read("scene", condition.scene);
    read("popup", condition.popup);
    read("button", condition.button);
    read("hand", condition.hand);
    read("episode", condition.episode);
    read("repairs", condition.repairs);
    // An empty condition would hold at once, since Holds passes over unset members.
    if (!any) {
        throw std::invalid_argument("There is no condition");
    }
    return condition;
}

bool Condition::Holds(GameSession& game) const {
    // Checks stop at the first that fails: with `scene` set, nothing after it is looked at while
    // the game is still loading.
    return (!scene || (World::Get().SceneName() == *scene && !Sight::IsLoading(game))) &&
           (!popup || Sight::TopPopup(game) == *popup) && (!button || Sight::FindButton(*button)) &&
           (!hand || std::ranges::any_of(Sight::Hands(), &Sight::Hand::taps) == *hand) &&
           (!episode || Progress::IsCompleted(game, episode->first, episode->second)) &&
           (!repairs || Progress::Repairs(game) >= *repairs) && (!custom || custom());
}

void Condition::Await(GameSession& game, double timeout) const {
    if (!game.RunUntil([&] { return Holds(game); }, timeout)) {
        throw std::runtime_error("The time ran out: " + Look(game).dump());
    }
}

} // namespace Driver
