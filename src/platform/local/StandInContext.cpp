#include "platform/local/StandInContext.h"

#include "platform/async/Wait.h"
#include "platform/services/ServiceError.h"

namespace Platform {

namespace {

constexpr size_t TokenLength = 40;

} // namespace

StandInContext::StandInContext(const std::filesystem::path& file) : database(file) {
    FrameLoop::Get().Leaving().Subscribe(*this, [this] { database.CatchUp(); });
}

Task<std::string> StandInContext::Ask(StandInPrompt prompt) const {
    if (screens != nullptr) {
        co_return co_await screens->Ask(std::move(prompt));
    }
    co_await Delay(prompt.seconds, Clock::Unscaled);
    co_return prompt.seconds > 0 ? "" : prompt.choices.at(0).id;
}

void StandInContext::Notify(const std::string& text) const {
    if (screens != nullptr) {
        screens->Notify(text);
    }
}

std::string StandInContext::IssueToken(const std::string& purpose, const std::string& subject) {
    std::string token = database.NewId(TokenLength);
    subjects[{purpose, token}] = subject;
    return token;
}

std::string StandInContext::Redeem(const std::string& purpose, const std::string& token) const {
    const auto found = subjects.find({purpose, token});
    if (found == subjects.end()) {
        throw ServiceError(ServiceErrorCode::InvalidToken, "The token is not valid");
    }
    return found->second;
}

} // namespace Platform
