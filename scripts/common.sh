# Steps shared by run.sh and test.sh, which source this file.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever packages.txt lists and this machine lacks.
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/packages.txt"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET: brings the preset's programs and the assets up to date.
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1"
)
