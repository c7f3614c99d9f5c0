#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Platform {
class Image;
}

namespace Revizidur::LanguageSystem {
class ILanguageController;
class LanguageBase;
} // namespace Revizidur::LanguageSystem

namespace Com::Pelvanto::Nyra::Gameplay {

/// The title card before a level or a mini-game, which closes by itself. It takes "type" (the title's tag) and
/// "onCompleted", and optionally "findAllTag" (the tag of the title's value) and "alpha" (of the background).
class TimerPopup final : public PopupSystem::BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Task<> OnOpening(PopupSystem::PopupArgs args) override;
    Task<> OnOpened(PopupSystem::PopupArgs args) override;
    Task<> OnClosed() override;

private:
    Ref<Image> background;
    Ref<Revizidur::LanguageSystem::LanguageBase> title;
    /// Switched on for each showing, which starts its animation.
    Ref<Node> card;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;
    std::function<void()> onCompleted;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
