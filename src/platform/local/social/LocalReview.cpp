/*
 * Runs a review in two steps: RequestReviewFlow issues a token as the ticket, and LaunchReviewFlow
 * redeems that ticket before it shows a form whose answer is dropped.
 */
#include "platform/local/social/LocalReview.h"

namespace Platform {

Task<ReviewInfo> LocalReview::RequestReviewFlow() {
    co_await Request("RequestReviewFlow");
    co_return ReviewInfo{context.IssueToken(name, "review")};
}

Task<> LocalReview::LaunchReviewFlow(ReviewInfo info) {
    co_await Request("LaunchReviewFlow");
    context.Redeem(name, info.ticket);
    co_await context.Ask(
        {.title = "Test review: nothing is sent",
         .text = fmt::format("Here the store would ask what you think of {}.", context.catalog.gameTitle),
         .choices = {{"Submit", "Submit"}, {"Cancel", "Not now"}}});
}

} // namespace Platform
