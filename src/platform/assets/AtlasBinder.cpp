/*
 * Hands out one shared object per atlas and sprite before their content is loaded, and publishes a
 * request when that content is needed. A subscriber answers with the loaded atlas, which is
 * announced before the request's task ends.
 */
#include "platform/assets/AtlasBinder.h"

#include "platform/async/Finally.h"
#include "platform/render/SpriteAtlas.h"

namespace Platform {

Task<> AtlasBinder::Request(const std::string& atlas) {
    Task<>& request = requests[atlas];
    // A new entry's default task passes this test as a finished one does, so an atlas can be
    // requested again later.
    if (request.IsDone()) {
        const CompletionSource<> answered;
        request = answered.GetTask();
        // Shared by the callback's copies: when the last is dropped uncalled, Finally still ends
        // the task, so no awaiter hangs.
        const auto finish = std::make_shared<Finally>([answered] { answered.SetResult(); });
        requested.Publish(atlas, lifetime.Guard([this, finish](const SpriteAtlas& bound) {
            registered.Publish(bound.Name());
            finish->Run();
        }));
    }
    return request;
}

void AtlasBinder::RequestFor(const Sprite& sprite) {
    if (const auto found = atlasOfSprite.find(&sprite); found != atlasOfSprite.end()) {
        Request(found->second).Forget();
    }
}

std::shared_ptr<SpriteAtlas> AtlasBinder::Atlas(const std::string& name) {
    std::shared_ptr<SpriteAtlas>& atlas = atlases[name];
    if (!atlas) {
        atlas = std::make_shared<SpriteAtlas>(name);
    }
    return atlas;
}

SpritePtr AtlasBinder::Declare(const std::string& atlas, const std::string& sprite) {
    SpritePtr declared = Atlas(atlas)->Declare(sprite);
    atlasOfSprite.try_emplace(declared.get(), atlas);
    return declared;
}

} // namespace Platform
