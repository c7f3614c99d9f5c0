#pragma once

#include "bake/pipeline/BakedContent.h"
#include "progression/definitions/MiniGameData.h"

#include <string>
#include <vector>

namespace Bake {

/// Tests that a mini-game's properties name things that exist, and that its scene and its tutorial can play them.
class MiniGameInspector {
public:
    using MiniGameData = Com::Pelvanto::Nyra::LevelSystem::MiniGameData;

    /// What is wrong with it, each in a sentence.
    static std::vector<std::string> Faults(const BakedContent& content, const MiniGameData& miniGame);

private:
    MiniGameInspector(const BakedContent& content, const MiniGameData& miniGame)
        : content(content), miniGame(miniGame) {}

    void InspectCommon();
    void InspectKind();
    void InspectAnalysis();
    void InspectMatch();
    void InspectBook();
    void InspectPairs();
    void InspectClicks();
    void InspectHeap();

    /// The template that `prefabName` names, if a `Controller` is at its root; otherwise null, and a fault.
    template <class Controller>
    std::shared_ptr<Platform::Node> Template();

    /// Empty when it is not given.
    std::string Text(std::string_view key) const;
    std::string Required(std::string_view key);
    std::optional<int> Number(std::string_view key);

    void ExpectSprite(std::string_view atlas, std::string_view name);
    bool Expect(bool holds, std::string_view otherwise);

    const BakedContent& content;
    const MiniGameData& miniGame;
    std::vector<std::string> faults;
};

} // namespace Bake
