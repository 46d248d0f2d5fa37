# Sourced by the project's commands: installs what is missing and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

say() { printf '==> %s\n' "$*" >&2; }

die() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

# install_packages [PACKAGE...]: those of tools/packages.txt and any that are given.
install_packages() {
    command -v dpkg-query >/dev/null || die "this is not Debian; install the equivalents of tools/packages.txt"
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(sed 's/#.*//' "$root/tools/packages.txt") "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'$package$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "sudo is needed to install packages; or run this once as root"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: into build/PRESET.
build() {
    local preset=$1 quiet=${QUIET_BUILD:-}
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "Configuring and building build/$preset; the first time takes a few minutes"
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
        quiet= # a long build shows its progress
    fi
    local command=(cmake --build "$root/build/$preset" -j "$jobs" ${1:+--target "$@"} --)
    if [[ -n $quiet ]]; then
        # Only what went wrong: an up-to-date build would still say that it had nothing to do.
        "${command[@]}" --quiet | sed '/^ninja: no work to do\.$/d' >&2
    else
        "${command[@]}" >&2
    fi
}
