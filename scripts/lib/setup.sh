# Shared by scripts/run, scripts/test and scripts/bench: installs what is
# missing from Debian's packages and configures and builds one build folder.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Liberation Sans, the window's font, Cyrillic included, is built into the
# program; the window's tests also run on a font setup of DejaVu fonts alone.
# Every build configures the end-to-end tests and the start-up benchmark too,
# which run the program on a virtual X server. The parameter table's texts are
# read from the Designer form by a Python script at build time.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                qt6-base-dev libxcb1-dev fonts-liberation2 fonts-dejavu-core xvfb xauth libx11-dev python3)
# The core is also built for 64-bit ARM and run under qemu-user, and fuzzed
# with Clang's libFuzzer; the C++ files are checked against .clang-format.
TEST_PACKAGES=(g++-aarch64-linux-gnu qemu-user googletest clang-format)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# vintrel-turns' tests build a comma locale (as scripts/test does for its
# quick tests in German) and check its manual page; its benchmark reads peak
# memory from GNU time.
CLI_PACKAGES=(locales groff-base time)
# The icons are drawn from their SVG at build time; the start-up benchmark
# watches the window's first drawing through the X server's DAMAGE extension.
DESKTOP_PACKAGES=(librsvg2-bin libxdamage-dev)
# scripts/pictures takes the window's picture on a virtual X server, pressing
# its button with xdotool and saving it with ImageMagick's import.
PICTURE_PACKAGES=(xdotool imagemagick)
# The Debian packages are built from the source package by debhelper and
# checked with lintian, desktop-file-validate and appstreamcli; their tests
# run under autopkgtest, the window's reading its table through the
# accessibility bus (AT-SPI, from Python).
PACKAGING_PACKAGES=(dpkg-dev debhelper fakeroot file lintian appstream desktop-file-utils autopkgtest
                    at-spi2-core dbus-daemon dbus-bin gir1.2-atspi-2.0 python3-gi xdotool)
# A release is made from git's archive of a commit; its test rebuilds it at
# another clock (faketime), under a German locale (localedef), on fewer CPUs
# (taskset) and shows what differs with diffoscope.
RELEASE_PACKAGES=(git faketime diffoscope-minimal locales util-linux)
# What a screen reader is told is tested on a session bus with the desktop's
# accessibility bus switched on, and what Orca says of it with keys pressed
# on the virtual X server.
ACCESSIBILITY_TEST_PACKAGES=(dbus-daemon dbus-bin at-spi2-core orca xdotool python3)
# The Windows program is cross-built with MinGW-w64 for 64-bit and for 32-bit
# Windows (its icon drawn by a Python
# script), packed into an installer by wixl and tested under Wine on a virtual
# X server, with Wine's own fonts; msiinfo (msitools) reads the installer.
# msibuild (msitools) and faketime give the installer fixed codes and dates.
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix python3 googletest wixl msitools faketime)
# The 32-bit programs need Wine's 32-bit part, which Debian builds for i386
# only: ensure_packages enables that architecture for it.
WINDOWS_TEST_PACKAGES=(wine wine64 wine32:i386 fonts-wine xvfb xauth imagemagick msitools)
# The browser page is compiled to WebAssembly with Emscripten, and the core's
# and shell's GoogleTest tests (from Debian's sources) and the page's core
# tested under node; the page itself in Debian's headless Chromium and Firefox
# ESR (with its German language pack), driven by puppeteer-core from npm, in
# English and in German (whose separator is ",").
# The page carries Liberation Sans cut to its characters as WOFF2 (fonttools'
# pyftsubset, which needs python3-brotli for it), and icons drawn from the SVG.
WEB_BUILD_PACKAGES=(cmake ninja-build emscripten nodejs python3 googletest fonts-liberation2 fonttools python3-brotli
    librsvg2-bin)
WEB_TEST_PACKAGES=(locales chromium chromium-l10n firefox-esr firefox-esr-l10n-de)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_architecture PACKAGE: dpkg takes packages of PACKAGE's architecture
# (i386 for wine32:i386); the apt-get update after it fetches their lists.
ensure_architecture() {
    local architecture=${1#*:}
    [ "$architecture" != "$1" ] || return 0
    [ "$architecture" = "$(dpkg --print-architecture)" ] && return 0
    [[ " $(dpkg --print-foreign-architectures | tr '\n' ' ') " != *" $architecture "* ]] || return 0
    echo "Adding the architecture $architecture"
    as_root dpkg --add-architecture "$architecture"
}

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    for package in "${missing[@]}"; do
        ensure_architecture "$package"
    done
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq -o DPkg::Lock::Timeout=900
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=900 \
        "${missing[@]}" </dev/null
}

# The configurations are those of CMakePresets.json, each in its own build
# folder; the extra options go to cmake, cmake --build or ctest.

# configure_preset PRESET [cmake options...]
configure_preset() {
    (cd "$ROOT" && cmake --preset "$@")
}

# build_preset PRESET [cmake --build options...]
build_preset() {
    local preset=$1
    shift
    (cd "$ROOT" && cmake --build --preset "$preset" --parallel "$(nproc)" "$@")
}

