#!/usr/bin/env bash
# Runs a test program, under the sanitizers, and runs it again if LeakSanitizer itself crashed.
# Its check at exit stops every thread of the process, and among the JVM's and the renderer's
# threads it now and then dies doing so ("Tracer caught signal 11"), which says nothing of our
# code. That happens about once in a whole run of the tests, at random, so it can strike the
# same test twice in a row; a third crash in a row is rare enough to stand. A leak that it
# reports, or any other failure, stands at once.
set -u

readonly runs=3
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for ((run = 1; ; run++)); do
    # Through a pipe, not into the file: a test may forbid the program to write files at all.
    { "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2 3>&-; } 3>&1
    status=${PIPESTATUS[0]}
    if ((status == 0 || run == runs)) ||
        ! grep -q "LeakSanitizer has encountered a fatal error" "$errors"; then
        exit "$status"
    fi
    echo "LeakSanitizer crashed; running the test again" >&2
done
