/*
 * Adds to the counter a name, tagged once from the first listed object and left as it is by later
 * finds.
 */
#include "gameplay/hud/list/NameCountHolder.h"

#include "content/language/LanguageBase.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(NameCountHolder)

void NameCountHolder::Describe(Fields& fields) {
    CountHolder::Describe(fields);
    fields.Required("objectText", objectText);
}

void NameCountHolder::Initialize(BaseGameManager& manager) {
    // Goes first, because NameTag reads the manager stored there.
    CountHolder::Initialize(manager);
    objectText->SetTag(NameTag(manager.ActiveHiddenObjects()[0]));
}

} // namespace Com::Pelvanto::Nyra::Gameplay
