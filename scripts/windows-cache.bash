# Sourced, not run, by the scripts that cross-build a library for the Windows build once and keep
# it in a cache folder (scripts/windows-qt, scripts/windows-qpdf): the packages they need, the
# cache folder keyed by what the library is built from, one build at a time, and Debian's source
# packages. What to build and how is left to each script.

# Reads the script's arguments (--cached or none) into cached_only. Installs the packages the
# Windows build needs, or with --cached installs nothing and fails when the MinGW compiler is
# missing (no cached library can have been built then).
windows_cache_setup() { # ROOT [--cached]
  cached_only=0
  [ "${2:-}" = --cached ] && cached_only=1
  if [ "$cached_only" = 0 ]; then
    "$1/scripts/setup"
    "$1/scripts/setup" "$1/scripts/packages-windows.txt"
  elif ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    exit 1
  fi
}

# Sets prefix to the cache folder <NAME>-<key>, the key hashed from KEY-ITEM..., and takes its
# lock: one build at a time, a second caller waits for the first and then finds its library
# (with --cached, finding a build running fails: the library is not there yet). When the folder is
# complete, prints it and ends the script; otherwise, with --cached fails, and else makes an empty
# folder, work, for the build and goes into it.
windows_cache_open() { # NAME WORK-NAME KEY-ITEM...
  local name=$1 work_name=$2 key cache
  shift 2
  key=$(printf '%s\n' "$@" | sha256sum | cut -c1-12)
  cache="${QUILLANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillane}"
  prefix="$cache/$name-$key"
  mkdir -p "$cache"
  exec 9>"$prefix.lock"
  if [ "$cached_only" = 1 ]; then
    flock -n 9 || exit 1 # being built: not there yet
  else
    flock 9
  fi
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  [ "$cached_only" = 0 ] || exit 1
  work="$cache/$work_name-build-$key"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  cd "$work" || exit
}

# Fetches Debian's source packages PACKAGE=VERSION... into the current folder and unpacks each
# into a folder of its name, through a private apt configuration so that the machine's own
# sources stay as they are. The sources are the machine's Debian release, its updates and its
# security updates, checked against Debian's archive key as the machine's own are.
windows_cache_sources() { # PACKAGE=VERSION...
  local apt_dir="$PWD/apt" sources mirror security codename wanted
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
  sources=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null || true)
  mirror=$(sed -n 's/^URIs: *\(http[^ ]*\/debian\)$/\1/p' <<<"$sources" | head -n 1)
  security=$(sed -n 's/^URIs: *\(http[^ ]*\/debian-security\)$/\1/p' <<<"$sources" | head -n 1)
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  local signed="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]"
  cat >"$apt_dir/sources.list" <<SOURCES
deb-src $signed ${mirror:-http://deb.debian.org/debian} $codename main
deb-src $signed ${mirror:-http://deb.debian.org/debian} $codename-updates main
deb-src $signed ${security:-http://deb.debian.org/debian-security} $codename-security main
SOURCES
  local apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=/dev/null" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache::Archives=$apt_dir/archives" -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=root")
  apt-get "${apt_opts[@]}" update -q
  apt-get "${apt_opts[@]}" source -q --download-only "$@"
  for wanted in "$@"; do
    # The .dsc's name carries the version without its epoch.
    local version=${wanted#*=}
    dpkg-source -x "${wanted%%=*}_${version#*:}.dsc" "${wanted%%=*}" >/dev/null
  done
}

# Marks the cache folder complete, removes the build's folder and prints the folder.
windows_cache_close() {
  touch "$prefix/.complete"
  cd /
  rm -rf "$work"
  echo "$prefix"
}
