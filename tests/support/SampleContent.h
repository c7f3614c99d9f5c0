/*
 * Builds a small set of content on disk, with a built-in folder, a served folder and a place for
 * the cache, all inside one temporary folder. Adding an asset packs it, writes its file, updates
 * the list of entries and writes the catalogue anew from that list. Places then hands the three
 * locations to a content store, so this object must outlive whatever reads from them.
 */
#pragma once

#include "platform/assets/AssetType.h"
#include "platform/assets/BundleStore.h"
#include "platform/assets/WebClient.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/storage/Sha256.h"
#include "support/TemporaryFolder.h"

#include <webp/encode.h>

namespace Testing {

/// A little content of a test's own, laid out as the bake would.
class SampleContent {
public:
    using Labels = std::vector<std::string>;

    // Even with nothing added, both folders hold a catalogue that can be read.
    SampleContent() { WriteCatalogues(); }

    /// Replaces an asset that has the same key and type.
    Platform::CatalogueEntry Add(const std::string& key, std::string_view type, const Platform::Bundle& bundle,
                                 Labels labels = {}) {
        const std::string bytes = bundle.Pack();
        // The hash and the size are those of the packed bytes, exactly as written to the file
        // below.
        const Platform::CatalogueEntry entry{key, std::string(type), std::move(labels), Platform::Sha256::Hex(bytes),
                                             std::ssize(bytes)};
        Write((entry.IsRemote() ? RemoteFolder() : BuiltInFolder()) / entry.FileName(), bytes);
        // Both key and type must match, so a text and an atlas may share a key. The new entry goes
        // to the end of the list.
        std::erase_if(entries, [&](const auto& old) { return old.key == key && old.type == type; });
        entries.push_back(entry);
        WriteCatalogues();
        return entry;
    }

    Platform::CatalogueEntry AddText(const std::string& key, std::string text, Labels labels = {}) {
        return Add(key, Platform::AssetType::File, {.blobs = {std::move(text)}}, std::move(labels));
    }

    /// Every sprite is 4 by 2.
    void AddAtlas(const std::string& key, const std::vector<std::string>& sprites, Labels labels = {},
                  std::string_view type = Platform::AssetType::Atlas) {
        Platform::Bundle bundle;
        for (const std::string& name : sprites) {
            // Names and pictures are paired by position: the first name in the header belongs to
            // the first blob.
            bundle.header["sprites"].push_back({{"name", name}, {"strips", 1}});
            bundle.blobs.push_back(BlankPicture());
        }
        Add(key, type, bundle, std::move(labels));
    }

    /// From now on changes reach only the served catalogue, as they do once a game has shipped.
    void Ship() { isShipped = true; }

    std::filesystem::path RemoteFolder() const { return folder / "remote"; }
    std::filesystem::path CacheFolder() const { return folder / "cache"; }
    // Addresses the served folder directly; the other overload takes the address of a server
    // instead, such as one that misbehaves.
    Platform::ContentPlaces Places() const { return Places(Platform::WebClient::AddressOf(RemoteFolder())); }
    Platform::ContentPlaces Places(std::string address) const {
        return {BuiltInFolder(), CacheFolder(), std::move(address)};
    }

private:
    static std::string BlankPicture() {
        // 4 by 2 pixels of 4 channels make 32 bytes, all zero and so fully transparent.
        const std::array<std::uint8_t, 4 * 2 * 4> pixels{};
        std::uint8_t* bytes = nullptr;
        // The fourth argument is the length of a row in bytes, 4 pixels of 4 bytes, or 16.
        const std::size_t size = WebPEncodeLosslessRGBA(pixels.data(), 4, 2, 4 * 4, &bytes);
        std::string picture(bytes, bytes + size);
        // The encoder allocated this buffer, so it is copied into the string first and then
        // released with WebP's own function.
        WebPFree(bytes);
        return picture;
    }

    static void Write(const std::filesystem::path& file, std::string_view bytes) {
        Platform::Files::Write(file, bytes, Platform::Files::Durability::Unsynced);
    }

    std::filesystem::path BuiltInFolder() const { return folder / "built in"; }

    void WriteCatalogues() const {
        const std::string text = Platform::Catalogue(entries).Text();
        Write(RemoteFolder() / Platform::Catalogue::FileName, text);
        // After Ship the built-in catalogue keeps its last state while the served one moves on,
        // which gives a test two catalogues that differ.
        if (!isShipped) {
            Write(BuiltInFolder() / Platform::Catalogue::FileName, text);
        }
    }

    TemporaryFolder folder;
    std::vector<Platform::CatalogueEntry> entries;
    bool isShipped = false;
};

} // namespace Testing
