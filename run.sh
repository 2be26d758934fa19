#!/usr/bin/env bash
# Installs what is missing, builds what is stale, and starts the game.
#   ./run.sh [host options]   see ./run.sh --help
#   ./run.sh --build-only
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_missing_packages
build release
[[ ${1:-} == --build-only ]] || exec "$root/build/release/partyday" "$@"
