/*
 * Keeps the dirt mask of one picture, shows it through a texture and plays a looping sound while
 * it is wiped. Initialize must come first, since painting and ending a stroke use the mask it
 * creates. Each Paint wipes, redraws and publishes; an EndPaint with the finger lifted silences
 * the loop and may publish the win.
 */
#include "minigames/clean/CleanGameController.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Clean {
namespace {

/// Canvas units to a pixel of the mask.
constexpr float TextureScale = 3;
/// A move of more mask pixels than this is heard.
constexpr float AudibleMove = 2;

} // namespace

NYRA_COMPONENT(CleanGameController)

void CleanGameController::Describe(Fields& fields) {
    fields.Required("maskImage", maskImage);
}

void CleanGameController::Inject(Container& services) {
    services.Fill(soundController);
}

void CleanGameController::Initialize(const std::string& sound) {
    const Vec2 size = maskImage->GetNode().Size() / TextureScale;
    mask.emplace(ToInt(size.x), ToInt(size.y));
    texture = std::make_shared<Texture>(Bitmap(mask->Width(), mask->Height()), TextureOptions{.mipmaps = false});
    maskImage->SetSprite(Sprite::FromTexture(texture));
    SetImage();
    StartSound(sound.empty() ? std::string(Nyra::SoundSystem::Sounds::Cleaning) : sound).Forget();
}

bool CleanGameController::Contains(Vec2 position) const {
    return GetNode().LocalRect().Contains(Canvas::ScreenToLocal(GetNode(), position));
}

void CleanGameController::Paint(Vec2 position) {
    // Local points count from the centre and the mask from its lower left corner. On a mask 300
    // units wide, x = -150 becomes 0 and x = 150 becomes 100 after the division by 3.
    const Vec2 point = Canvas::ScreenToLocal(GetNode(), position) + maskImage->GetNode().Size() / 2.0F;
    if (mask->Paint(point / TextureScale) > AudibleMove) {
        SetSoundPlaying(true);
    }
    SetImage();
    onPainted.Publish();
}

void CleanGameController::EndPaint(bool isEnd) {
    mask->EndStroke();
    if (!isEnd) {
        return;
    }
    SetSoundPlaying(false);
    if (mask->IsClean()) {
        // The remaining dirt goes at once, as the mask that shows it is switched off.
        maskImage->SetActive(false);
        fxSource.Stop();
        onGameOver.Publish();
    }
}

void CleanGameController::Interrupt() {
    mask->EndStroke();
    SetSoundPlaying(false);
}

void CleanGameController::OnDestroy() {
    soundRequest.Cancel();
    fxSource.Stop();
}

Task<> CleanGameController::StartSound(std::string name) {
    fxSource = co_await soundController->PlayAndGetSource({name, true}, soundRequest.Token());
    // Painting may have begun while the sound was loading, so the source takes up the state
    // reached by now.
    fxSource.Pause(!isSoundPlaying);
}

void CleanGameController::SetSoundPlaying(bool playing) {
    if (std::exchange(isSoundPlaying, playing) != playing) {
        fxSource.Pause(!playing);
    }
}

void CleanGameController::SetImage() const {
    Bitmap& pixels = texture->Edit();
    for (int y = 0; y < mask->Height(); ++y) {
        for (int x = 0; x < mask->Width(); ++x) {
            const std::uint8_t dirt = mask->At(x, y);
            // Rows are turned upside down: of 100, row 0 is written to row 99.
            pixels.At(x, mask->Height() - 1 - y) = {dirt, dirt, dirt, dirt};
        }
    }
}

} // namespace Com::Pelvanto::Clean
