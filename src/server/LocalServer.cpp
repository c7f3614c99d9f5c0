/*
 * Stocks the given services with a catalogue, registers a handler for each function name, and
 * gives the WebClient one picture to serve. Fixed replies are parsed from text assets when their
 * function is called, while the token, the daily challenge and the events are worked out in code.
 */
#include "server/LocalServer.h"

#include "platform/assets/ContentStore.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/WebClient.h"
#include "platform/async/WorkerPool.h"
#include "platform/local/LocalServices.h"
#include "platform/render/Sprite.h"
#include "server/LiveFunctions.h"

#include <array>

namespace Com::Pelvanto::Nyra::LocalServer {

namespace {

Task<StandInCatalog> LoadCatalog() {
    co_return *co_await ContentStore::Get().Load<StandInCatalog>("StandInCatalog");
}

// The key is taken by value: a coroutine keeps such a parameter in its own frame, whereas a
// reference could dangle once it suspends.
Task<Json> LoadReply(std::string key) {
    co_return Json::parse((co_await ContentStore::Get().Load<TextAsset>(std::move(key)))->text);
}

Task<std::string> LoadJpeg(std::string key) {
    const SpritePtr picture = co_await ContentStore::Get().Load<Sprite>(std::move(key));
    co_return co_await RunInBackground([texture = picture->GetTexture()] { return texture->ToBitmap().EncodeJpeg(); });
}

Json GetToken(LocalServices& services, const Json& request) {
    const bool namesUser = request.contains("uid") && request["uid"].is_string();
    // A missing uid, or one that is no string, never reaches the services. It ends like a refusal,
    // with an empty token and an error text.
    const auto token = namesUser ? services.MintTokenForCaller(request["uid"].get<std::string>()) : std::nullopt;
    return {{"token", token.value_or("")}, {"error", token ? "" : "The id is not the caller's"}};
}

void DeployFixedReplies(LocalServices& services) {
    const auto label = std::to_array<std::string>({"CloudFunction"});
    for (const CatalogueEntry& entry : ContentStore::Get().GetCatalogue().Select(label, MergeMode::Union)) {
        // The handler keeps its own copy of the key, as it can run long after this loop.
        services.Deploy(entry.key, [key = entry.key](const Json&) { return LoadReply(key); });
    }
}

} // namespace

void Install(LocalServices& services) {
    // Install is no coroutine, and so hands over the catalogue's task and not the catalogue.
    services.Stock(LoadCatalog());
    DeployFixedReplies(services);
    // The handler refers to the services, so they must outlive it.
    services.Deploy("getNyraToken",
                    [&services](const Json& request) { return Task<Json>::FromResult(GetToken(services, request)); });
    services.Deploy("getNyraDailyChallenge", [](const Json&) { return LiveFunctions::GetDailyChallenge(); });
    services.Deploy("getNyraEvents", [](const Json&) { return LiveFunctions::GetEvents(); });
    WebClient::Get().Serve("https://news.nyra.invalid/picture.jpg", [] { return LoadJpeg("NewsletterPicture"); });
}

} // namespace Com::Pelvanto::Nyra::LocalServer
