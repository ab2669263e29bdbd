# What ./play and ./test share. Sourced, with $root set to the top of the checkout.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi

    local package missing=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"
}

apt_install() {
    local as_root=()
    echo "Installing: $*"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Install these as root, or install sudo, and run this again." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

# The table and object stand-ins that the cloud tests run, from npm, at the versions that tests/peers pins. Node and
# npm come from Debian unless some other package already gave them.
install_test_peers() {
    if ! command -v npm >/dev/null; then
        command -v dpkg-query >/dev/null || { echo "Install Node.js and npm yourself." >&2; return 1; }
        apt_install nodejs npm
    fi
    local peers="$root/tests/peers"
    [ "$peers/node_modules/.package-lock.json" -nt "$peers/package-lock.json" ] && return 0
    npm ci --prefix "$peers" --no-audit --no-fund
}

# build PRESET [TARGET]
build() (
    cd "$root"
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" ${2:+--target "$2"}
)
