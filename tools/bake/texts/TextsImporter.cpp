/*
 * Turns a YAML map of tags into one texts piece whose key is the file. It walks the YAML nodes
 * themselves, so that each failure can point at the node that caused it.
 */
#include "bake/pipeline/Importer.h"
#include "bake/pipeline/YamlReader.h"

namespace Bake {
namespace {

/// Reads "texts.yaml" and "X.texts.yaml": tags, each with its text in every language.
class TextsImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".texts.yaml"; }

    void Run(Import& import) const override {
        Json tags = Json::object();
        for (const auto& entry : import.Yaml()) {
            const auto tag = entry.first.as<std::string>();
            // Without this check the second definition would replace the first in the JSON object.
            if (tags.contains(tag)) {
                import.Fail(entry.first, "the tag \"" + tag + "\" is defined twice");
            }
            tags[tag] = ReadTexts(import, entry.first, entry.second);
        }
        import.Emit({.key = import.File(), .type = std::string(PieceType::Texts), .header = std::move(tags)});
    }

private:
    static Json ReadTexts(const Import& import, const YAML::Node& tag, const YAML::Node& written) {
        if (!written.IsMap()) {
            import.Fail(tag, "a tag takes a map from languages to texts");
        }
        // The tag's place travels among its texts, where the TextsCombiner looks it up for its
        // problems.
        Json texts = {{SourceKey, import.Where(tag)}};
        for (const auto& entry : written) {
            // An unquoted [0], for example, is a YAML list and ends up here.
            if (!entry.second.IsScalar()) {
                import.Fail(entry.first, "a text that holds a comma, a colon or brackets must be quoted");
            }
            // The scalar is taken as its text, so 10 or yes stays a string.
            texts[entry.first.Scalar()] = entry.second.Scalar();
        }
        return texts;
    }
};

NYRA_BAKE_STEP(TextsImporter);

} // namespace
} // namespace Bake
