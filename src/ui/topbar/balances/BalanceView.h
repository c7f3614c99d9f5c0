#pragma once

#include "core/util/Prelude.h"
#include "platform/text/Label.h"
#include "platform/tween/Tween.h"

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Com::Pelvanto::Nyra::TopBar {

/// A counter of the top bar: it counts from the old amount to the new one, on unscaled time, and follows the language.
class BalanceView : public Component {
public:
    static constexpr float CountTime = 0.5F;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

protected:
    void OnStart() override;
    virtual double Balance() const = 0;
    /// Starts handing every value of the balance to CountTo.
    virtual void Follow() = 0;
    virtual std::string FormatValue(double amount) const = 0;

    void CountTo(double amount);

    Ref<Label> amountText;
    Service<Revizidur::LanguageSystem::ILanguageController> languageController;

private:
    void Write(double amount);

    /// What the label shows, or is counting towards.
    double prevAmount = 0;
    Tween count;
};

} // namespace Com::Pelvanto::Nyra::TopBar
