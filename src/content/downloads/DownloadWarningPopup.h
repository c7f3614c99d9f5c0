#pragma once

#include "ui/popups/BasePopupExtended.h"

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Asks whether to download over mobile data. It takes "size" (std::int64_t, in bytes) and the action "onConfirm".
class DownloadWarningPopup final : public BasePopupExtended {
public:
    void Describe(Fields& fields) override;
    Task<> OnOpening(PopupArgs args) override;

    void YesClick();
    void CloseClick() override;

private:
    void LogAnswer(std::string_view answer) const;

    Ref<Revizidur::LanguageSystem::LanguageBase> text;
    std::function<void()> onConfirm;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
