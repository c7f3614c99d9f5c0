#pragma once

#include "ui/popups/PopupArgs.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// A popup that one of its parts, or an owner outside it, may close.
class IClosablePopup {
public:
    virtual void ClosePopup(Revizidur::PopupSystem::PopupArgs args = {}) = 0;

protected:
    virtual ~IClosablePopup() = default;
};

} // namespace Com::Pelvanto::Nyra::PopupSystem
