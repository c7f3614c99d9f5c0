#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

#include <map>

namespace Platform {
class Camera;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class BaseGameManager;

/// For each listed object, by its id, whether it is in the camera's view.
using OnScreenFlags = std::map<std::string, bool>;

/// A list of what is still to be found, or one entry of it.
class BaseInfoView : public Component {
public:
    virtual void Initialize(BaseGameManager& manager);
    virtual void Show(bool show) { SetActive(show); }
    virtual void OnScreenChange(const OnScreenFlags& /*items*/) {}
    /// The point of `camera`'s world over which that entry lies.
    virtual Vec3 GetInfoPosition(int index, const Camera& camera) const;

protected:
    /// The tag of an object's name.
    std::string NameTag(std::string_view objectId) const;

    Ref<BaseGameManager> baseGameManager;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
