#pragma once

#include "platform/async/Task.h"

#include <string>

namespace Platform {

/// The store's leave to show its review form once.
struct ReviewInfo {
    std::string ticket;
};

/// The store's in-app review. The tasks throw ServiceError; neither tells whether the player wrote a review.
class IReview {
public:
    virtual ~IReview() = default;

    virtual Task<ReviewInfo> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(ReviewInfo info) = 0;
};

} // namespace Platform
