/*
 * Makes a list of animators behave as one: opening and closing share a helper that starts the
 * matching animation on each and returns a single task for them all.
 */
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "ui/popups/animators/BasePopupAnimator.h"

namespace Com::Pelvanto::Nyra::PopupSystem {

/// Plays several animators at once.
class MultiAnimationGroup final : public BasePopupAnimator {
public:
    void Describe(Fields& fields) override { fields.Required("animators", animators); }

    Task<> PlayOpen(Revizidur::PopupSystem::IPopup& popup) override {
        return PlayAll(&BasePopupAnimator::PlayOpen, popup);
    }
    Task<> PlayClose(Revizidur::PopupSystem::IPopup& popup) override {
        return PlayAll(&BasePopupAnimator::PlayClose, popup);
    }

private:
    // `play` points to a virtual method, so std::invoke still reaches each animator's own
    // override.
    template <class Play>
    Task<> PlayAll(Play play, Revizidur::PopupSystem::IPopup& popup) const {
        std::vector<Task<>> plays;
        plays.reserve(animators.size());
        for (const Ref<BasePopupAnimator>& animator : animators) {
            plays.push_back(std::invoke(play, *animator, popup));
        }
        // The tasks are awaited together, not in turn: animations of 0.2 and 0.5 seconds take 0.5,
        // not 0.7.
        return WhenAll(std::move(plays));
    }

    std::vector<Ref<BasePopupAnimator>> animators;
};

NYRA_COMPONENT(MultiAnimationGroup)

} // namespace Com::Pelvanto::Nyra::PopupSystem
