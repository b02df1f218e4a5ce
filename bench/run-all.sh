#!/bin/sh
# Runs every benchmark program given; exits non-zero when any of them did
# (a wrong result or a ratio past its target), after all have run.
failed=""
for program in "$@"; do
    "$program" || failed="$failed $(basename "$program")"
done
if [ -n "$failed" ]; then
    echo "Short of their targets or wrong:$failed"
    exit 1
fi
