#!/usr/bin/env bash
# Runs a test program, under the sanitizers, and runs it once more if LeakSanitizer itself
# crashed. Its check at exit stops every thread of the process, and among the JVM's threads it
# now and then dies doing so ("Tracer caught signal 11"), which says nothing of our code. A leak
# that it reports, or any other failure, stands.
set -u

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# Through a pipe, not into the file: a test may forbid the program to write files at all.
{ "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2 3>&-; } 3>&1
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$errors"; then
    echo "LeakSanitizer crashed; running the test again" >&2
    "$@"
    status=$?
fi
exit "$status"
