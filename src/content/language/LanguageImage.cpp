/*
 * Shows a sprite where its base class would show a text. UpdateText skips the table lookup and
 * passes the language's code to SetText, which joins it to the tag and loads the sprite of that
 * name from the atlas.
 */
#include "content/language/LanguageImage.h"

#include "content/assets/IAssetLoader.h"
#include "content/language/ILanguageController.h"
#include "platform/assets/AssetFields.h"
#include "platform/ui/Image.h"

namespace Revizidur::LanguageSystem {

NYRA_COMPONENT(LanguageImage)

void LanguageImage::Describe(Fields& fields) {
    // As a plain text: this tag names sprites and is not in the tables.
    fields.Optional("languageTag", languageTag.tag);
    fields.Required("atlas", atlas);
}

void LanguageImage::Inject(Container& services) {
    LanguageBase::Inject(services);
    services.Fill(assetLoader);
}

void LanguageImage::UpdateText() {
    SetText(languageController->LanguageCode());
}

void LanguageImage::SetText(std::string code) {
    // Drops a load still under way, so that a slow sprite of the previous language cannot replace
    // the newer one.
    showing.Reset();
    Show(Tag() + '_' + code).OwnedBy(showing);
}

Task<> LanguageImage::Show(std::string spriteName) {
    const auto sprite = co_await assetLoader->LoadSprite(atlas.key, spriteName);
    GetNode().Require<Image>().SetSprite(sprite);
}

} // namespace Revizidur::LanguageSystem
