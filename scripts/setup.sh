# Shared by ./run and ./test, which source it from the project's root. Installs what is missing and builds.

PACKAGES=(
    clang-19 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libx11-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev
    libfreetype-dev libharfbuzz-dev fonts-vollkorn fonts-noto-core
    libopenal-dev libsndfile1-dev libtheora-dev libogg-dev libbox2d-dev
    nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libsqlite3-dev libfmt-dev libcli11-dev
    libyaml-cpp-dev librsvg2-dev libpugixml-dev libwebp-dev libfluidsynth-dev musescore-general-soundfont-small
    libgtest-dev libgmock-dev libcpp-httplib-dev
)

PROPS_PACKAGE=@iconify-json/fluent-emoji@1.2.7
PROPS_SHA256=8044210dbf11e016d4de85f15d01a243423bd832457e7e2491df1b751c0e272b

say() { printf '== %s\n' "$*" >&2; }

fail() {
    say "$*"
    exit 1
}

# install_packages WHY PACKAGE...
install_packages() {
    local why=$1 missing=() package sudo=()
    shift
    command -v dpkg-query >/dev/null || fail "This script knows Debian 12 only. Elsewhere, install the like of: $*"
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    say "Installing Debian packages $why: ${missing[*]}"
    if ((EUID != 0)); then
        say "That needs root, so sudo may ask for your password."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The small drawings that lie about in the pictures. They are credited in README.md and never committed.
fetch_props() {
    [[ ! -f build/props/icons.json ]] || return 0
    command -v npm >/dev/null || install_packages "to fetch the prop drawings" npm

    say "Fetching the prop drawings, $PROPS_PACKAGE"
    local download=build/props/download archive
    mkdir -p "$download"
    archive=$download/$(npm pack --silent --pack-destination "$download" "$PROPS_PACKAGE")
    sha256sum --check --status <<<"$PROPS_SHA256  $archive" || fail "The prop drawings have the wrong checksum."
    tar -xzf "$archive" -C "$download" package/icons.json
    mv "$download/package/icons.json" build/props/
    rm -r "$download"
}

set_up() {
    install_packages "to build and run the game" "${PACKAGES[@]}"
    fetch_props
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Building $preset. The first time takes some minutes."
        cmake --preset "$preset" --log-level=WARNING >&2
    fi
    ninja -C "build/$preset" "$@" >&2
}
