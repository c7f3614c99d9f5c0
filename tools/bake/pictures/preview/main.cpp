/*
 * Reads a picture's description, paints its findables into a PNG and prints what FaultsInSight
 * reports, with an exit code that tells scripts whether there was any fault.
 */
#include "bake/art/PropSet.h"
#include "bake/art/SvgDocument.h"
#include "bake/pictures/PictureRules.h"

#include <fmt/format.h>

int main(int argc, char** argv) try {
    using namespace Bake;
    if (argc != 3) {
        fmt::print(stderr,
                   "Paints an episode's picture with everything in it.\nUsage: nyra-picture X.picture.yaml X.png\n");
        return EXIT_FAILURE;
    }
    const Pictures::Picture picture = Pictures::ReadPicture(argv[1]);
    const Art::PropSet props(Art::PropSet::InstalledFolder());
    const Pictures::Painting painting(picture, Art::SvgDocument(picture.room), props);
    // Saved before the check, so the image is there to look at when faults are printed.
    painting.Show(picture.Findables()).SavePng(argv[2]);

    const Pictures::Faults faults = Pictures::FaultsInSight(picture, painting);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
