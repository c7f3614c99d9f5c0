/*
 * Loads a library with dlopen, looks up its functions by name, and turns a failure of either into
 * an exception that says which library is concerned.
 */
#include "platform/app/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

SharedLibrary::SharedLibrary(const char* file, std::string what)
    : what(std::move(what)), handle(dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (handle == nullptr) {
        throw std::runtime_error(fmt::format("The {} is missing: {}", this->what, dlerror()));
    }
}

SharedLibrary::~SharedLibrary() {
    // RTLD_NODELETE keeps the library mapped, so addresses from Find stay callable.
    dlclose(handle);
}

void* SharedLibrary::Address(const char* name) const {
    void* const address = dlsym(handle, name);
    if (address == nullptr) {
        throw std::runtime_error(fmt::format("The {} lacks {}", what, name));
    }
    return address;
}

} // namespace Platform
