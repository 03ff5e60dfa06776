# Shared by ./run and ./test, which source it from the project's top folder.

# Installs what packages.txt lists and the system lacks.
install_packages() {
    local wanted missing=() as_root=()
    mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)

    if ! grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
        [ -f "$1/build.ninja" ] && return
        echo "This is not Debian 12, so nothing is installed for you. The build needs Clang 16 or newer and your"
        echo "system's counterparts of these packages:"
        echo "${wanted[*]}" | fold -s -w 110 | sed 's/^/  /'
        return
    fi

    for package in "${wanted[@]}"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "Installing the packages that are missing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "That takes root or sudo. Install them, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# prepare PRESET FOLDER [TARGET...]: installs, configures, builds and bakes.
prepare() {
    local preset=$1 folder=$2 compiler
    shift 2
    install_packages "$folder"
    if [ ! -f "$folder/build.ninja" ]; then
        compiler=$(command -v clang++-16 || command -v clang++) || { echo "Clang is not installed." >&2; exit 1; }
        cmake --preset "$preset" -DCMAKE_CXX_COMPILER="$compiler"
    fi
    cmake --build "$folder" ${1:+--target} "$@"
}
