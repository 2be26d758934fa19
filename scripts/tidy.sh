#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of them, which takes several minutes.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing_packages
cd "$root"
cmake --preset release >/dev/null
git ls-files -z "${@:-*.cpp}" | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/release --quiet
