/*
 * Prepares the picking scene and then starts the game in it. On creation it makes sure that a
 * config exists, shows the background, dresses the side panels, and finally instantiates the
 * controller prefab and initializes it. The steps are awaited one after another, so the answers
 * appear only when everything around them is in place.
 */
#include "content/assets/IAssetLoader.h"
#include "minigames/MiniGameData.h"
#include "minigames/matchobject/MatchObjectController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/assets/AssetFields.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::MatchObject {

using namespace Nyra::MiniGame;

/// The scene in which the player picks what belongs to a clue. It lays the table; the game itself is a template.
class MatchObjectManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("examplePrefab", examplePrefab);
        fields.Required("backgroundImage", backgroundImage);
        fields.Required("leftPanel", leftPanel);
        fields.Required("rightPanel", rightPanel);
        fields.Required("parent", parent);
    }

    void Inject(Container& services) override { services.Fill(assetLoader); }

private:
    void OnCreate() override { SetConfig().Forget(); }

    Task<> SetConfig() {
        auto& data = MiniGameData::Get();
        // With no config set beforehand, the scene falls back to its own example prefab.
        if (!data.HasConfig()) {
            data.SetConfig(MatchObjectConfig{.controllerPrefab = co_await assetLoader->LoadPrefab(examplePrefab.key)});
        }
        // Held as a copy in the coroutine, so it stays valid across the awaits below. The config
        // that was set has to be a MatchObjectConfig.
        const MatchObjectConfig config = data.GetConfig<MatchObjectConfig>().value();
        co_await backgroundImage->Show(config.backgroundAtlas, config.background, MiniGameBackground::LeatherDesk);
        // Without a panel atlas both panels keep the sprites they already have.
        if (!config.panelAtlas.empty()) {
            leftPanel->SetSprite(co_await assetLoader->LoadSprite(config.panelAtlas, "Shadow_1"));
            rightPanel->SetSprite(co_await assetLoader->LoadSprite(config.panelAtlas, "Shadow_2"));
        }
        Instantiate(*config.controllerPrefab, *parent).Require<MatchObjectController>().Initialize();
    }

    AssetKey<Node> examplePrefab;
    Ref<MiniGameBackground> backgroundImage;
    Ref<Image> leftPanel;
    Ref<Image> rightPanel;
    Ref<Node> parent;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
};

NYRA_COMPONENT(MatchObjectManager)

} // namespace Com::Pelvanto::MatchObject
