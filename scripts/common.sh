# shellcheck shell=bash
# What the scripts beside this file share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '== %s\n' "$*" >&2; }

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: see scripts/packages.txt for what has to be installed."
    return
  fi
  local line section missing=() as_root=()
  while read -r line; do
    case $line in
      '' | '#'*) ;;
      '['*']') section=${line:1:-1} ;;
      *)
        if [[ " $* " == *" $section "* && $(dpkg-query -W -f '${db:Status-Status}' "$line" 2>/dev/null) != installed* ]]; then
          missing+=("$line")
        fi
        ;;
    esac
  done <"$root/scripts/packages.txt"
  ((${#missing[@]})) || return 0

  say "Installing the missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { say "That needs root, and there is no sudo."; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [-DNAME=VALUE...] [TARGET...]: configures a preset with those options, and builds those of its targets,
# or all of it.
build() {
  local preset=$1 options=() targets=() argument
  shift
  for argument; do
    if [[ $argument == -D* ]]; then options+=("$argument"); else targets+=(--target "$argument"); fi
  done
  say "Building the $preset preset (the first time takes some minutes)"
  (cd "$root" && configure "$preset" "${options[@]}" && cmake --build --preset "$preset" "${targets[@]}")
}

# configure PRESET [-DNAME=VALUE...]: configures a preset quietly. Where the machine lacks something that was asked
# for, it says that in one line, as the configure left it in the cache, instead of CMake's report.
configure() {
  local preset=$1 report lacking
  shift
  if report=$(cmake --preset "$preset" "$@" --log-level=WARNING 2>&1 >/dev/null); then
    [[ -z $report ]] || printf '%s\n' "$report" >&2
    return
  fi
  lacking=$(sed -n 's/^SB_LACKING:INTERNAL=//p' "build/$preset/CMakeCache.txt" 2>/dev/null)
  if [[ -n $lacking ]]; then say "$lacking"; else printf '%s\n' "$report" >&2; fi
  return 1
}
