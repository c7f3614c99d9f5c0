#include "bake/pipeline/Importer.h"
#include "platform/text/Font.h"

namespace Bake {
namespace {

/// The figures, letters and marks of the game's languages, English, Spanish and Russian. Their fields are made here,
/// so that a text does not have to make them in the frame that first shows it.
std::vector<char32_t> CommonCodePoints() {
    std::vector<char32_t> points;
    const auto add = [&points](char32_t first, char32_t last) {
        for (char32_t point = first; point <= last; ++point) {
            points.push_back(point);
        }
    };
    add(U'!', U'~');
    add(U'\u00a1', U'\u00ff');
    add(U'\u0410', U'\u044f');
    for (const char32_t point :
         std::u32string_view(U"\u0401\u0451\u2013\u2014\u2018\u2019\u201c\u201d\u201e\u2026\u2022\u20ac\u2116")) {
        points.push_back(point);
    }
    return points;
}

/// Reads "X.font.yaml": the font in the `file` that it names.
class FontImporter final : public Importer {
public:
    std::string_view Suffix() const override { return ".font.yaml"; }
    int Version() const override { return Platform::Font::FieldsVersion; }

    void Run(Import& import) const override {
        const YAML::Node file = import.Yaml()["file"];
        if (!file) {
            import.Fail(import.Yaml(), "a font needs a `file`");
        }
        std::string bytes = import.Read(file.as<std::string>());
        std::string fields = Platform::Font(bytes).PrepareFields(CommonCodePoints());
        import.Emit(AssetType::Font, {}, {std::move(bytes), std::move(fields)});
    }
};

NYRA_BAKE_STEP(FontImporter);

} // namespace
} // namespace Bake
