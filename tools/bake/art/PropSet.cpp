/*
 * Turns named drawings from one large JSON file into square images. A request is rounded to one of
 * a few sizes and looked up as a PNG on disk; only when that is absent is the entry found, made
 * into an SVG, rasterised and stored. Grading comes after the cache, so the files on disk are
 * ungraded.
 */
#include "bake/art/PropSet.h"

#include "bake/art/Rasterise.h"

#include <fmt/format.h>
#include <glib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <fstream>
#include <optional>

namespace Bake::Art {
namespace {

constexpr int SmallestCachedSize = 256;
constexpr int LargestCachedSize = 1024;
constexpr int DefaultGrid = 32;

int CachedSize(int size) {
    // Both limits are powers of two, so rounding up can't leave the range: 50 gives 256, 300 gives
    // 512 and 2000 gives 1024.
    return static_cast<int>(std::bit_ceil<unsigned>(std::clamp(size, SmallestCachedSize, LargestCachedSize)));
}

/// A few drawings skew a gradient by a right angle, which is infinite and makes the whole drawing fail.
std::string WithoutInfiniteSkews(std::string body) {
    for (const std::string_view skew : {"skewX(90)", "skewX(-90)", "skewY(90)", "skewY(-90)"}) {
        // After an erase the rest moves up to at, so the search goes on from there without a step
        // forward.
        for (auto at = body.find(skew); at != std::string::npos; at = body.find(skew, at)) {
            body.erase(at, skew.size());
        }
    }
    return body;
}

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
    // Opened at its end, so tellg gives the length.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

} // namespace

PropSet::PropSet(std::filesystem::path folder) : folder(std::move(folder)) {}

std::filesystem::path PropSet::InstalledFolder() {
    const auto binaries = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For build/a/b/tool this goes from build/a/b up to build.
    return binaries.parent_path().parent_path() / "props";
}

Raster PropSet::Get(const std::string& name, int size, const Grade& grade) const {
    // A size of 300 is scaled down from the 512 drawing.
    Raster prop = Raster::FromPng(CachedPng(name, CachedSize(size))).Scaled(size, size);
    prop.Apply(grade);
    return prop;
}

std::string PropSet::Address(const std::string& name, int size, const Grade& grade) const {
    // Ungraded, the file's bytes are used without decoding. Graded, Get is asked for the cached
    // size itself, so nothing is rescaled before the image is encoded again.
    const std::string png =
        grade == Grade{} ? CachedPng(name, CachedSize(size)) : Get(name, CachedSize(size), grade).ToPng();
    const std::unique_ptr<char, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return fmt::format("data:image/png;base64,{}", text.get());
}

std::string PropSet::CachedPng(const std::string& name, int size) const {
    // The name holds only the prop and the size, so the folder must be emptied after a change to
    // how props are drawn.
    const auto file = folder / "cache" / fmt::format("{}-{}.png", name, size);
    if (auto cached = ReadAll(file)) {
        return *std::move(cached);
    }
    const std::string png = Rasterise(Source(name), size, size).ToPng();
    std::filesystem::create_directories(file.parent_path());
    // Written under another name and renamed. A failure only costs drawing the prop again.
    g_file_set_contents(file.c_str(), png.data(), std::ssize(png), nullptr);
    return png;
}

std::string PropSet::Source(const std::string& name) const {
    // Read once per object. A missing file is remembered as empty and not looked for again.
    std::call_once(iconsRead, [this] { icons = ReadAll(folder / "icons.json").value_or(""); });
    if (icons.empty()) {
        throw std::runtime_error(fmt::format("the prop set is missing from {}; ./run installs it", folder.string()));
    }

    // The file is 100 MB, so only the one entry is parsed. No drawing contains a brace.
    const std::string key = fmt::format("\"{}\": {{", name);
    const auto found = icons.find(key);
    if (found == std::string::npos) {
        throw std::runtime_error(fmt::format("there is no prop \"{}\"", name));
    }
    // The key ends with the entry's opening brace, so this is the brace itself: 7 past the match
    // for "cup": {.
    const auto start = found + key.size() - 1;
    const auto entry = nlohmann::json::parse(icons.substr(start, icons.find('}', start) - start + 1));
    if (entry.contains("parent")) {
        // An entry with a parent takes its whole drawing from there; its own other fields are
        // ignored.
        return Source(entry["parent"]);
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)",
                       entry.value("width", DefaultGrid), entry.value("height", DefaultGrid),
                       WithoutInfiniteSkews(entry.value("body", std::string())));
}

} // namespace Bake::Art
