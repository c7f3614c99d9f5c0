#pragma once

#include "progression/storytab/StoryCard.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Platform {
class Label;
}
namespace Revizidur::PopupSystem {
class IPopupController;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

class CardPicture;

/// A card of a story that is not open yet.
class LockedView final : public StoryCard {
public:
    static PopupSystem::WarningProperties LockedStoryWarning();

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// With `storyId`, the card shows the thumbnail of that story's episode `index`.
    void Initialize(int index, std::optional<int> storyId);

private:
    Ref<Label> numberText;
    Ref<CardPicture> picture;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
