#include "minigames/click/ClickController.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Click {

/// Several sequences side by side. What is sought always turns up in the one that the player leaves for last.
class MultiClickController final : public BaseClickController {
public:
    void Describe(Fields& fields) override {
        fields.Required("target", target);
        fields.Required("clickObjects", clickObjects);
    }

    void Initialize(Completion completion) override {
        BaseClickController::Initialize(std::move(completion));
        objectStep = 0;
        const Completion onObjectCompleted = Guard([this](BaseClickController& object) { OnObjectCompleted(object); });
        target->SetActive(false);
        target->Initialize(onObjectCompleted);
        for (const Ref<ClickController>& object : clickObjects) {
            object->Initialize(onObjectCompleted);
        }
    }

    void Play() override {
        BaseClickController::Play();
        for (const Ref<ClickController>& object : clickObjects) {
            object->Play();
        }
    }

private:
    void OnObjectCompleted(BaseClickController& object) {
        // A sequence that has given its place to the target may still be running out its last look.
        if (!isStarted || !object.GetNode().IsActiveSelf()) {
            return;
        }
        if (++objectStep == clickObjects.size()) {
            Finish();
            Complete();
            return;
        }
        object.SetActive(false);
        if (objectStep + 1 == clickObjects.size()) {
            OverrideTarget();
        }
    }

    void OverrideTarget() {
        const auto last =
            std::ranges::find_if(clickObjects, [](const auto& object) { return object->GetNode().IsActiveSelf(); });
        if (last != clickObjects.end()) {
            Node& place = (*last)->GetNode();
            place.SetActive(false);
            target->GetNode().TakePlace(place.Place());
            target->SetActive(true);
            target->Play();
        }
    }

    Ref<ClickController> target;
    std::vector<Ref<ClickController>> clickObjects;
    size_t objectStep = 0;
};

NYRA_COMPONENT(MultiClickController)

} // namespace Com::Pelvanto::Click
