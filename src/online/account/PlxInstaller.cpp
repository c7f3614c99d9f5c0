/*
 * Registers the concrete controllers with the container under the interfaces they serve; the
 * account controller answers to three, so code that needs one side of it can ask for just that
 * interface.
 */
#include "online/account/PlxInstaller.h"

#include "online/account/PlxAuthController.h"
#include "online/account/PlxCoreController.h"
#include "online/leaderboards/PlxLeaderboardController.h"
#include "platform/inject/Container.h"

namespace Revizidur::Plx {

void PlxInstaller::Install(Container& container) {
    container.Bind<Core::PlxCoreController, Core::IPlxCoreController>();
    container.Bind<Auth::PlxAuthController, Auth::IPlxAuthController, Auth::IPlxAuthFacebook,
                   Auth::IPlxAuthSocialServices>();
    container.Bind<Leaderboard::PlxLeaderboardController, Leaderboard::IPlxLeaderboardController>();
}

} // namespace Revizidur::Plx
