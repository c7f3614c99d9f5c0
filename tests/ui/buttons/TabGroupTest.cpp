/*
 * Builds two radio buttons and two pages under one tab group, taps the buttons, and compares both
 * the nodes that are on and the indices the group reports.
 */
#include "ui/buttons/TabGroup.h"

#include "support/WorldTest.h"
#include "ui/buttons/RadioButton.h"

using namespace Platform;
using namespace Com::Pelvanto::Nyra::UI;
using testing::ElementsAre;

namespace {

class TabGroupTest : public Testing::WorldTest {
protected:
    // Only A has an object of its own to light, so B shows nothing but its page. The buttons are
    // 200 wide with centres 300 apart, which keeps a tap on one clear of the other.
    void Build(bool mustSelect) {
        root = Make(R"({"Canvas": {}, "GraphicRaycaster": {}, "children": [
            {"name": "A", "size": [200, 200], "Image": {}, "RadioButton": {"switchType": "SceneObject", "onObject": "LitA"}},
            {"name": "B", "size": [200, 200], "at": [300, 0], "Image": {}, "RadioButton": {}},
            {"name": "LitA", "active": false}, {"name": "PageA", "active": false}, {"name": "PageB", "active": false}],
            "TabGroup": {"buttons": ["A", "B"], "tabs": ["PageA", "PageB"], "mustSelect": )" +
                    std::string(mustSelect ? "true}}" : "false}}"));
        root->Get<TabGroup>()->OnValueChanged().Subscribe(*this, [this](int index) { reported.push_back(index); });
    }

    /// Taps a button and names the nodes that are then on.
    std::string Choose(std::string_view button) {
        Tap(*root->Find(button));
        std::string shown;
        // The names are joined in this fixed order, so A chosen reads "LitAPageA" and nothing
        // chosen reads as an empty string.
        for (const char* name : {"LitA", "PageA", "PageB"}) {
            shown += root->Find(name)->IsActive() ? name : "";
        }
        return shown;
    }

    Ref<Node> root;
    std::vector<int> reported;
};

TEST_F(TabGroupTest, ChoosingTheSelectedTabDeselectsIt) {
    Build(false);
    EXPECT_EQ(Choose("B"), "PageB");
    EXPECT_EQ(Choose("A"), "LitAPageA");
    EXPECT_EQ(Choose("A"), "");
    // Deselecting is reported too, as index -1.
    EXPECT_THAT(reported, ElementsAre(1, 0, -1));
}

TEST_F(TabGroupTest, AGroupThatMustSelectKeepsItsTabAndIgnoresALockedOne) {
    Build(true);
    Choose("A");
    EXPECT_EQ(Choose("A"), "LitAPageA");
    root->Find("B")->Get<RadioButton>()->SetInteractable(false);
    EXPECT_EQ(Choose("B"), "LitAPageA");
    // Neither the second tap on A nor the tap on the locked B is reported.
    EXPECT_THAT(reported, ElementsAre(0));
}

} // namespace
