#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian's tools and a player would: lintian
# finds no error, the desktop entry and the AppStream metadata validate, and the package,
# unpacked into a scratch root, starts the game through its launcher.
# Sourced by scripts/test for step_debian_package, after scripts/lib.sh, or run on its own.
set -euo pipefail

deb_test_note() { echo "deb_test: $*"; }
deb_test_fail() {
    echo "deb_test: FAIL: $*" >&2
    exit 1
}

# A subshell, so that a failure leaves the caller's shell and its scratch folder goes.
step_debian_package() (
    local repository
    repository=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    bash "$repository/scripts/package" deb
    local version package
    version=$(cd "$repository" && hoshimi_version)
    package=$repository/dist/hoshimi_${version}_$(dpkg --print-architecture).deb
    [ -f "$package" ] || deb_test_fail "no $package"
    deb_test_note "checking $package"

    local scratch
    scratch=$(mktemp -d)
    # shellcheck disable=SC2064
    trap "rm -rf '$scratch'" EXIT
    dpkg-deb -x "$package" "$scratch/root"
    dpkg-deb -e "$package" "$scratch/control"

    # The files a player needs, in Debian's folders for games.
    local path
    for path in usr/games/hoshimi usr/libexec/hoshimi/hoshimi \
        usr/share/games/hoshimi/Graph/Back.png usr/share/games/hoshimi/Music/title_m.ogg \
        usr/share/applications/hoshimi.desktop \
        usr/share/icons/hicolor/256x256/apps/hoshimi.png \
        usr/share/icons/hicolor/64x64/apps/hoshimi.png \
        usr/share/man/man6/hoshimi.6.gz usr/share/man/ja/man6/hoshimi.6.gz \
        usr/share/doc/hoshimi/copyright; do
        [ -e "$scratch/root/$path" ] || deb_test_fail "the package lacks /$path"
    done
    local metainfo
    metainfo=$(find "$scratch/root/usr/share/metainfo" -name '*.metainfo.xml' | head -n1)
    [ -n "$metainfo" ] || deb_test_fail "the package has no AppStream metainfo"

    # Dependencies read from the linked libraries, and the font instead of a shipped one.
    local depends
    depends=$(sed -n 's/^Depends: //p' "$scratch/control/control")
    for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 \
        libsdl2-mixer-2.0-0 libfontconfig1 libvorbisfile3 fonts-ipafont-gothic; do
        [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
            deb_test_fail "Depends lacks $library: $depends"
    done
    deb_test_note "Depends: $depends"

    local lintian_output
    # Lintian warns of running as root, which CI does; only its tags count.
    lintian_output=$(lintian --tag-display-limit 0 "$package" 2>&1 | grep -v 'root privileges' || true)
    [ -z "$lintian_output" ] || printf '%s\n' "$lintian_output" | sed 's/^/deb_test: lintian: /'
    if grep -q '^E: ' <<<"$lintian_output"; then
        deb_test_fail "lintian reports errors"
    fi
    desktop-file-validate "$scratch/root/usr/share/applications/hoshimi.desktop" ||
        deb_test_fail "the desktop entry does not validate"
    appstreamcli validate --no-net --pedantic "$metainfo" ||
        deb_test_fail "the AppStream metadata does not validate"
    deb_test_note "lintian, desktop-file-validate and appstreamcli pass"

    # The launcher passes its options on and runs the game from the unpacked package.
    local launcher=$scratch/root/usr/games/hoshimi output
    output=$(env -u DISPLAY "$launcher" --version)
    [ "$output" = "hoshimi $version" ] || deb_test_fail "--version said '$output'"
    local status=0
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOSHIMI_LOCK_FILE="$scratch/lock" \
        XDG_CONFIG_HOME="$scratch/config" timeout 3 "$launcher" 2>"$scratch/stderr" || status=$?
    if [ "$status" -ne 124 ] || grep -q 'cannot load' "$scratch/stderr"; then
        cat "$scratch/stderr" >&2
        deb_test_fail "the packaged game did not run (status $status)"
    fi
    deb_test_note "the packaged launcher starts the game and passes --version on"
)

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    cd "$(dirname "$0")/../.."
    source scripts/lib.sh
    step_debian_package
fi
