#pragma once

#include <string>

namespace Platform {

/// A library that is loaded when it is first needed rather than linked. Each library that the program is linked with is
/// searched again for every symbol that a later one looks up, the graphics driver's tens of thousands among them, and
/// is mapped and started before the first line of the game runs; so those that a start does without are loaded here.
/// It stays mapped once loaded, as it would have been linked, because such libraries keep global state.
class SharedLibrary {
public:
    /// Throws std::runtime_error when it is not installed. `what` names it in that message and in those of Find.
    SharedLibrary(const char* file, std::string what);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Points `function` at the library's function `name`, or throws std::runtime_error when it has none.
    template <class Function>
    void Find(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string what;
    void* handle;
};

} // namespace Platform
