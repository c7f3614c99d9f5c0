#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/social/IReview.h"

namespace Platform {

/// A review form that sends nothing.
class LocalReview final : public IReview, public StandIn {
public:
    explicit LocalReview(StandInContext& context) : StandIn(context, ServiceNames::Review) {}

    Task<ReviewInfo> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(ReviewInfo info) override;
};

} // namespace Platform
