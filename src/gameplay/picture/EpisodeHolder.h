#pragma once

#include "gameplay/picture/HiddenObjectView.h"

#include <set>

namespace Com::Pelvanto::Nyra::Gameplay {

/// The root of an episode's picture. One picture serves all the episode's levels; this sets it up for one of them.
class EpisodeHolder final : public Component {
public:
    using Ids = std::set<std::string>;
    using Views = std::vector<Ref<HiddenObjectView>>;

    void Describe(Fields& fields) override;

    /// Shows the active objects and no others. Invisible ones are not drawn, but take taps.
    void Initialize(const Ids& activeObjects, const Ids& targetObjects, const Ids& invisibleObjects = {});
    bool IsReady() const { return isInitialized && isStarted; }

    const Views& HiddenObjectList() const { return hiddenObjectList; }
    /// Null when the picture has no such object.
    HiddenObjectView* Find(std::string_view id) const;

    /// Both are sums over the level's targets.
    int GetTotalPoints() const;
    float GetTotalTime() const;

private:
    void OnStart() override { isStarted = true; }

    Views hiddenObjectList;
    Views targetViews;
    bool isInitialized = false;
    bool isStarted = false;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
