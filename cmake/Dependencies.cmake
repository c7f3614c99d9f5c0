find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Runtime REQUIRED IMPORTED_TARGET
    sdl2 x11 libwebp glesv2 egl freetype2 harfbuzz openal sndfile ogg libcrypto sqlite3 fmt)
# These are loaded when they are first needed (see SharedLibrary.h), so only their headers are needed here.
pkg_check_modules(Loaded REQUIRED libcurl theoradec SDL2_image)
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 pugixml fluidsynth theoraenc)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# What every source file is compiled with.
add_library(nyra_base INTERFACE)
target_include_directories(nyra_base INTERFACE src tools ${PROJECT_BINARY_DIR}/generated ${Loaded_INCLUDE_DIRS})
target_compile_definitions(nyra_base INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(nyra_base INTERFACE PkgConfig::Runtime box2d::box2d Threads::Threads ${CMAKE_DL_LIBS})
