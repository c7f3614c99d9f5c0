/*
 * Passes each text from LanguageBase on to the Label, which it looks up anew at every call.
 */
#include "content/language/LanguageText.h"

#include "platform/scene/Registry.h"
#include "platform/text/Label.h"

namespace Revizidur::LanguageSystem {

NYRA_COMPONENT(LanguageText)

void LanguageText::SetText(std::string text) {
    GetNode().Require<Label>().SetText(std::move(text));
}

} // namespace Revizidur::LanguageSystem
