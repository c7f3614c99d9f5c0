/*
 * Runs a puzzle from its config to the win. SetConfig shows the background, creates the puzzle
 * from its prefab and connects it to the camera, the drops and the game's state. From then on each
 * drop goes through OnDropPiece, which tries to lock the piece and then checks whether the puzzle
 * is finished. The subscriptions come last because they use the created controller.
 */
#include "content/assets/IAssetLoader.h"
#include "minigames/MiniGameData.h"
#include "minigames/puzzle/PieceDragController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/assets/AssetFields.h"
#include "platform/async/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Instantiate.h"

namespace Com::Pelvanto::Puzzle {

using namespace Nyra::MiniGame;

/// The scene in which a torn picture is put together again. It is won when every piece is locked.
class PuzzleManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("examplePrefab", examplePrefab);
        fields.Required("particle", particle);
        fields.Required("backgroundImage", backgroundImage);
        fields.Required("gameCamera", gameCamera);
    }

    void Inject(Container& services) override { services.Fill(assetLoader); }

private:
    static constexpr double SnapSeconds = 0.3;

    void OnCreate() override { SetConfig().Forget(); }

    Task<> SetConfig() {
        auto& data = MiniGameData::Get();
        // A scene that starts without a config loads its own example and begins play itself.
        if (!data.HasConfig()) {
            data.SetConfig(PuzzleConfig{.prefab = co_await assetLoader->LoadPrefab(examplePrefab.key),
                                        .background = MiniGameBackground::WoodenTable});
            data.Play();
        }
        // A copy held by the coroutine, so the prefab is still at hand after the wait for the
        // background.
        const PuzzleConfig config = data.GetConfig<PuzzleConfig>().value();
        co_await backgroundImage->Show(config.backgroundAtlas, config.background);

        pieceDragController = Instantiate(*config.prefab, GetNode()).Require<PieceDragController>();
        pieceDragController->Initialize(*gameCamera);
        pieceDragController->OnDropPiece().Subscribe(*this, [this](Ref<Piece> piece) { OnDropPiece(piece).Forget(); });
        data.State().Subscribe(*this, [this](MiniGameState state) { OnMiniGameStateChanged(state); });
    }

    // States other than these two leave the dragging as it was.
    void OnMiniGameStateChanged(MiniGameState state) const {
        if (state == MiniGameState::Playing) {
            pieceDragController->Play();
        } else if (state == MiniGameState::Paused) {
            pieceDragController->Pause();
        }
    }

    Task<> OnDropPiece(Ref<Piece> piece) {
        if (piece->CheckPosition()) {
            // The 0.3 seconds match the piece's glide, so the particles appear where it comes to
            // rest. The check for the win waits for them too, although the piece has counted as
            // locked since CheckPosition.
            co_await Delay(SnapSeconds);
            particle->GetNode().SetPosition(piece->GetNode().Position());
            particle->Play();
        }
        CheckGameOver();
    }

    void CheckGameOver() const {
        if (std::ranges::all_of(pieceDragController->GetNode().GetAllInChildren<Piece>(), &Piece::IsInRightPosition)) {
            MiniGameData::Get().Complete();
        }
    }

    AssetKey<Node> examplePrefab;
    Ref<ParticleSystem> particle;
    Ref<MiniGameBackground> backgroundImage;
    Ref<Camera> gameCamera;
    Service<Revizidur::AssetSystem::IAssetLoader> assetLoader;
    Ref<PieceDragController> pieceDragController;
};

NYRA_COMPONENT(PuzzleManager)

} // namespace Com::Pelvanto::Puzzle
