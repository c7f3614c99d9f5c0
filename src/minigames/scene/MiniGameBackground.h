#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Task.h"
#include "platform/inject/Container.h"
#include "platform/scene/Component.h"

namespace Revizidur::AssetSystem {
class IAssetLoader;
}

namespace Com::Pelvanto::Nyra::MiniGame {

/// The table that a mini-game is played on, shown by the image on this node.
class MiniGameBackground final : public Component {
public:
    static constexpr const char* CommonAtlas = "MiniGameCommon";
    static constexpr const char* WoodenTable = "MiniGameBackground_1";
    static constexpr const char* LeatherDesk = "MiniGameBackground_2";

    void Inject(Container& services) override;

    /// An empty `atlas` is the common one. An empty `key` takes `fallback`; with neither there is no table.
    Task<> Show(std::string atlas, std::string key, std::string fallback = {});

private:
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
};

} // namespace Com::Pelvanto::Nyra::MiniGame
