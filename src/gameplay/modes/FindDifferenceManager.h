#pragma once

#include "gameplay/level/BaseGameManager.h"

namespace Com::Pelvanto::Nyra::Gameplay {

class SlaveCamera;

/// The mode that shows the picture twice. Each target is drawn in one copy, chosen by chance, and can be tapped in
/// either.
class FindDifferenceManager final : public BaseGameManager {
public:
    void Describe(Fields& fields) override;
    /// Where the differences lie, so that both copies show them all before the player pans or zooms.
    Rect AlwaysInView(const Rect& picture) const override;

private:
    static constexpr size_t Count = 2;

    void Initialize(const EpisodeHolder& picture) override;
    Task<> AnimateCorrectObject(std::string id) override;

    /// Shows the first copy.
    Ref<SlaveCamera> slaveCamera;
    std::vector<Ref<Node>> objectParents;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
