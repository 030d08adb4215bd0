# Shared by the scripts of scripts/, tests/ and bench/: the build folders, installing what
# is missing, setting up once, and the version. Sourced from the project's root, not run.

# The build folders; the environment may move each. The scripts that source this file
# read them, which shellcheck cannot see from here.
# shellcheck disable=SC2034
build_dir=${HOSHIMI_BUILD_DIR:-build}
# shellcheck disable=SC2034
asan_build_dir=${HOSHIMI_ASAN_BUILD_DIR:-build-asan}
# shellcheck disable=SC2034
windows_build_dir=${HOSHIMI_WINDOWS_BUILD_DIR:-build-windows}
# shellcheck disable=SC2034
web_build_dir=${HOSHIMI_WEB_BUILD_DIR:-build-web}

# The version, as the top CMakeLists.txt declares it.
hoshimi_version() {
  sed -n 's/^project(hoshimi VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}

# Installs the Debian packages given, only those missing; `apt-get update` once per run.
# Messages go to standard error, so that a script's standard output stays its own.
install_missing() {
  local missing=() package
  for package in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != "installed" ]; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "install: need root or sudo to install: ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "install: installing ${missing[*]}" >&2
  if [ -z "${HOSHIMI_APT_UPDATED:-}" ]; then
    "${as_root[@]}" apt-get update >&2
    export HOSHIMI_APT_UPDATED=1
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# The CMake options that put ccache in front of the compilers, one a line; none without
# ccache. Its cache lives outside the clone, like the cross-built libraries, so that a
# fresh clone on the same machine (CI) compiles again only what changed. Paths inside the
# clone are taken relative to it and the working folder is left out of the key, so clones
# at other paths share it.
compiler_cache_options() {
  command -v ccache >/dev/null || return 0
  local dir
  dir=$(cache_outside_clone ccache "${HOSHIMI_CCACHE_DIR:-}") || return 0
  local launcher="env;CCACHE_DIR=$dir;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=1;CCACHE_MAXSIZE=4G;ccache"
  echo "-DCMAKE_C_COMPILER_LAUNCHER=$launcher"
  echo "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"
}

# The folder of the page's pictures as zopflipng compressed them (cmake/web-data), so that a
# fresh clone on the same machine pays again only for the pictures that changed; none where
# it cannot be made.
picture_cache_dir() {
  cache_outside_clone pictures "${HOSHIMI_PICTURE_CACHE_DIR:-}" || true
}

# A cache outside the clone, made if need be, its folder printed: the folder given, else
# hoshimi-NAME in the machine's caches as root, in the user's otherwise. Fails where the
# folder cannot be made.
cache_outside_clone() {
  local name=$1 dir=$2
  if [ -z "$dir" ] && [ "$(id -u)" -eq 0 ]; then
    dir=/var/cache/hoshimi-$name
  elif [ -z "$dir" ]; then
    dir=${XDG_CACHE_HOME:-$HOME/.cache}/hoshimi-$name
  fi
  mkdir -p "$dir" 2>/dev/null && echo "$dir"
}

# scripts/setup, once however many scripts of one run ask for it.
setup_once() {
  if [ -z "${HOSHIMI_SET_UP:-}" ]; then
    bash scripts/setup
    export HOSHIMI_SET_UP=1
  fi
}

# A build folder configured against another prefix of the cached libraries starts afresh:
# CMake keeps what pkg-config found there, and would go on linking the old libraries.
forget_other_deps_prefix() {
  local folder=$1 prefix=$2
  local noted="$folder/hoshimi-deps-prefix"
  if [ -f "$folder/CMakeCache.txt" ] && [ "$(cat "$noted" 2>/dev/null)" != "$prefix" ]; then
    echo "build: $folder was configured for other libraries; configuring it afresh" >&2
    rm -f "$folder/CMakeCache.txt"
  fi
  mkdir -p "$folder"
  echo "$prefix" >"$noted"
}
