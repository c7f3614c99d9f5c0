#pragma once

#include "core/util/Prelude.h"
#include "platform/ui/Button.h"

namespace Com::Pelvanto::Nyra::UI {

/// How a look is shown: not at all, by the sprite of the button's target image, or by activating one node.
enum class ChangeableButtonType { None, Sprite, SceneObject };
NYRA_ENUM(ChangeableButtonType, None, Sprite, SceneObject)

/// A button that can also show its state with a sprite or a node of its own for each.
class StateButton : public Button {
public:
    void Describe(Fields& fields) override;

protected:
    static constexpr size_t StateCount = 5;

    /// One sprite and one node for each `ButtonState`; any may be missing.
    struct Looks {
        using Names = std::array<std::string_view, StateCount>;

        void Describe(Fields& fields, const Names& spriteNames, const Names& objectNames);
        void HideObjects() const;
        void ShowObject(ButtonState state) const;

        std::array<SpritePtr, StateCount> sprites;
        std::array<Ref<Node>, StateCount> objects;
    };

    void ShowState(ButtonState state) override;
    virtual void SetStateImage(ButtonState state);
    virtual void SetStateSceneObject(ButtonState state);
    /// Gives the target image a sprite. Without one, the image stays as it is.
    void ShowSprite(const SpritePtr& sprite) const;

    ChangeableButtonType stateType = ChangeableButtonType::None;
    Looks looks;

private:
    bool disableDefaultButtonStates = false;
};

} // namespace Com::Pelvanto::Nyra::UI
