#pragma once

#include "market/ads/IAdController.h"

namespace Revizidur::AdSystem {

/// Advertising as one ad service provides it.
class IAdWrapper : public IAdController {
public:
    virtual const Observable<bool>& IsInitialized() const = 0;
};

} // namespace Revizidur::AdSystem
