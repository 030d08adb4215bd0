# The steps both prefixes share: fetch the sources, name the prefix by a cache key, unpack
# and build each library into a scratch folder, then move the finished prefix into place.
# Sourced by scripts/deps/windows and scripts/deps/web after common.sh.

deps_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian source package and upstream version of every library, in build order.
deps_sources=(
  "libogg 1.3.5"
  "libvorbis 1.3.7"
  "freetype 2.12.1"
  "libsdl2 2.26.5"
  "libsdl2-image 2.6.3"
  "libsdl2-ttf 2.20.1"
  "libsdl2-mixer 2.6.2"
)
declare -A deps_source_folder

deps_fetch_sources() {
  local entry package version
  for entry in "${deps_sources[@]}"; do
    read -r package version <<<"$entry"
    deps_source_folder[$package]=$("$deps_dir/fetch-source" "$package" "$version")
  done
}

# The key changes with these scripts, the given extra files, the compiler and the exact
# Debian sources (their .dsc files hold the checksums of every tarball).
deps_cache_key() {
  local compiler_version=$1
  shift
  local package
  {
    (cd "$deps_dir" && sha256sum common.sh build.sh fetch-source "$@")
    echo "$compiler_version"
    for package in "${!deps_source_folder[@]}"; do
      sha256sum "${deps_source_folder[$package]}"/*.dsc | sed 's|  .*/|  |'
    done | sort
  } | deps_hash
}

# Sets deps_prefix to the finished prefix for this target and key. When it is not there
# yet, also sets deps_work (a scratch folder) and deps_stage (where to install meanwhile).
deps_prepare() {
  local target=$1 key=$2
  local root
  root="$(deps_cache_root)/$target"
  deps_prefix="$root/$key"
  [ -d "$deps_prefix" ] && return 0
  mkdir -p "$root"
  deps_work=$(mktemp -d "$root/.building-$key.XXXXXX")
  deps_stage="$deps_work/prefix"
  mkdir -p "$deps_work/src" "$deps_work/build" "$deps_work/logs" "$deps_stage"
  trap 'rm -rf "$deps_work"' EXIT
}

# Unpacks a source package (with Debian's patches applied) and prints its folder.
deps_unpack() {
  local package=$1
  local folder=${deps_source_folder[$package]}
  (cd "$deps_work/src" && dpkg-source --no-check -x "$folder"/*.dsc "$package" >/dev/null)
  echo "$deps_work/src/$package"
}

# Runs a command with its output sent to the library's log; shows the log's end on failure.
deps_logged() {
  local log="$deps_work/logs/$1.log"
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    deps_fail "failed: $* (whole log: $log)"
  fi
}

# Configures, builds and installs one CMake project into the stage.
# Usage: deps_cmake_project NAME SOURCE_FOLDER CONFIGURE_COMMAND... -- CMAKE_ARGS...
deps_cmake_project() {
  local name=$1 source=$2
  shift 2
  local configure=()
  while [ "$1" != "--" ]; do
    configure+=("$1")
    shift
  done
  shift
  local build="$deps_work/build/$name"
  deps_say "building $name"
  deps_logged "$name" "${configure[@]}" -S "$source" -B "$build" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps_stage" \
    -DCMAKE_PREFIX_PATH="$deps_stage" -DCMAKE_INSTALL_LIBDIR=lib "$@"
  deps_logged "$name" cmake --build "$build" -j2
  deps_logged "$name" cmake --install "$build"
}

# Static-only libraries: pkg-config without --static must still give a complete link line.
deps_flatten_pkgconfig() {
  local file
  for file in "$@"; do
    awk '
      /^Requires:/ { requires = substr($0, 10) ; next }
      /^Requires.private:/ { requires_private = substr($0, 18); next }
      /^Libs:/ { libs = substr($0, 6); next }
      /^Libs.private:/ { libs_private = substr($0, 14); next }
      { print }
      END {
        print "Requires:" requires (requires_private != "" ? " " requires_private : "")
        print "Libs:" libs libs_private
      }' "$file" >"$file.new"
    mv "$file.new" "$file"
  done
}

# Points every text file of the stage at the final path and moves the prefix into place.
# A build stopped before this leaves only a scratch folder, never a half prefix.
deps_publish() {
  local file
  if grep -rlF --binary-files=without-match "$deps_stage" "$deps_stage" >"$deps_work/relocate"; then
    while IFS= read -r file; do
      sed -i "s|$deps_stage|$deps_prefix|g" "$file"
    done <"$deps_work/relocate"
  fi
  if grep -rlF "$deps_stage" "$deps_stage" >&2; then
    deps_fail "the files above hold the scratch path and cannot be moved"
  fi
  if ! mv -T "$deps_stage" "$deps_prefix" 2>/dev/null; then
    [ -d "$deps_prefix" ] || deps_fail "could not move the prefix into $deps_prefix"
    deps_say "another run placed $deps_prefix meanwhile; keeping that one"
  fi
  rm -rf "$deps_work"
  trap - EXIT
}
