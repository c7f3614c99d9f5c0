#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Subject.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::UI {

class RadioButton;

/// Keeps at most one of its buttons on. They must be the children of one node, in order.
class RadioButtonGroup : public Component {
public:
    static constexpr int NoSelection = -1;

    void Describe(Fields& fields) override;

    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index) { CheckAndSetIndex(index); }
    const Subject<int>& OnValueChanged() const { return onValueChanged; }

    /// Chooses a button as a click does. Choosing the selected one deselects it, unless the group must keep one.
    virtual void CheckAndSetIndex(int index);
    virtual void SetIndex(int index);
    virtual void SetIndexWithoutNotify(int index);
    /// Notifies even when nothing changed.
    virtual void SetIndexAndForceNotify(int index);

protected:
    virtual void SetActiveButton(int index);

    bool mustSelect = false;
    std::vector<Ref<RadioButton>> buttons;
    int selectedIndex = NoSelection;

private:
    bool IsHeld(int index) const { return mustSelect && index == selectedIndex; }

    Subject<int> onValueChanged;
};

} // namespace Com::Pelvanto::Nyra::UI
