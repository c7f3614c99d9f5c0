/*
 * Builds a menu when the screen is created: one button under the parent for each key that
 * PopupTester lists. A click opens that popup through the tester that Inject made, and the Restart
 * action goes to LeakTester.
 */
#include "engagement/debug/LeakTester.h"
#include "engagement/debug/PopupTester.h"
#include "platform/scene/Fields.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"

namespace Com::Pelvanto::Nyra::Debug {

/// The test screen: a button for each of the PopupTester's popups, named after it.
class TestCanvas final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("buttonPrefab", buttonPrefab);
        fields.Required("buttonParent", buttonParent);
        fields.Action("Restart", &LeakTester::DestroyEverythingInDontDestroy);
    }

    void Inject(Container& services) override { popupTester = services.Create<PopupTester>(); }

private:
    void OnCreate() override {
        for (const std::string& key : PopupTester::Keys()) {
            Button& button = Instantiate(*buttonPrefab, *buttonParent);
            button.GetNode().SetName("Open" + key);
            // Drops the ending for the caption: in "WinterFairPopup" the last "Popup" starts at
            // 10, which leaves "WinterFair". A key without it is shown whole.
            Ref(button.GetNode().GetInChildren<Label>())->SetText(key.substr(0, key.rfind("Popup")));
            // The handler holds its own copy of the key, as the list ends with the loop.
            button.OnClick().Subscribe(*this, [this, key] { popupTester->Open(key).OwnedBy(*this); });
        }
    }

    Ref<Button> buttonPrefab;
    Ref<Node> buttonParent;
    std::unique_ptr<PopupTester> popupTester;
};

NYRA_COMPONENT(TestCanvas)

} // namespace Com::Pelvanto::Nyra::Debug
