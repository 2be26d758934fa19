#!/usr/bin/env bash
# Random play under the sanitizers, once for each seed, on three shapes of screen in turn; says
# which screens and pop-ups each seed reached.
#   scripts/hammer.sh [FIRST_SEED [LAST_SEED]]   by default 1 to 20
set -euo pipefail
source "$(dirname "$0")/common.sh"

play_seed() {
    local sizes=(640x960 768x1024 720x1600) folder=build/sanitize/hammer/$1
    mkdir -p "$folder"
    if build/sanitize/playtest --seed "$1" --size "${sizes[$1 % 3]}" --out "$folder" \
        tests/playtest/scripts/whole/hammer.steps >"$folder/log" 2>&1; then
        echo "seed $1 passed, in $(sed -n 's/^monkey_\([A-Za-z_]*\) .*/\1/p' "$folder/log" | sort -u | paste -sd ' ')"
    else
        echo "seed $1 FAILED: see $folder/log"
        return 1
    fi
}
export -f play_seed

install_missing_packages
cd "$root"
build sanitize
seq "${1:-1}" "${2:-${1:-20}}" | xargs -P "$(nproc)" -I '{}' bash -c 'play_seed {}'
