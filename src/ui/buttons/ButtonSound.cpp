#include "content/audio/ISoundController2d.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::UI {

/// Lets a template give a sound to a button whose code plays none: `Button: {onClick: [PlaySound]}`.
class ButtonSound final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("sound", sound);
        fields.Action("PlaySound", [this] { soundController->PlaySound(sound); });
    }

    void Inject(Container& services) override { services.Fill(soundController); }

private:
    Revizidur::AudioSystem::Sound sound;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

NYRA_COMPONENT(ButtonSound)

} // namespace Com::Pelvanto::Nyra::UI
