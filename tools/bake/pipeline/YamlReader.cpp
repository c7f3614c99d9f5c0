/*
 * Walks a YAML tree and builds JSON from it. Convert chooses by the kind of node and calls itself
 * for lists, ConvertMap for maps and Include for other files, which come back through Read.
 * `files` works as a stack whose last entry is the file being converted: it gives messages their
 * place, relative includes their folder, and shows when a file includes itself.
 */
#include "bake/pipeline/YamlReader.h"

#include "bake/pipeline/SourceError.h"
#include "platform/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Bake {

namespace {

// The tag that yaml-cpp gives to an unquoted scalar without a tag of its own, so a quoted "5"
// stays a text.
constexpr std::string_view PlainScalarTag = "?";

// Whole numbers are tried before fractions, so that 5 does not become 5.0. Infinities and NaN stay
// texts, as JSON has no numbers for them.
Json ConvertPlainScalar(const std::string& text) {
    if (text == "true" || text == "false") {
        return text == "true";
    }
    if (const auto whole = Platform::Strings::ParseNumber<std::int64_t>(text)) {
        return *whole;
    }
    if (const auto fraction = Platform::Strings::ParseNumber<float>(text); fraction && std::isfinite(*fraction)) {
        return *fraction;
    }
    return text;
}

} // namespace

std::string SourceOf(const Json& json, const std::string& fallback) {
    return json.is_object() ? json.value(SourceKey, fallback) : fallback;
}

Json WithoutSources(Json json) {
    if (json.is_object()) {
        json.erase(SourceKey);
    }
    if (json.is_structured()) {
        for (Json& member : json) {
            member = WithoutSources(std::move(member));
        }
    }
    return json;
}

Json YamlReader::Read(const std::filesystem::path& file) {
    // Opened before it is pushed: if that throws, the last entry is still the file with the
    // `!include`, which is the one that Include has to name.
    const std::string text = open(file);
    files.push_back(file);
    try {
        Json json = Convert(YAML::Load(text));
        // Popped only after a successful conversion, because the handler below needs the entry for
        // its message. Start with a new reader after a failure.
        files.pop_back();
        return json;
    } catch (const YAML::Exception& failure) {
        throw SourceError(Where(failure.mark), failure.msg);
    }
}

Json YamlReader::Convert(const YAML::Node& node) {
    if (node.IsMap()) {
        return ConvertMap(node);
    }
    if (node.IsSequence()) {
        Json list = Json::array();
        for (const YAML::Node& item : node) {
            list.push_back(Convert(item));
        }
        return list;
    }
    // What is left is null, which is also what an empty file gives.
    if (!node.IsScalar()) {
        return nullptr;
    }
    if (node.Tag() == "!include") {
        return Include(node);
    }
    return node.Tag() == PlainScalarTag ? ConvertPlainScalar(node.Scalar()) : Json(node.Scalar());
}

Json YamlReader::ConvertMap(const YAML::Node& map) {
    // Goes in first, so neither the map nor its defaults can replace it; a "$source" written in
    // the map itself is reported as given twice.
    Json object = {{SourceKey, Where(map.Mark())}};
    Json defaults = Json::object();
    for (const auto& member : map) {
        const auto name = member.first.as<std::string>();
        if (name == "<<") {
            defaults.update(Convert(member.second));
        } else if (!object.emplace(name, Convert(member.second)).second) {
            throw SourceError(Where(member.first.Mark()), fmt::format("\"{}\" is given twice", name));
        }
    }
    // Added after the map's own members, wherever `<<` stood. emplace leaves existing names alone:
    // with `cost: 5` in the map and `cost: 3` in the defaults, 5 remains.
    for (const auto& [name, value] : defaults.items()) {
        object.emplace(name, std::move(value));
    }
    return object;
}

Json YamlReader::Include(const YAML::Node& name) {
    const bool fromRoot = name.Scalar().starts_with("assets/");
    // Normalised so that one file reached by different routes compares equal below: "../b/y.yaml"
    // in "assets/a/x.yaml" becomes "assets/b/y.yaml".
    const auto file = ((fromRoot ? "" : files.back().parent_path()) / name.Scalar()).lexically_normal();
    // Looks only at files still being read, so a file may be included several times side by side.
    if (std::ranges::find(files, file) != files.end()) {
        throw SourceError(Where(name.Mark()), file.string() + " includes itself");
    }
    try {
        return Read(file);
    } catch (const std::system_error&) {
        throw SourceError(Where(name.Mark()), "cannot read " + file.string());
    }
}

std::string YamlReader::Where(const YAML::Mark& mark) const {
    return fmt::format("{}:{}", files.back().string(), std::max(mark.line, 0) + 1);
}

} // namespace Bake
