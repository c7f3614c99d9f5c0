/*
 * Looks up a translated subject, title and text and hands them to the system's share sheet. The
 * public functions differ only in the stem of their tags and the values they pass to Share. The
 * score variants give name and rank, which makes the link the third value of the text; the general
 * one gives none, so there it is the first.
 */
#include "engagement/links/ShareHelper.h"

#include "BuildSettings.h"
#include "content/language/ILanguageController.h"
#include "platform/services/device/IShareSheet.h"

namespace Com::Pelvanto::Nyra::Links::ShareHelper {

namespace {

/// The three tags are `stem` followed by "Subject", "Title" and "Text". The link is the text's last value.
void Share(const Language& language, const std::string& stem, std::vector<std::string> values) {
    ShareRequest request{language.GetText(stem + "Subject", values), language.GetText(stem + "Title", values)};
    // Added after the subject and title are made, so that only the text receives it.
    values.push_back(fmt::format("https://{}/ddQP/share", BuildSettings::ShareHost));
    request.text = language.GetText(stem + "Text", values);
    IShareSheet::Get().Share(request);
}

} // namespace

void GeneralShare(const Language& language) {
    Share(language, "share", {});
}

void StoryScoreShare(const Language& language, const std::string& name, const std::string& rank) {
    Share(language, "shareScore", {name, rank});
}

void DailyScoreShare(const Language& language, const std::string& name, const std::string& rank) {
    Share(language, "shareDailyScore", {name, rank});
}

void WeeklyScoreShare(const Language& language, const std::string& name, const std::string& rank) {
    Share(language, "shareWeeklyScore", {name, rank});
}

} // namespace Com::Pelvanto::Nyra::Links::ShareHelper
