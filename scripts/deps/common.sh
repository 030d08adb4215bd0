# Shared by the scripts in scripts/deps: messages, package installs and the cache folder.
# Sourced, not run; the caller sets `deps_name` for its messages.

deps_say() {
  echo "${deps_name:-deps}: $*" >&2
}

deps_fail() {
  deps_say "$*"
  exit 1
}

# Installs the given Debian packages, only those missing; `apt-get update` once per run.
deps_install_missing() {
  local missing=() package
  for package in "$@"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != "installed" ]; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || deps_fail "need root or sudo to install: ${missing[*]}"
    as_root=(sudo)
  fi
  deps_say "installing ${missing[*]}"
  if [ -z "${deps_apt_updated:-}" ]; then
    "${as_root[@]}" apt-get update >&2
    deps_apt_updated=1
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# Everything built here lives outside the clone, so that a fresh clone on the same machine
# (CI) finds it again.
deps_cache_root() {
  if [ "$(id -u)" -eq 0 ]; then
    echo "${HOSHIMI_DEPS_CACHE:-/var/cache/hoshimi-deps}"
  else
    echo "${HOSHIMI_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hoshimi-deps}"
  fi
}

# A short hash of everything on standard input.
deps_hash() {
  sha256sum | cut -c1-16
}