# test_preset PRESET [ctest options...]
test_preset() {
    (cd "$ROOT" && ctest --preset "$@")
}

# configure_and_build PRESET [cmake options...]
configure_and_build() {
    configure_preset "$@"
    build_preset "$1"
}

# The quick tests (label fast) of the build preset once more in German, where
# the decimal separator is a comma and dates and messages are translated: a
# test that depends on the builder's locale fails here. The machine need not
# have the locale generated: it is built into the build folder from the
# sources of Debian's locales.
test_quick_in_another_locale() {
    local locales=$ROOT/build/locales
    mkdir -p "$locales"
    localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8"
    LOCPATH=$locales LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de \
        test_preset build --parallel "$(nproc)" --label-regex '^fast$'
}

# What is shipped, built as any CMake user builds it: in a fresh folder with
# the default generator, Make, which (unlike Ninja) makes no folder for a
# command's output. Its log is build-make/build.log.
build_with_default_generator() {
    local folder=$ROOT/build-make
    rm -rf "$folder"
    mkdir -p "$folder"
    if ! (cmake -S "$ROOT" -B "$folder" -G "Unix Makefiles" -DVINTREL_TESTS=OFF -DVINTREL_BENCH=OFF &&
        cmake --build "$folder" --parallel "$(nproc)") >"$folder/build.log" 2>&1; then
        tail -n 40 "$folder/build.log"
        echo "FAILED: the default generator's build (log: $folder/build.log)"
        return 1
    fi
}

# The core alone for 64-bit ARM Linux, tested under qemu-user.
build_and_test_arm64() {
    configure_and_build arm64
    test_preset arm64 --parallel "$(nproc)"
}

# The Windows program and the core's and shell's tests, cross-built with
# MinGW-w64: for 64-bit Windows into build-windows, for 32-bit Windows into
# build-windows-x86.
build_windows() {
    configure_and_build windows "$@"
    configure_and_build windows-x86 "$@"
}

# ... and both tested under Wine, each in a fresh prefix of its build folder,
# whose wineserver is stopped and which is removed at the end whatever the
# outcome (with Wine's 32-bit part a prefix takes over 1 GB). The two builds'
# tests run at once, each on X servers of its own: most of their time is
# Wine's waiting, not the processors'. Each build's output follows whole.
build_and_test_windows() {
    local preset status=0
    local -A tests
    build_windows
    for preset in windows windows-x86; do
        test_windows_preset "$preset" >"$ROOT/build-$preset/tests.log" 2>&1 &
        tests[$preset]=$!
    done
    for preset in windows windows-x86; do
        wait "${tests[$preset]}" || status=1
        cat "$ROOT/build-$preset/tests.log"
    done
    return $status
}

# test_windows_preset PRESET: that build's tests under Wine.
test_windows_preset() {
    local prefix="$ROOT/build-$1/wine-prefix" status=0
    stop_wineserver "$prefix"
    rm -rf "$prefix"
    test_preset "$1" || status=$?
    stop_wineserver "$prefix"
    rm -rf "$prefix"
    return $status
}

# stop_wineserver PREFIX: ends that prefix's wineserver and waits until it has gone.
stop_wineserver() {
    WINEPREFIX="$1" wineserver -k 2>/dev/null && WINEPREFIX="$1" wineserver -w || true
}

