#!/usr/bin/env bash
# Runs a test program, under the sanitizers, and runs it once more if LeakSanitizer itself
# crashed. Its check at exit stops every thread of the process, and among the JVM's threads it
# now and then dies doing so ("Tracer caught signal 11"), which says nothing of our code. A leak
# that it reports, or any other failure, stands.
set -uo pipefail

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

"$@" 2>"$errors"
status=$?
cat "$errors" >&2
if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$errors"; then
    echo "LeakSanitizer crashed; running the test again" >&2
    "$@"
    status=$?
fi
exit "$status"
