#if __has_feature(address_sanitizer)

/// Keeps libraries loaded to the end. A graphics driver holds memory in its own globals, and once it is unloaded the
/// leak check would report all of that as ours.
extern "C" int dlclose(void*) { // NOLINT(readability-identifier-naming): it replaces the C library's.
    return 0;
}

#endif
