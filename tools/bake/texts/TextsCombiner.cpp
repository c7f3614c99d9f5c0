/*
 * Merges the tags of all texts pieces into one map sorted by name, then writes a JSON table for
 * each language code. Gather both merges and checks. What it finds goes to Problems without
 * stopping the run, so the tables are still built, with an empty text where a translation is
 * missing. The map points into the pieces instead of copying their texts, so the pieces must stay
 * unchanged until the tables are done.
 */
#include "bake/pipeline/Combiner.h"
#include "bake/pipeline/YamlReader.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace Bake {
namespace {

// The first code is the original that the other texts are compared with.
constexpr std::array LanguageCodes{"en", "es", "ru"};
// The placeholders are "[0]" to "[9]". The number is written as a single character, so this cannot
// go above 10.
constexpr int MostPlaceholders = 10;

/// Gathers the tags of all files into one table for each language, "Language_en" and so on.
class TextsCombiner final : public Combiner {
public:
    std::string_view Takes() const override { return PieceType::Texts; }

    std::vector<Asset> Run(std::vector<Asset> pieces, Problems& problems) const override {
        const Tags tags = Gather(pieces, problems);
        std::vector<Asset> tables;
        for (const char* code : LanguageCodes) {
            // A sorted object: the ordered kind takes quadratic time to fill.
            nlohmann::json table = nlohmann::json::object();
            for (const auto& [name, tag] : tags) {
                table[name] = tag.texts->value(code, "");
            }
            tables.push_back({.key = fmt::format("Language_{}", code),
                              .type = std::string(AssetType::File),
                              .blobs = {table.dump()}});
        }
        return tables;
    }

private:
    struct Tag {
        const Json* texts;
        std::string source;
    };
    using Tags = std::map<std::string, Tag>;

    static Tags Gather(const std::vector<Asset>& pieces, Problems& problems) {
        Tags tags;
        for (const Asset& piece : pieces) {
            for (const auto& [name, texts] : piece.header.items()) {
                if (name == SourceKey) {
                    continue;
                }
                const Tag tag{&texts, SourceOf(texts, piece.source)};
                // `emplace` keeps the first definition. A later one is reported and left out of
                // the tables, but its translations are still checked below.
                if (const auto [first, isNew] = tags.emplace(name, tag); !isNew) {
                    problems.Add(tag.source,
                                 fmt::format("the tag \"{}\" is already defined at {}", name, first->second.source));
                }
                CheckTranslations(name, tag, problems);
            }
        }
        return tags;
    }

    static void CheckTranslations(const std::string& name, const Tag& tag, Problems& problems) {
        // A missing original counts as an empty text, so a translation with "[0]" is then reported
        // too.
        const std::string original = tag.texts->value(LanguageCodes.front(), "");
        for (const char* code : LanguageCodes) {
            if (!tag.texts->contains(code)) {
                problems.Add(tag.source, fmt::format(R"(the tag "{}" has no "{}" text)", name, code));
            } else if (!HaveSamePlaceholders(original, tag.texts->at(code))) {
                problems.Add(tag.source, fmt::format(R"(the "{}" text of "{}" has other placeholders)", code, name));
            }
        }
    }

    static bool HaveSamePlaceholders(const std::string& original, const std::string& translation) {
        // Just the presence of each placeholder counts, not its order or number: "[0] of [1]"
        // agrees with "[1]: [0], [0]", but not with "[0]".
        for (int index = 0; index < MostPlaceholders; ++index) {
            const std::string placeholder{'[', static_cast<char>('0' + index), ']'};
            if (original.contains(placeholder) != translation.contains(placeholder)) {
                return false;
            }
        }
        return true;
    }
};

NYRA_BAKE_STEP(TextsCombiner);

} // namespace
} // namespace Bake
