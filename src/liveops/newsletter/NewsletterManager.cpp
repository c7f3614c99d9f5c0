/*
 * Fetches the newsletter when the backend is ready and keeps it if its version is newer than the
 * last one shown. Start limits how long the game waits and then sets isReady, which says that
 * waiting is over and not that there is news. ShowNewsletterPopup takes the kept newsletter,
 * stores its version and queues the popup.
 */
#include "liveops/newsletter/NewsletterManager.h"

#include "content/images/UrlImageLoader.h"
#include "core/config/ConfigManager.h"
#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"
#include "liveops/LiveContent.h"
#include "online/backend/FirebaseWrapper.h"
#include "platform/async/Wait.h"
#include "ui/popups/PopupConstants.h"
#include "ui/popups/queue/PopupQueueExtension.h"

namespace Com::Pelvanto::Nyra::LiveSystem::Newsletter {

using Backend::FirebaseStatus;
using Revizidur::JsonHelper::JsonExtensions::FromValue;
using Util::Config::ConfigManager;
using Util::Constants::PreferencesConstants::NewsletterPrefs;

namespace {

constexpr const char* Function = "getNyraNewsletter";
// Lies below 0, so that a newsletter with version 0 still counts as new to a player who has seen
// none.
constexpr int NoVersion = -1;
/// The start of the game waits for the news no longer than this.
constexpr double MostSecondsToWait = 2;

} // namespace

std::optional<NewsletterModel> NewsletterManager::ReadNews(const Json& reply) {
    const Json news = reply.value("news", Json());
    // A missing member and a null one are treated alike, as no news. A missing version is not
    // checked here.
    if (news.is_null() || news.value("url", Json()).is_null() || news.value("descriptions", Json()).is_null()) {
        return std::nullopt;
    }
    return FromValue<NewsletterModel>(news);
}

NewsletterManager::NewsletterManager(Backend::FirebaseWrapper& firebaseWrapper,
                                     Revizidur::PopupSystem::IPopupController& popupController,
                                     Util::ImageUtils::UrlImageLoader& imageLoader)
    : firebaseWrapper(firebaseWrapper), popupController(popupController), imageLoader(imageLoader) {
    firebaseWrapper.Status().Subscribe(*this, [this](FirebaseStatus status) {
        if (status == FirebaseStatus::Ready) {
            Start().Forget();
        } else if (status == FirebaseStatus::Error) {
            // No fetch will begin in this case, so whoever waits for isReady is released right
            // away.
            isReady.Set(true);
        }
    });
}

Task<bool> NewsletterManager::ShowNewsletterPopup() {
    // Taken out before the wait below, so that a second call finds nothing and yields false
    // instead of queueing the popup twice.
    const auto news = std::exchange(currentNewsletterData, std::nullopt);
    if (!news) {
        co_return false;
    }
    // Stored before the popup is queued, so the version counts as read even if the popup never
    // gets to open.
    ConfigManager::Get().SetInt(NewsletterPrefs, news->version);
    co_await Revizidur::PopupSystem::PopupQueueExtension::AddPopupToOpenQueue(
        popupController, PopupSystem::PopupConstants::NewsletterPopup, {{"newsletterModel", *news}});
    co_return true;
}

Task<> NewsletterManager::Start() {
    co_await EndsWithin(Fetch(), MostSecondsToWait);
    isReady.Set(true);
}

Task<> NewsletterManager::Fetch() {
    const std::optional<Json> reply = co_await LiveContent::Request(firebaseWrapper, Function);
    try {
        auto news = reply ? ReadNews(*reply) : std::nullopt;
        // With 3 stored, version 3 or lower is dropped and 4 is kept.
        if (news && news->version > ConfigManager::Get().GetInt(NewsletterPrefs, NoVersion)) {
            // The popup that shows it fetches its picture as it opens; begun now, it is there by then.
            imageLoader.FetchAhead(news->url);
            // Moved last, because the line above still reads the address from news.
            currentNewsletterData = std::move(news);
        }
    } catch (const std::exception&) {
        // The failure ends here, so Start goes on to set isReady and the game is not held up by a
        // bad reply.
        PelvantoLogger::LogException(std::current_exception(), Function);
    }
}

} // namespace Com::Pelvanto::Nyra::LiveSystem::Newsletter
