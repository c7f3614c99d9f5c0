/*
 * Holds the list of assets, read from and written to JSON, and answers searches by key, type and
 * label. The constructor sorts the entries by key and then type; Find relies on that order for its
 * binary search, and Select returns its matches in it.
 */
#include "platform/assets/Catalogue.h"

#include "platform/storage/JsonText.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

namespace {

constexpr std::size_t HashDigits = 64;

using Address = std::pair<std::string_view, std::string_view>;

Address AddressOf(const CatalogueEntry& entry) {
    return {entry.key, entry.type};
}

bool AnswersTo(const CatalogueEntry& entry, std::string_view name) {
    return entry.key == name || entry.HasLabel(name);
}

CatalogueEntry ReadEntry(const Json& json) {
    // The values follow the order of the struct's members, and at throws when a field is absent.
    CatalogueEntry entry{json.at("key"), json.at("type"), json.at("labels"), json.at("hash"), json.at("size")};
    // The hash becomes a file name, and a catalogue can come from the network.
    if (entry.hash.size() != HashDigits || entry.hash.find_first_not_of("0123456789abcdef") != std::string::npos ||
        entry.size <= 0) {
        throw std::runtime_error("The catalogue's entry for " + entry.key + " is malformed");
    }
    return entry;
}

} // namespace

Catalogue::Catalogue(std::vector<CatalogueEntry> entries) : entries(std::move(entries)) {
    std::ranges::sort(this->entries, {}, AddressOf);
}

Catalogue Catalogue::Parse(std::string_view text) {
    const Json json = JsonText::Parse(text);
    std::vector<CatalogueEntry> entries;
    for (const Json& asset : json.at("assets")) {
        entries.push_back(ReadEntry(asset));
    }
    return Catalogue(std::move(entries));
}

std::string Catalogue::Text() const {
    Json assets = Json::array();
    for (const auto& [key, type, labels, hash, size] : entries) {
        assets.push_back({{"key", key}, {"type", type}, {"labels", labels}, {"hash", hash}, {"size", size}});
    }
    return Json{{"assets", std::move(assets)}}.dump(1);
}

const CatalogueEntry* Catalogue::Find(std::string_view key, std::string_view type) const {
    const Address wanted{key, type};
    const auto found = std::ranges::lower_bound(entries, wanted, {}, AddressOf);
    // The search gives the first entry that is not below the wanted one: with keys a and c,
    // looking for b lands on c, and the comparison turns that into null. The pointer is good only
    // while the catalogue is neither changed nor destroyed.
    return found != entries.end() && AddressOf(*found) == wanted ? &*found : nullptr;
}

bool Catalogue::Knows(std::string_view name) const {
    return std::ranges::any_of(entries, [&](const CatalogueEntry& entry) { return AnswersTo(entry, name); });
}

std::vector<CatalogueEntry> Catalogue::Select(std::span<const std::string> names, MergeMode mode) const {
    std::vector<CatalogueEntry> selected;
    for (const CatalogueEntry& entry : entries) {
        const auto matches = std::ranges::count_if(names, [&](const auto& name) { return AnswersTo(entry, name); });
        // With the names x and y, an entry that answers only to x has one match: Union takes it,
        // the other mode needs two. Without the test for above zero, an empty list of names would
        // select everything in that other mode.
        if (matches > 0 && (mode == MergeMode::Union || matches == std::ssize(names))) {
            selected.push_back(entry);
        }
    }
    return selected;
}

} // namespace Platform
