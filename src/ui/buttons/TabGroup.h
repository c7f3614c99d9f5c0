#pragma once

#include "ui/buttons/RadioButtonGroup.h"

namespace Com::Pelvanto::Nyra::UI {

/// A radio group with one page for each button, of which only the selected one is active.
class TabGroup : public RadioButtonGroup {
public:
    void Describe(Fields& fields) override;
    void SetIndex(int index) override;

protected:
    void OnCreate() override;
    virtual void SetActiveTab(int newIndex);

    std::vector<Ref<Node>> tabs;
};

} // namespace Com::Pelvanto::Nyra::UI
