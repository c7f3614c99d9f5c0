#pragma once

#include "gameplay/scoring/CandyStarUtility.h"
#include "ui/bars/StarView.h"

namespace Com::Pelvanto::Nyra::UI {

/// Shows an episode's candy as five stars.
class StarScoreBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(int targetCandy, float currentCandy);
    /// Fills star after star, and shakes each that is earned. After a cancellation, call FinalView and Stop.
    Task<> Tween(float prevCandy, float totalCandy, CancellationToken token = {});
    void FinalView(float totalCandy);
    void Stop();

private:
    float LowerBound(size_t star) const { return star == 0 ? 0 : candyToStar.at(star - 1); }

    std::vector<Ref<StarView>> starViews;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
    /// The candy at which each star is full.
    std::array<float, CandyStarUtility::EpisodeStars> candyToStar{};
};

} // namespace Com::Pelvanto::Nyra::UI
