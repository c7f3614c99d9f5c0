#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::UI {
class RadioButton;
}

namespace Com::Pelvanto::Nyra::MetaGame {

/// Chooses one floor in the drawer.
class DrawerFloorButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A tag, followed by the values of its placeholders.
    void SetTag(const std::vector<std::string>& tagAndValues) const;
    void SetInteractable(bool value) const;

private:
    std::vector<Ref<Revizidur::LanguageSystem::LanguageBase>> texts;
    Ref<UI::RadioButton> radioButton;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
