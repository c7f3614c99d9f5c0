#pragma once

#include "liveops/newsletter/NewsletterModel.h"
#include "platform/async/Observable.h"
#include "platform/async/Task.h"
#include "platform/storage/Json.h"

#include <optional>

namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseWrapper;
}

namespace Com::Pelvanto::Nyra::Util::ImageUtils {
class UrlImageLoader;
}

namespace Com::Pelvanto::Nyra::LiveSystem::Newsletter {

/// Fetches the newsletter once the backend is ready, and has each version of it shown once.
class NewsletterManager final : public Owner {
public:
    NewsletterManager(Backend::FirebaseWrapper& firebaseWrapper,
                      Revizidur::PopupSystem::IPopupController& popupController,
                      Util::ImageUtils::UrlImageLoader& imageLoader);

    /// Turns true when the fetch has ended in any way or is slow, and when the backend has failed.
    const Observable<bool>& IsReady() const { return isReady; }

    /// Queues the popup if there is news, which then counts as read. Yields whether it did.
    Task<bool> ShowNewsletterPopup();

    /// Nothing unless a reply of the cloud function has news with a picture and texts. Throws when the news cannot be
    /// read.
    static std::optional<NewsletterModel> ReadNews(const Json& reply);

private:
    Task<> Start();
    Task<> Fetch();

    Backend::FirebaseWrapper& firebaseWrapper;
    Revizidur::PopupSystem::IPopupController& popupController;
    Util::ImageUtils::UrlImageLoader& imageLoader;
    Observable<bool> isReady;
    /// The newsletter that is still to be shown.
    std::optional<NewsletterModel> currentNewsletterData;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem::Newsletter
