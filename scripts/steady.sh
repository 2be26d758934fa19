#!/usr/bin/env bash
# Twenty rounds of every area in one run, which must leave the map with as many live objects and
# as much texture memory as after the second. It takes a minute or two, so it is not in test.sh.
#   scripts/steady.sh [release|sanitize]   by default release
set -euo pipefail
source "$(dirname "$0")/common.sh"

preset=${1:-release}
install_missing_packages
cd "$root"
build "$preset"
"build/$preset/playtest" --out "build/$preset/shots/twenty-rounds" \
    tests/playtest/scripts/whole/twenty-rounds.steps
