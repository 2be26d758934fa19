#!/usr/bin/env bash
# Installs what is missing, then builds and tests both presets. It needs no display.
#   ./test.sh [ctest options]   for example: ./test.sh -R Spa
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
cd "$root"
for preset in release sanitize; do
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
done
