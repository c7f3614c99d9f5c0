/*
 * Turns a key and an asset kind into a shared handle. Load keeps a slot for each key and kind,
 * with a weak pointer to the finished asset and the task that is fetching it, so that overlapping
 * callers share one load. LoadAnew looks the key up, has the bundle downloaded and picks a path by
 * type: a decoder, a sprite sheet, or a template or data asset that may be read twice to fill in
 * its references. Readings begun ahead of a load wait in a map until one takes them.
 */
#include "platform/assets/ContentStore.h"

#include "platform/assets/DataRegistry.h"
#include "platform/assets/LoadedReferences.h"
#include "platform/assets/SpriteSheet.h"
#include "platform/async/Finally.h"
#include "platform/async/WorkerPool.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

[[noreturn]] void ThrowMissing(std::string_view type, std::string_view key) {
    throw std::runtime_error(fmt::format("The content has no {} \"{}\"", type, key));
}

Task<SpriteSheet> DecodeSheet(std::function<Bundle()> read) {
    return RunInBackground([read = std::move(read)] { return SpriteSheet::Read(read()); });
}

} // namespace

ContentStore::ContentStore(ContentPlaces places, WebClient& web) : bundles(std::move(places), web) {
    bundles.Downloaded().Subscribe(*this, [this](const CatalogueEntry& entry) { OnDownloaded(entry); });
}

Task<AssetHandle> ContentStore::Load(std::string key, const AssetKind* kind) {
    // A reference into a std::map stays valid while other loads add slots during the waits below.
    Slot& slot = slots[{key, kind}];
    if (AssetHandle asset = slot.asset.lock()) {
        co_await NextFrame();
        co_return asset;
    }
    if (slot.loading.IsDone()) {
        slot.loading = LoadAnew(key, kind);
    }
    // A finished task holds on to its result.
    const Finally letGo([&slot] {
        // This also runs when a caller stops waiting early, and a load still under way must then
        // stay for the others. After a failure it empties the slot, so the next call starts
        // afresh.
        if (slot.loading.IsDone()) {
            slot.loading = {};
        }
    });
    AssetHandle asset = co_await slot.loading;
    slot.asset = asset;
    co_return asset;
}

AssetHandle ContentStore::FindLoaded(const std::string& key, const AssetKind& kind) const {
    const auto slot = slots.find({key, &kind});
    return slot == slots.end() ? nullptr : slot->second.asset.lock();
}

Bundle ContentStore::ReadNow(std::string_view key, std::string_view type) const {
    const CatalogueEntry* entry = GetCatalogue().Find(key, type);
    if (entry == nullptr) {
        ThrowMissing(type, key);
    }
    return bundles.Reader(*entry)();
}

void ContentStore::ReadAhead(const std::string& key, std::string_view type) {
    const CatalogueEntry* entry = GetCatalogue().Find(key, type);
    std::pair<std::string, std::string> address(key, type);
    if (entry == nullptr || !bundles.IsPresent(*entry) || readAhead.contains(address)) {
        return;
    }
    // A std::packaged_task can only be moved; the shared pointer makes the job copyable.
    auto job = std::make_shared<std::packaged_task<Bundle()>>(bundles.Reader(*entry));
    readAhead.emplace(std::move(address), ReadingAhead{entry->hash, job->get_future()});
    FrameLoop::Get().Workers().Add([job] { (*job)(); });
}

// Removes the reading even when it is out of date, so each serves one load at most. If hash "a1"
// was read and the catalogue now says "b2", the result is empty and the caller reads anew.
// Dropping a packaged_task's future does not block.
std::optional<std::future<Bundle>> ContentStore::TakeReadAhead(const std::string& key, std::string_view type) {
    const auto ahead = readAhead.find({key, std::string(type)});
    if (ahead == readAhead.end()) {
        return std::nullopt;
    }
    ReadingAhead reading = std::move(ahead->second);
    readAhead.erase(ahead);
    // A download may have replaced the one that was read.
    const CatalogueEntry* entry = GetCatalogue().Find(key, type);
    if (entry == nullptr || entry->hash != reading.hash) {
        return std::nullopt;
    }
    return std::move(reading.bundle);
}

