// Keeps the system's libraries out of the leak check, so that whatever it reports is ours.
#if __has_feature(address_sanitizer)

// NOLINTBEGIN(readability-identifier-naming, bugprone-reserved-identifier): the names are the runtimes' own.

/// A graphics driver holds memory in its globals, which would count as lost once the driver is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// NOLINTEND(readability-identifier-naming, bugprone-reserved-identifier)

#endif
