#pragma once

#include <filesystem>
#include <memory>
#include <source_location>
#include <vector>

namespace Bake {

/// The importers, combiners or checks of this program. They add themselves before main runs.
template <class Step>
class Registry {
public:
    struct Entry {
        std::unique_ptr<const Step> step;
        /// The file that registered the step, from the project's root.
        std::filesystem::path code;
    };

    static const std::vector<Entry>& All() { return Entries(); }

    template <class Concrete>
    static bool Add(std::source_location caller = std::source_location::current()) {
        Entries().push_back({std::make_unique<Concrete>(), FromRoot(caller.file_name())});
        return true;
    }

    /// The compiler may have been given the file by a path from the build's folder, which lies in the project's.
    static std::filesystem::path FromRoot(const std::filesystem::path& file) {
        std::filesystem::path fromRoot;
        for (auto part = file.begin(); part != file.end(); ++part) {
            if (!fromRoot.empty() || *part != "..") {
                fromRoot /= *part;
            }
        }
        return fromRoot;
    }

private:
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

} // namespace Bake

/// Adds an Importer, a Combiner or a Check to the bake. Write it in the class's .cpp file, inside its namespace.
#define NYRA_BAKE_STEP(Class)                                                                                          \
    [[maybe_unused]] static const bool registered##Class = ::Bake::Registry<Class::Step>::Add<Class>()
