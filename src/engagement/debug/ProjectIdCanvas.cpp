/*
 * Hides its node on creation and then follows the backend's status. The project id is compared
 * when the status becomes Ready, and the node is shown if it matches; other statuses leave it as
 * it was.
 */
#include "online/backend/FirebaseWrapper.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::Debug {

/// A marker that shows only when the game runs against the development backend.
class ProjectIdCanvas final : public Component {
public:
    void Inject(Container& services) override { services.Fill(firebaseWrapper); }

private:
    static constexpr std::string_view DevelopmentProject = "local-stand-in";

    void OnCreate() override {
        // Comes before the subscription, so that it can't undo a status that is reported straight
        // away.
        SetActive(false);
        firebaseWrapper->Status().Subscribe(*this, [this](Backend::FirebaseStatus status) {
            if (status == Backend::FirebaseStatus::Ready) {
                SetActive(firebaseWrapper->ProjectId() == DevelopmentProject);
            }
        });
    }

    Service<Backend::FirebaseWrapper> firebaseWrapper;
};

NYRA_COMPONENT(ProjectIdCanvas)

} // namespace Com::Pelvanto::Nyra::Debug