# fuzz_for SECONDS: builds the fuzz targets with Clang and runs each for that
# long, all at once, keeping what they found in build-fuzz/corpus.
fuzz_for() {
    local seconds=$1 target name pids=() targets=()
    configure_and_build fuzz
    for target in "$ROOT"/build-fuzz/tests/fuzz/*_fuzz; do
        name=$(basename "$target")
        targets+=("$name")
        mkdir -p "$ROOT/build-fuzz/corpus/$name"
        "$target" -max_total_time="$seconds" -print_final_stats=1 \
            -dict="$ROOT/tests/fuzz/value_text.dict" "$ROOT/build-fuzz/corpus/$name" \
            >"$ROOT/build-fuzz/$name.log" 2>&1 &
        pids+=($!)
    done
    local failed=0 i=0
    for name in "${targets[@]}"; do
        if wait "${pids[$i]}"; then
            echo "$name: $(grep -E '^Done [0-9]+ runs' "$ROOT/build-fuzz/$name.log")"
        else
            failed=1
            echo "$name FAILED:"
            tail -n 40 "$ROOT/build-fuzz/$name.log"
        fi
        i=$((i + 1))
    done
    return $failed
}

# Every C++ file git tracks, written as .clang-format says.
check_format() {
    (cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
}

# The browser page in build-web, compiled with Emscripten.
build_web() {
    configure_and_build web "$@"
}

# ... and its tests: the core under node against the native vintrel-turns in
# build (which must be built), the page in headless Chromium.
build_and_test_web() {
    # npm comes with some builds of nodejs; Debian's own is a package of its own.
    command -v npm >/dev/null || ensure_packages npm
    build_web
    test_preset web
}

# build_debian_packages TARBALL FOLDER: the
# source package and its binary packages, vintrel and vintrel-turns, built as
# a distribution builds them: TARBALL (vintrel-<version>.tar.gz) beside its
# unpacked tree in FOLDER as vintrel_<version>.orig.tar.gz, dpkg-buildpackage
# run in the tree, and lintian on the .changes. The newest changelog entry
# must be of the version the tarball holds.
build_debian_packages() {
    local tarball=$1 folder=$2 version tree packaged
    version=$(basename "$tarball" .tar.gz)
    version=${version#vintrel-}
    tree=$folder/vintrel-$version
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$tarball" "$folder/vintrel_$version.orig.tar.gz"
    tar -xzf "$tarball" -C "$folder"
    packaged=$(dpkg-parsechangelog -l "$tree/debian/changelog" -SVersion)
    if [ "${packaged%-*}" != "$version" ]; then
        echo "debian/changelog's newest entry is $packaged, not of version $version: add one (dch -v $version-1)" >&2
        return 1
    fi
    (cd "$tree" && dpkg-buildpackage -us -uc -J"$(nproc)")
    lintian_alone --fail-on error,warning "$folder"/vintrel_*.changes
}

# lintian [options...] in a TMPDIR of its own, removed afterwards whatever the
# outcome: lintian leaves its ELF cache (mldbm-elf-*) in TMPDIR.
lintian_alone() {
    local scratch status=0
    scratch=$(mktemp -d)
    TMPDIR=$scratch lintian "$@" || status=$?
    rm -rf "$scratch"
    return $status
}

# The project's version, as the top CMakeLists.txt gives it.
source_version() {
    sed -n 's/^project(vintrel VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt"
}

# The Debian packages' version, upstream and Debian revision, from the newest
# entry of debian/changelog.
debian_version() {
    dpkg-parsechangelog -l "$ROOT/debian/changelog" -SVersion
}

# The version the last configure of a build folder read from CMakeLists.txt.
#   project_version BUILD_DIR
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# make_site_zip [cmake options...]: the browser page's site as
# build-package/vintrel-web-<version>.zip, the files at the zip's top as a host
# serves them from one folder.
make_site_zip() {
    build_web "$@"
    local zip
    zip="$ROOT/build-package/vintrel-web-$(project_version "$ROOT/build-web").zip"
    mkdir -p "$ROOT/build-package"
    rm -f "$ROOT"/build-package/vintrel-web-*.zip
    zip_folder "$zip" "$ROOT/build-web/web/site"
}

# release_files VERSION: the names of the files a release offers but
# SHA256SUMS, each file named with the version (the Debian packages with
# debian/changelog's).
release_files() {
    local version=$1 debian
    debian=$(debian_version)
    printf '%s\n' "vintrel-$version.tar.gz" "vintrel_${debian}_amd64.deb" "vintrel-turns_${debian}_amd64.deb" \
        "vintrel-$version-x64.msi" "vintrel-$version-windows-x64.zip" \
        "vintrel-$version-x86.msi" "vintrel-$version-windows-x86.zip" "vintrel-web-$version.zip"
}

# make_release_files DIST: what a release offers but the source archive,
# which DIST holds already, built without the tests into DIST (see
# scripts/release). The Debian packages are built from that archive.
make_release_files() {
    local dist=$1 version debian
    version=$(source_version)
    debian=$(debian_version)
    DEB_BUILD_OPTIONS=nocheck build_debian_packages "$dist/vintrel-$version.tar.gz" "$ROOT/build-debian"
    cp "$ROOT/build-debian/vintrel_${debian}_amd64.deb" "$ROOT/build-debian/vintrel-turns_${debian}_amd64.deb" "$dist"
    make_site_zip -DVINTREL_TESTS=OFF
    cp "$ROOT/build-package/vintrel-web-$version.zip" "$dist"
    build_windows -DVINTREL_TESTS=OFF
    copy_windows_release_files "$dist" "$ROOT/build-windows" x64
    copy_windows_release_files "$dist" "$ROOT/build-windows-x86" x86
}

# copy_windows_release_files DIST BUILD ARCH: the Windows installer
# vintrel-<version>-ARCH.msi that the build folder BUILD holds, and beside it
# vintrel-<version>-windows-ARCH.zip, which holds the programs and the licence
# as the installer does, into DIST.
copy_windows_release_files() {
    local dist=$1 build=$2 arch=$3 version portable
    version=$(project_version "$build")
    cp "$build/vintrel-$version-$arch.msi" "$dist"
    portable=$build/portable
    rm -rf "$portable"
    mkdir -p "$portable"
    cp "$build"/win32/installer/contents/{vintrel.exe,vintrel-turns.exe,LICENSE.txt} "$portable"
    zip_folder "$dist/vintrel-$version-windows-$arch.zip" "$portable"
}

# zip_folder ZIP FOLDER: FOLDER's files at ZIP's top, in the same bytes
# whenever their contents are the same (see zip_folder.py).
zip_folder() {
    python3 "$ROOT/scripts/lib/zip_folder.py" "$1" "$2"
}
