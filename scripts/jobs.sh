#!/usr/bin/env bash
# Sourced by the build scripts: sets $jobs, the parallel job count. RUVA_JOBS overrides it;
# otherwise it is the cores not already busy (the one-minute load taken off), at least one.
if [[ -n "${RUVA_JOBS:-}" ]]; then
    jobs="$RUVA_JOBS"
else
    jobs="$(awk -v cores="$(nproc)" '{ free = cores - int($1 + 0.5); print (free < 1 ? 1 : free) }' /proc/loadavg)"
fi
