// One program for all the fuzz targets: "nyra-fuzz TARGET [libFuzzer's flags and folders]".

#include "fuzz/Fuzz.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// libFuzzer's entry for a program that has its own main. It is declared by hand, and takes argc
// and argv by address.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const std::uint8_t*, std::size_t));

namespace {

struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
};

constexpr auto Targets = std::to_array<Target>({
    {"config", Fuzzing::Config},
    {"progress", Fuzzing::Progress},
    {"catalogue", Fuzzing::Catalogue},
    {"replies", Fuzzing::Replies},
    {"conditions", Fuzzing::Conditions},
    {"richtext", Fuzzing::RichText},
});

/// The processes that libFuzzer starts itself, for -fork or -merge, get the same arguments without the target's name.
constexpr const char* TargetVariable = "NYRA_FUZZ_TARGET";

// Set by main before the driver starts. RunOne has no parameter to carry the target, and uses this
// without a null check.
const Target* chosen = nullptr;

// The name must match exactly. The pointer leads into Targets, which lives as long as the program;
// null means no such target.
const Target* Find(std::string_view name) {
    for (const Target& target : Targets) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}

int RunOne(const std::uint8_t* data, std::size_t size) {
    // The bytes have no closing zero, so the size has to travel with them.
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

} // namespace

namespace Fuzzing {

void Expect(bool holds, std::string_view what) {
    if (!holds) {
        // abort raises a signal that libFuzzer reports as a crash, keeping the input that caused
        // it.
        fmt::print(stderr, "Broken: {}\n", what);
        std::abort();
    }
}

} // namespace Fuzzing

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--list") {
        for (const Target& target : Targets) {
            fmt::print("{}\n", target.name);
        }
        return 0;
    }
    if (argc > 1) {
        chosen = Find(argv[1]);
    }
    if (chosen != nullptr) {
        setenv(TargetVariable, argv[1], 1);
        // Drops the target's name by moving the program's name over it: "nyra-fuzz config
        // -runs=10" becomes "nyra-fuzz -runs=10", and argc goes from 3 to 2. The variable is set
        // first, while argv[1] still holds the name.
        argv[1] = argv[0];
        ++argv;
        --argc;
    } else if (const char* named = std::getenv(TargetVariable)) {
        // Reached when the first argument is absent or names no target, as in a child process that
        // starts with a flag.
        chosen = Find(named);
    }
    if (chosen == nullptr) {
        fmt::print(stderr, "Usage: nyra-fuzz TARGET [libFuzzer's flags] [corpus folders or inputs]\nTargets:");
        for (const Target& target : Targets) {
            fmt::print(stderr, " {}", target.name);
        }
        fmt::print(stderr, "\n");
        return 2;
    }
    return LLVMFuzzerRunDriver(&argc, &argv, RunOne);
}
