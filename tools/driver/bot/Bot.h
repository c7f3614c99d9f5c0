#pragma once

#include "driver/Condition.h"

/// Tells the bot how to play a screen: `name` is the key of a popup or the name of a scene, and `tactic` a
/// `void(Bot&)` that makes one move there, or none when it is better to wait. Write it in the namespace Driver.
#define NYRA_TACTIC(name, tactic) [[maybe_unused]] static const bool registered##name = Bot::AddTactic(#name, tactic);

namespace Driver {

/// Plays the game as a player could: it looks, taps, drags, pinches and waits, and never changes the game's state
/// itself. For the top popup, or else the scene, it asks that screen's tactic; a popup without one is dismissed.
class Bot {
public:
    using Tactic = void (*)(Bot&);

    static bool AddTactic(std::string_view screen, Tactic tactic);

    /// Plays until `goal` holds. Throws, with what it sees, when the time runs out or it gets no further.
    static void Play(GameSession& game, const Condition& goal, double timeout = 36000);

    GameSession& Game() const { return game; }
    const Condition& Goal() const { return goal; }

    /// Taps the first of these buttons that a tap would reach; false when there is none.
    bool TapAny(std::initializer_list<std::string_view> pathEnds);

    /// Makes a move in the scene, whatever popups are open.
    void PlayScene();

    /// Leaves the top popup by its most harmless button.
    void Dismiss();

    /// Says that something was achieved that the saved progress does not show, such as a find.
    void NoteProgress() { movesWithoutProgress = 0; }

    /// What tactics remember from one move to the next; each class has one instance for the whole play.
    template <class T>
    T& Memory() {
        std::any& memory = memories[&KeyOf<T>];
        return memory.has_value() ? std::any_cast<T&>(memory) : memory.emplace<T>();
    }

private:
    Bot(GameSession& game, const Condition& goal) : game(game), goal(goal) {}

    void Move();

    GameSession& game;
    const Condition& goal;
    std::map<const TypeKey*, std::any> memories;
    int movesWithoutProgress = 0;
};

} // namespace Driver
