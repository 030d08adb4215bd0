# Wine as the Windows tests use it, sourced by them: the 64-bit loader started directly,
# no offers to install Mono or Gecko, no debug chatter, and a prefix of the tests' own
# (HOSHIMI_WINEPREFIX, or one under the user's cache), made once and kept, since a new
# prefix costs ten seconds.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=${HOSHIMI_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/hoshimi-wine}
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

# Makes the prefix if it is not there yet; wineboot needs no display.
prepare_wine_prefix() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        DISPLAY='' "$WINE" wineboot --init >/dev/null 2>&1 || true
        "$WINESERVER" -w
    fi
    [ -f "$WINEPREFIX/system.reg" ] || { echo "wine: could not make the prefix $WINEPREFIX" >&2; return 1; }
}