Bundle ContentStore::TakeReadNow(const std::string& key, std::string_view type) {
    std::optional<std::future<Bundle>> reading = TakeReadAhead(key, type);
    // Waits for the worker if need be, and rethrows what the reading threw.
    return reading ? reading->get() : ReadNow(key, type);
}

Task<std::shared_ptr<Bundle>> ContentStore::ReadInBackground(CatalogueEntry entry) {
    std::optional<std::future<Bundle>> reading = TakeReadAhead(entry.key, entry.type);
    if (!reading) {
        co_return co_await RunInBackground([read = bundles.Reader(entry)] { return std::make_shared<Bundle>(read()); });
    }
    // It ends as RunInBackground does: in a later frame, and on a virtual clock always in the next one.
    do {
        // One frame passes even if the reading is ready. On a virtual clock the loop ends there
        // and get blocks for the worker, so the number of frames does not depend on the worker's
        // speed.
        co_await NextFrame();
    } while (!FrameLoop::Get().GetTimeSource().IsVirtual() &&
             reading->wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return std::make_shared<Bundle>(reading->get());
}

Task<> ContentStore::LoadScene(std::string key) {
    const std::shared_ptr<Node> layout = co_await Load<Node>(key);
    if (!layout) {
        ThrowMissing(AssetType::Template, key);
    }
    co_await World::Get().LoadScene(key, layout);
}

Task<AssetHandle> ContentStore::LoadAnew(std::string key, const AssetKind* kind) {
    const CatalogueEntry* found = GetCatalogue().Find(key, kind->type);
    if (found == nullptr) {
        // A key of another type, or a label, gives null below. An unknown name throws, unless a
        // sprite is wanted: then it may be an address within an atlas.
        const bool isKnown = GetCatalogue().Knows(key);
        if (!isKnown && kind->type == AssetType::Sprite) {
            co_return co_await LoadAtlasSprite(key);
        }
        co_await NextFrame();
        if (!isKnown) {
            ThrowMissing(kind->type, key);
        }
        co_return nullptr;
    }
    // A copy, because `found` points into the catalogue and need not outlive the waits.
    const CatalogueEntry entry = *found;
    co_await bundles.Download({entry});
    if (kind->decode != nullptr) {
        co_return co_await RunInBackground(
            [key, kind, read = bundles.Reader(entry)] { return kind->decode(key, read()); });
    }
    if (entry.type == AssetType::Atlas) {
        co_return co_await LoadAtlas(entry);
    }
    co_return co_await (entry.type == AssetType::Sprite ? LoadSprite(entry) : LoadDescribed(entry, kind));
}

Task<AssetHandle> ContentStore::LoadSprite(CatalogueEntry entry) {
    const SpriteSheet sheet = co_await DecodeSheet(bundles.Reader(entry));
    co_return std::make_shared<Sprite>(entry.key, sheet.sprites.at(0).frame);
}

// "Units[Tank]" splits at 5 into the atlas "Units" and, from 6 on, 11 - 6 - 1 = 4 characters,
// "Tank". "UI/Icons/Star" splits at its last slash into "UI/Icons" and "Star". Without a separator
// the whole address is sought as an atlas, and that load throws, since only unknown names come
// here.
Task<AssetHandle> ContentStore::LoadAtlasSprite(std::string address) {
    const bool isBracketed = address.ends_with(']');
    const std::size_t split = address.rfind(isBracketed ? '[' : '/');
    const auto atlas = co_await Load<SpriteAtlas>(address.substr(0, split));
    const std::string name = address.substr(split + 1, address.size() - (split + 1) - (isBracketed ? 1 : 0));
    const SpritePtr sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite || !sprite->IsLoaded()) {
        ThrowMissing(AssetType::Sprite, address);
    }
    // Points at the sprite but shares ownership of the atlas handle, so the sprite keeps its atlas
    // loaded.
    co_return AssetHandle(atlas, sprite.get());
}

