/*
 * Shows a secret object's name and sprite, both looked up by one key built from the story, episode
 * and object ids.
 */
#include "gameplay/popups/SecretObject.h"

#include "content/assets/IAssetLoader.h"
#include "content/language/LanguageBase.h"
#include "core/util/AtlasConstants.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/ProjectConstants.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::Nyra::Gameplay {

using namespace Util::Constants;

NYRA_COMPONENT(SecretObject)

void SecretObject::Describe(Fields& fields) {
    fields.Required("secretObjectImage", secretObjectImage);
    fields.Required("secretObjectText", secretObjectText);
}

void SecretObject::Inject(Container& services) {
    services.Fill(assetLoader);
}

void SecretObject::SetText(std::string_view tag) {
    secretObjectText->SetTag(tag);
}

void SecretObject::SetImage(SpritePtr sprite) {
    // Has to come before the sprite is moved away below; a null sprite switches the image off.
    secretObjectImage->SetEnabled(sprite != nullptr);
    secretObjectImage->SetSprite(std::move(sprite));
}

Task<> SecretObject::Show(int storyId, int episodeId, std::string objectId) {
    const std::string name = ProjectConstants::SecretObjectName(storyId, episodeId, objectId);
    SetText(name);
    // Clears the previous object's picture, which would otherwise stay beside the new name during
    // the load, and after it if the load fails.
    SetImage(nullptr);
    try {
        SetImage(co_await assetLoader->LoadSprite(AtlasConstants::GetSecretObjectAtlas(storyId), name));
    } catch (...) {
        // The error ends here, so SecretObjectPopup, which awaits this task while opening, goes on
        // with the name alone.
        PelvantoLogger::LogException(std::current_exception());
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
