#pragma once

#include "gameplay/level/BaseGameManager.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// The mode that asks for a few objects at a time, by name; the secret ones come last.
class FindHiddenManager : public BaseGameManager {
public:
    void Describe(Fields& fields) override;

protected:
    void Initialize(const EpisodeHolder& picture) override { CreateHolder(picture, *objectParent); }
    void SetActiveHiddenObjects() override;
    Task<> AnimateCorrectObject(std::string id) override;

private:
    /// Marks the next object as asked for, and gives its id; empty when none is left.
    std::string TakeNextObject();

    Ref<Node> objectParent;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
