/*
 * Binds FacebookWrapper in the container as the implementation of IFacebookWrapper.
 */
#pragma once

#include "online/social/FacebookWrapper.h"
#include "platform/inject/Container.h"

namespace Revizidur::FacebookWrapper::FacebookInstaller {

inline void Install(Container& container) {
    container.Bind<FacebookWrapper, IFacebookWrapper>();
}

} // namespace Revizidur::FacebookWrapper::FacebookInstaller
