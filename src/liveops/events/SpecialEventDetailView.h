#pragma once

#include "progression/episode/EpisodeDetailedView.h"

namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup {

/// The card of an event's episode: the event's poster while the file is closed, and the episode's details once open.
class SpecialEventDetailView final : public StoryScreens::EpisodeDetailedView {
public:
    void Describe(Fields& fields) override;
    void ResetView() override;

private:
    Task<> OpenMoveAnimation() override;
    Task<> OpenTransformAnimation() override { return CrossFade(*generalGroup, *detailsGroup); }
    Task<> CloseMoveAnimation() override;
    Task<> CloseTransformAnimation() override { return CrossFade(*detailsGroup, *generalGroup); }
    void SetTitle(int storyId, int episodeId) override;
    void SetDescriptionSize(bool padding) override;

    static Task<> CrossFade(CanvasGroup& from, CanvasGroup& to);

    Ref<CanvasGroup> detailsGroup;
    Ref<CanvasGroup> generalGroup;
    Ref<Revizidur::LanguageSystem::LanguageBase> eventDescriptionText;
};

} // namespace Com::Pelvanto::Nyra::Popup::SpecialEventPopup
