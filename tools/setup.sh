# The Debian packages (12 and 13) that Brimvalo needs, and the helpers that ./play and ./check share. Source this file.
# shellcheck shell=bash disable=SC2034

build_packages=(g++ cmake ninja-build pkg-config nlohmann-json3-dev libfmt-dev libcli11-dev)
art_packages=(librsvg2-dev libcairo2-dev libstb-dev libpango1.0-dev libwebp-dev fonts-league-spartan)
desktop_packages=(libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev libgl1-mesa-dri libegl1 xdg-utils)
play_packages=("${build_packages[@]}" "${art_packages[@]}" "${desktop_packages[@]}")
web_packages=(clang-19 lld-19 llvm-19 wasi-libc libc++-19-dev-wasm32 libclang-rt-19-dev-wasm32 python3)
bench_packages=(libbenchmark-dev xvfb xauth)
check_packages=(libgtest-dev libgmock-dev clang-format-19 clang-tidy-19 xvfb xauth xdotool chromium)
# Node.js often comes from elsewhere, and Debian's packages would conflict with that copy.
command -v npm >/dev/null || check_packages+=(nodejs npm)

# Only needed to remake the committed OGG files from their sources.
sound_packages=(abcmidi fluidsynth fluidr3mono-gm-soundfont sox vorbis-tools)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so these packages or their like are taken to be installed: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        # The lists share a few packages, such as the virtual display.
        [[ " ${missing[*]} " != *" $package "* ]] || continue
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root, then try again." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Some package lists could not be refreshed; trying with the old ones."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTION...]
configure() {
    cmake --log-level=WARNING --preset "$@" >/dev/null
}

# Fills build-web/site with the static files of the web version. The release build must have baked the assets.
build_site() {
    configure web
    cmake --build --preset web
    rm -rf build-web/site
    cmake --install build-web >/dev/null
}
