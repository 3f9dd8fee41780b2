# shellcheck shell=bash disable=SC2154 # script_name: set by the script that sources this
# What the scripts that build a Windows dependency from Debian's source packages share; sourced
# by scripts/build-*-windows.sh from the project root. Each dependency is installed into a prefix
# with a stamp: the source version built, then what else the build depended on (options, other
# dependencies' stamps). A stamp that still matches keeps the build, so only the first build, or
# a change, costs the compile.

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The version of an installed Debian package, or a failure naming the package.
installed_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null ||
    { echo "$script_name: $1 is not installed (scripts/install-deps.sh)" >&2; return 1; }
}

# apt-get source needs a deb-src entry for each archive apt installs from. Where none exists,
# one is added beside the deb entries, naming the same archives, suites and components.
add_deb_src_entries() {
  echo "$script_name: adding deb-src entries for apt-get source" >&2
  shopt -s nullglob
  local list
  for list in /etc/apt/sources.list.d/*.sources; do
    [[ $list == */nfse-deb-src-* ]] && continue
    grep -q '^Types:.*deb-src' "$list" && continue
    sed -e 's/^Types: *deb$/Types: deb-src/' "$list" |
      $sudo tee "/etc/apt/sources.list.d/nfse-deb-src-$(basename "$list")" >/dev/null
  done
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    [[ $list == */nfse-deb-src-* ]] && continue
    grep -q '^deb-src ' "$list" && continue
    sed -n 's/^deb \(.*\)$/deb-src \1/p' "$list" |
      $sudo tee "/etc/apt/sources.list.d/nfse-deb-src-$(basename "$list")" >/dev/null
  done
  $sudo apt-get update -qq >&2
}

# The versions of a source package the archives list, one a line, newest first.
listed_versions() {
  local versions version sorted=() i
  mapfile -t versions < <(apt-cache showsrc --only-source "$1" 2>/dev/null |
    sed -n 's/^Version: //p' | sort -u)
  if [ ${#versions[@]} -eq 0 ] && [ -z "${deb_src_added:-}" ]; then
    add_deb_src_entries
    deb_src_added=1
    listed_versions "$1"
    return
  fi
  # Debian's order, which sort -V does not quite follow (epochs): an insertion sort of a few.
  for version in "${versions[@]}"; do
    for ((i = ${#sorted[@]}; i > 0; i--)); do
      dpkg --compare-versions "${sorted[i - 1]}" ge "$version" && break
      sorted[i]=${sorted[i - 1]}
    done
    sorted[i]=$version
  done
  [ ${#sorted[@]} -eq 0 ] || printf '%s\n' "${sorted[@]}"
}

# The source versions to build an installed package from, in order of preference: the installed
# one's own, then the newest the archives list. A listed version's files may still be missing
# from a mirror (a security update's, just replaced), so each is tried in turn.
source_candidates() {
  local package=$1 installed=$2 listed
  listed=$(listed_versions "$package")
  [ -n "$listed" ] || { echo "$script_name: no source of $package is listed" >&2; return 1; }
  grep -qxF "$installed" <<<"$listed" && echo "$installed"
  grep -vxF "$installed" <<<"$listed" || true
}

# Ends the script when PREFIX's stamp NAME names one of the CANDIDATES and then BUILT_WITH;
# otherwise takes the prefix's lock (builds into the same prefix, from other checkouts too, wait
# for each other), looks again, since the build it waited for may have made the stamp, and starts
# timing.
keep_if_built() {
  local name=$1 prefix=$2 built_with=$3 candidate
  shift 3
  stamp=$prefix/$name-version
  stamp_built_with=$built_with
  if [ -f "$stamp" ] && [ "$(sed -n 2p "$stamp")" = "$built_with" ]; then
    for candidate in "$@"; do
      if [ "$(sed -n 1p "$stamp")" = "$candidate" ]; then
        echo "$script_name: $name $candidate for Windows already in $prefix"
        exit 0
      fi
    done
  fi
  if [ -z "${holding_lock:-}" ]; then
    mkdir -p "$(dirname "$prefix")"
    exec 9>"$prefix.lock"
    flock 9
    holding_lock=1
    keep_if_built "$name" "$prefix" "$built_with" "$@"
  fi
  started=$(date +%s)
}

# Unpacks the first of PACKAGE's CANDIDATES the archives serve into WORK, with Debian's patches
# applied, as Debian built it. Sets source_dir and source_version.
debian_source() {
  local package=$1 work=$2 candidate
  shift 2
  for candidate in "$@"; do
    if (cd "$work" && apt-get source -qq --only-source "$package=$candidate" >fetch.log 2>&1); then
      source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
      source_version=$candidate
      [ -n "$source_dir" ] && return 0
    fi
    echo "$script_name: the source of $package $candidate is not served; trying an older one" >&2
    find "$work" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
  done
  echo "$script_name: no source of $package could be fetched" >&2
  return 1
}

# Writes the stamp that keeps the build, and says how long it took.
finish_built() {
  printf '%s\n%s\n' "$source_version" "$stamp_built_with" >"$stamp"
  echo "$script_name: $1 $source_version built for Windows into $(dirname "$stamp")" \
    "in $(($(date +%s) - started)) s"
}

# Runs a build step with its output in LOG, showing the log's end only when it fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; return 1; }
}
