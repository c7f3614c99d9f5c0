#pragma once

#include "gameplay/hud/list/BaseAnimatedInfoView.h"

namespace Platform {
class Label;
}

namespace Revizidur::LanguageSystem {
class LanguageBase;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// One slot of the list of names.
class ObjectNameView final : public BaseAnimatedInfoView {
public:
    void Describe(Fields& fields) override;

    /// Empty for a vacant slot.
    const std::string& ObjectId() const { return currentId; }
    /// Shows the first name, without a flip. An empty id hides the slot.
    void SetObject(std::string objectId);
    /// Flips to another name, or leaves for an empty id.
    void UpdateTag(std::string objectId);
    /// Dims the slot, or lights it.
    void EnableObjectName(bool enable);
    Task<> DisableObjectNameAnimation() override;

private:
    Task<> UpdateAnimation();
    Task<> DisableAnim() override;

    Ref<Revizidur::LanguageSystem::LanguageBase> languagedText;
    Ref<Label> text;
    Ref<Image> image;
    std::string currentId;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
