/*
 * Keeps a fixed row of name slots in step with the manager's list. Initialize pairs slots and
 * entries by index; from then on a replacement or an on-screen flag finds its slot by the id that
 * the slot holds. Widths and positions are worked out again in each late update.
 */
#include "gameplay/hud/list/NameHolder.h"

#include "gameplay/hud/list/ObjectNameView.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Gameplay {

NYRA_COMPONENT(NameHolder)

void NameHolder::Describe(Fields& fields) {
    fields.Required("objectNameViews", objectNameViews);
    fields.Optional("horizontalPadding", horizontalPadding);
    fields.Optional("spacing", spacing);
}

void NameHolder::Initialize(BaseGameManager& manager) {
    BaseInfoView::Initialize(manager);
    const ObservableList<std::string>& listed = manager.ActiveHiddenObjects();
    for (size_t slot = 0; slot < objectNameViews.size(); ++slot) {
        objectNameViews[slot]->Initialize(manager);
        // With 3 slots and 2 listed objects, the third slot gets an empty id and is hidden.
        objectNameViews[slot]->SetObject(slot < listed.Count() ? listed[slot] : std::string());
    }
    listed.Replaced().Subscribe(*this, std::bind_front(&NameHolder::OnActiveObjectChange, this));
}

void NameHolder::OnScreenChange(const OnScreenFlags& items) {
    for (const Ref<ObjectNameView>& view : objectNameViews) {
        const auto item = items.find(view->ObjectId());
        // An id without a flag counts as out of view, so its slot is dimmed.
        view->EnableObjectName(item != items.end() && item->second);
    }
}

Vec3 NameHolder::GetInfoPosition(int index, const Camera& camera) const {
    return objectNameViews.at(index)->GetInfoPosition(index, camera);
}

void NameHolder::OnActiveObjectChange(const std::string& oldId, const std::string& newId) {
    const auto slot = std::ranges::find(objectNameViews, oldId, &ObjectNameView::ObjectId);
    // A change whose old id no slot holds is ignored.
    if (slot != objectNameViews.end()) {
        (*slot)->UpdateTag(newId);
    }
}

/// Shares the width among the slots, each of which keeps its place when another leaves.
void NameHolder::OnLateUpdate() {
    const auto slots = static_cast<float>(objectNameViews.size());
    // For a width of 320, paddings of 10 and 10, a spacing of 15 and 3 slots, each is (320 - 20 -
    // 30) / 3 = 90 wide, and they are placed at 55, 160 and 265.
    const float width =
        (GetNode().Size().x - horizontalPadding.x - horizontalPadding.y - spacing * (slots - 1)) / slots;
    float left = horizontalPadding.x;
    for (const Ref<ObjectNameView>& view : objectNameViews) {
        Node& slot = view->GetNode();
        slot.SetSize({width, slot.Size().y});
        slot.SetAnchoredX(left + width / 2);
        left += width + spacing;
    }
}

} // namespace Com::Pelvanto::Nyra::Gameplay
