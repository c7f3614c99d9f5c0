#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Com::Pelvanto::MatchObject {

/// One answer to choose from. A copy of it reports to nobody.
class MatchObjectView final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsCorrect() const { return isCorrect; }
    Image& GetImage() const;
    Label& Text() const;
    const Subject<>& OnClick() const { return onClick; }

    void ButtonClick() { onClick.Publish(); }
    void SetInteractable(bool interactable) const;

private:
    bool isCorrect = false;
    Ref<Button> button;
    Ref<Image> image;
    Ref<Label> text;
    Subject<> onClick;
};

} // namespace Com::Pelvanto::MatchObject
