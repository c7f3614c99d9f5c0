#pragma once

#include "minigames/MiniGameConfigs.h"
#include "platform/async/Ambient.h"
#include "platform/async/Enum.h"
#include "platform/async/Observable.h"

namespace Com::Pelvanto::Nyra::MiniGame {

enum class MiniGameState { Waiting, Playing, Paused, Completed };
NYRA_ENUM(MiniGameState, Waiting, Playing, Paused, Completed)

/// The only channel between the host and a mini-game's scene: the host leaves the configuration here, and the scene
/// reports a pause or the win. No game can be lost.
class MiniGameData final : public Ambient<MiniGameData> {
public:
    const Observable<MiniGameState>& State() const { return state; }
    bool IsCompleted() const { return state.Value() == MiniGameState::Completed; }

    void Waiting() { state.Set(MiniGameState::Waiting); }
    void Play() { state.Set(MiniGameState::Playing); }
    void Complete() { state.Set(MiniGameState::Completed); }
    /// Only a game in play can be paused: one that has not begun would begin behind the pause popup, and one that has
    /// been won could be resumed and won again.
    void Pause() {
        if (state.Value() == MiniGameState::Playing) {
            state.Set(MiniGameState::Paused);
        }
    }

    /// False only in a scene that was opened without the host.
    bool HasConfig() const { return !std::holds_alternative<std::monostate>(config); }
    void SetConfig(MiniGameConfig value) { config = std::move(value); }

    /// A copy of the record; none when the slot is empty or holds another kind.
    template <class T>
    std::optional<T> GetConfig() const {
        const T* held = std::get_if<T>(&config);
        return held != nullptr ? std::optional(*held) : std::nullopt;
    }

private:
    Observable<MiniGameState> state{MiniGameState::Waiting};
    MiniGameConfig config;
};

} // namespace Com::Pelvanto::Nyra::MiniGame
