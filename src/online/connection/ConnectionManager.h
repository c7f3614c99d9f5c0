#pragma once

#include "platform/async/Finally.h"
#include "ui/popups/IPopupController.h"

namespace Revizidur::FacebookWrapper {
class IFacebookWrapper;
}
namespace Revizidur::Plx::Auth {
class IPlxAuthController;
}
namespace Revizidur::Plx::Core {
class IPlxCoreController;
}
namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::LiveSystem {

class PlxManager;

/// Connects the player's Facebook identity to the account, switches to the account that already has it, or disconnects
/// it, with the dialogs that go with each. The flows outlive their callers, so guard the callbacks.
class ConnectionManager final : public Owner {
public:
    ConnectionManager(Manager::GameManager& gameManager, Revizidur::FacebookWrapper::IFacebookWrapper& facebookWrapper,
                      Revizidur::Plx::Core::IPlxCoreController& plxCoreController,
                      Revizidur::Plx::Auth::IPlxAuthController& plxAuthController, PlxManager& plxManager,
                      Revizidur::PopupSystem::IPopupController& popupController,
                      AnalyticsSystem::AnalyticsManager& analyticsManager)
        : gameManager(gameManager), facebookWrapper(facebookWrapper), plxCoreController(plxCoreController),
          plxAuthController(plxAuthController), plxManager(plxManager), popupController(popupController),
          analyticsManager(analyticsManager) {}

    /// `from` names the screen, for analytics. `onComplete` is told once whether the identity is connected.
    void FacebookLogin(std::string from, std::function<void(bool)> onComplete = {});

    /// Asks first. `onComplete` runs whatever the answer.
    void FacebookLogout(const std::function<void()>& onComplete = {});

private:
    struct Login {
        std::string from;
        std::function<void(bool)> onComplete;
    };

    using Step = Task<> (ConnectionManager::*)(Login);

    /// Runs a step behind the click block and the spinner. Whatever it throws fails the log-in, with that as the
    /// reason.
    Task<> Run(Step step, Login login);
    Finally BlockScreen();

    Task<> LinkFacebook(Login login);
    Task<> ForceLinkFacebook(Login login);
    Task<> SignInFacebook(Login login);
    Task<> FacebookFinalize(Login login);
    void CancelFacebook(const Login& login);
    void OpenFacebookSelectAccountPopup(const Login& login);
    void OpenFacebookFailedPopup(const Login& login, const std::string& reason);
    void Report(const Login& login, std::string_view outcome, std::optional<std::string> reason = {});
    Task<> FacebookLogoutConfirmed(std::function<void()> onComplete);

    Manager::GameManager& gameManager;
    Revizidur::FacebookWrapper::IFacebookWrapper& facebookWrapper;
    Revizidur::Plx::Core::IPlxCoreController& plxCoreController;
    Revizidur::Plx::Auth::IPlxAuthController& plxAuthController;
    PlxManager& plxManager;
    Revizidur::PopupSystem::IPopupController& popupController;
    AnalyticsSystem::AnalyticsManager& analyticsManager;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