Task<AssetHandle> ContentStore::LoadAtlas(CatalogueEntry entry) {
    const SpriteSheet sheet = co_await DecodeSheet(bundles.Reader(entry));
    // Sprites can be declared before their atlas is loaded, so the frames go into the binder's
    // atlas, not a new one.
    const std::shared_ptr<SpriteAtlas> atlas = atlases.Atlas(entry.key);
    for (const auto& [name, frame] : sheet.sprites) {
        atlas->Declare(name)->SetFrame(frame);
    }
    // The atlas itself stays, because templates point into it. What the last handle releases is its pictures.
    co_return AssetHandle(atlas.get(), [atlas](void*) { atlas->Unload(); });
}

Task<AssetHandle> ContentStore::LoadDescribed(CatalogueEntry entry, const AssetKind* kind) {
    auto bundle = co_await ReadInBackground(entry);
    // The callback shares the bundle because it may be called twice.
    AssetHandle asset = co_await ReadWithReferences(entry.key, [bundle, kind](ReadContext& context) -> AssetHandle {
        if (kind->type == AssetType::Template) {
            return ReadTemplate(bundle->header, context);
        }
        const DataRegistry::DataClass& dataClass = DataRegistry::ClassOf(bundle->header, context);
        return dataClass.kind == kind ? dataClass.read(bundle->header.at("value"), context) : nullptr;
    });
    co_return asset;
}

// The first reading finds out what the holder refers to: anything not in memory starts to load and
// comes out as null. That result is then dropped, and a second reading picks the assets up through
// FindLoaded. The slots hold them only weakly, so `references`, whose tasks keep the results, must
// live until then.
Task<AssetHandle> ContentStore::ReadWithReferences(std::string key, Read read) {
    LoadedReferences references(*this);
    Container helpers;
    helpers.BindInstance<IContentReferences>(references);
    ReadContext context(&helpers, key);
    const AssetHandle asset = read(context);

    std::vector<Task<>> waits = references.Loads();
    // Settled before the atlases join the waits: their sprites were declared during the first
    // reading, so they alone call for no second one.
    const bool isIncomplete = !waits.empty();
    std::ranges::move(RequestAtlases(references.Atlases()), std::back_inserter(waits));
    co_await WhenAll(std::move(waits));
    co_return isIncomplete ? read(context) : asset;
}

// Nothing here waits for a frame, so a reference that had to start a load is an error. Atlases are
// only requested, and their pictures may arrive after the return. The result is not entered in
// `slots`.
AssetHandle ContentStore::LoadDataNow(const std::string& key, const AssetKind& kind) {
    const Bundle bundle = TakeReadNow(key, kind.type);
    LoadedReferences references(*this, LoadedReferences::Decoding::AtOnce);
    Container helpers;
    helpers.BindInstance<IContentReferences>(references);
    ReadContext context(&helpers, key);
    const DataRegistry::DataClass& dataClass = DataRegistry::ClassOf(bundle.header, context);
    if (dataClass.kind != &kind) {
        ThrowMissing(kind.type, key);
    }
    AssetHandle asset = dataClass.read(bundle.header.at("value"), context);
    if (!references.Loads().empty()) {
        context.Fail("it refers to content that cannot be loaded at once");
    }
    WhenAll(RequestAtlases(references.Atlases())).OwnedBy(*this);
    return asset;
}

std::vector<Task<>> ContentStore::RequestAtlases(const std::set<std::string>& names) {
    std::vector<Task<>> waits;
    for (const std::string& atlas : names) {
        if (IsAtlasPresent(atlas)) {
            waits.push_back(atlases.Request(atlas));
        } else {
            // Left out of the waits, so the holder is ready without it; OnDownloaded requests it
            // later.
            awaitedAtlases.insert(atlas);
        }
    }
    return waits;
}

bool ContentStore::IsAtlasPresent(const std::string& name) const {
    const CatalogueEntry* entry = GetCatalogue().Find(name, AssetType::Atlas);
    return entry != nullptr && bundles.IsPresent(*entry);
}

void ContentStore::OnDownloaded(const CatalogueEntry& entry) {
    if (entry.type == AssetType::Atlas && awaitedAtlases.erase(entry.key) > 0) {
        atlases.Request(entry.key).Forget();
    }
}

} // namespace Platform
