/*
 * Command-line tool that draws SVG files and props into one PNG. Arguments fill a Request, Draw
 * turns each input into captioned pictures, and ContactSheet arranges them for saving. A standard
 * exception on the way is printed to standard error and gives exit code 1.
 */
#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/art/preview/ContactSheet.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Bake::Art;

namespace {

struct Request {
    std::vector<std::string> inputs;
    std::string output = "preview.png";
    std::vector<std::string> sprites;
    std::string grade = "1 1 1 1";
    std::string background = "4a5560";
    // In the drawing's units. Left at zero it makes an empty window, which stands for the whole
    // drawing.
    std::array<int, 4> crop{};
    int propSize = 128;
    int width = 1560;
    // The scale and the id lists are set straight from the arguments; Draw fills in the window and
    // the grade.
    RenderOptions options;
};

Pixel ParseColour(const std::string& hex) {
    const auto rgb = std::stoul(hex.substr(hex.starts_with('#') ? 1 : 0), nullptr, 16);
    // Byte 0 is the lowest, so "4a5560" gives blue 60, green 55 and red 4a, the order in which
    // Pixel holds them.
    const auto byte = [rgb](int index) { return static_cast<std::uint8_t>(rgb >> (8 * index)); };
    // Full alpha means that the premultiplied channels equal the plain ones.
    return {byte(0), byte(1), byte(2), 255};
}

std::vector<Captioned> Draw(const Request& request) {
    const PropSet props(PropSet::InstalledFolder());
    RenderOptions options = request.options;
    // The window counts pixels after scaling, so a crop of 10 units at scale 2 becomes 20.
    const auto cropped = [&](int index) { return static_cast<int>(request.crop[index] * options.scale); };
    options.window = {cropped(0), cropped(1), cropped(2), cropped(3)};
    options.grade = Grade::Parse(request.grade);

    std::vector<Captioned> entries;
    for (const std::string& input : request.inputs) {
        // The ending decides: an input without ".svg" is taken as the name of a prop and drawn at
        // the requested prop size.
        if (!input.ends_with(".svg")) {
            entries.emplace_back(input, props.Get(input, request.propSize, options.grade));
            continue;
        }
        const SvgDocument document{std::filesystem::path(input)};
        for (const SheetSprite& sprite : document.Sprites()) {
            // The filter also applies to a file that is no sheet; its one sprite bears the file's
            // name without the extension.
            if (request.sprites.empty() || std::ranges::count(request.sprites, sprite.name) > 0) {
                // Throws if an id from --only or --without is missing, so with several SVG inputs
                // the ids must exist in each document drawn.
                entries.emplace_back(sprite.name, document.RenderSprite(sprite.name, props, options));
            }
        }
    }
    return entries;
}

} // namespace

// The try block spans the whole function, so a malformed grade or colour, an unreadable file and a
// failed save all reach the handler below.
int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Draws SVG files, sprite sheets and props into one PNG, as the bake would.");
    app.add_option("inputs", request.inputs, "SVG files and names of props")->required();
    app.add_option("-o,--output", request.output, "The PNG to write")->capture_default_str();
    app.add_option("-s,--scale", request.options.scale, "Pixels for each unit")->check(CLI::PositiveNumber);
    app.add_option("--crop", request.crop, "X,Y,WIDTH,HEIGHT in the drawing's units")->delimiter(',');
    app.add_option("--sprites", request.sprites, "Only these sprites of a sheet")->delimiter(',');
    app.add_option("--only", request.options.only, "Only the elements with these ids")->delimiter(',');
    app.add_option("--without", request.options.without, "Not the elements with these ids")->delimiter(',');
    app.add_option("--grade", request.grade, "\"SATURATION RED GREEN BLUE\" for props");
    app.add_option("--prop-size", request.propSize, "Size of props named as inputs")->check(CLI::PositiveNumber);
    app.add_option("--width", request.width, "Width at which rows wrap")->capture_default_str();
    app.add_option("--background", request.background, "RRGGBB")->capture_default_str();
    // Returns from main by itself for wrong arguments and for --help, with the exit code that
    // CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    ContactSheet(Draw(request), request.width, ParseColour(request.background)).SavePng(request.output);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
