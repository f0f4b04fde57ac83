# Shared by ./play, ./check and .ci/run, which source it from the repository's root.

# install_packages play|check: installs what is missing from packages.txt.
install_packages() {
    local wanted missing=() package
    if [ "$1" = play ]; then
        wanted=$(sed '/^\[check\]/,$d; /^#/d' packages.txt)
    else
        wanted=$(sed '/^\[check\]/d; /^#/d' packages.txt)
    fi
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of:" >&2
        echo $wanted >&2
        return
    fi
    for package in $wanted; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET...]: configures and builds; on CI, warnings are errors.
build_preset() {
    local preset=$1
    shift
    cmake --preset "$preset" ${CI:+-DWARNINGS_AS_ERRORS=ON} --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
