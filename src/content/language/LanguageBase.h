#pragma once

#include "core/util/Prelude.h"
#include "platform/assets/TextTag.h"
#include "platform/scene/Component.h"

namespace Revizidur::LanguageSystem {

class ILanguageController;

/// Shows what a tag stands for, and follows the language while it is enabled.
class LanguageBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const std::string& Tag() const { return languageTag.tag; }
    void SetTag(std::string_view tag);
    /// What takes the place of "[0]", "[1]" and so on.
    void SetValues(std::vector<std::string> newValues);
    void SetTagAndValues(std::string_view tag, std::vector<std::string> newValues);

    virtual void UpdateText();
    /// Shows `text` as it is, until the next update.
    virtual void SetText(std::string text) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    TextTag languageTag;
    Service<ILanguageController> languageController;

private:
    void FollowLanguage();

    std::vector<std::string> values;
    Lifetime whileEnabled;
};

} // namespace Revizidur::LanguageSystem
