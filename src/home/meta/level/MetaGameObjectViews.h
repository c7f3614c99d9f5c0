#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::MetaGame {

/// A part of a room that has two looks, ruined and repaired.
class MetaGameBaseObjectView : public Component {
public:
    void Describe(Fields& fields) override;

    /// The marker that the fix menu points at. Only something that can be repaired has one.
    Node& MenuTarget() const { return *menuTarget; }
    Node& OldView() const { return *oldView; }
    Node& FixedView() const { return *fixedView; }

    void ShowOld() const { Show(false); }
    void ShowFixed() const { Show(true); }

protected:
    Ref<Node> menuTarget;

private:
    void Show(bool fixed) const;

    Ref<Node> oldView;
    Ref<Node> fixedView;
};

/// Something that the player repairs. The collider on its node takes the taps.
class MetaGameTargetObjectView final : public MetaGameBaseObjectView {
public:
    void Describe(Fields& fields) override;

    int ObjectId() const { return objectId; }

private:
    int objectId = 0;
};

} // namespace Com::Pelvanto::Nyra::MetaGame
