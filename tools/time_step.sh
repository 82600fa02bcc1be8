#!/usr/bin/env bash
# Compiler and linker launcher that records what each build step costs: one line
# per step, "user sys maxrss_kb output", appended to $VOREK_STEP_LOG (default
# build-steps.log in the current directory). Use it as
#   cmake -DCMAKE_CXX_COMPILER_LAUNCHER=tools/time_step.sh -DCMAKE_CXX_LINKER_LAUNCHER=tools/time_step.sh
# with ccache out of the way, so that the figures are real compiles.
set -u
log="${VOREK_STEP_LOG:-$PWD/build-steps.log}"
out="?"
prev=""
for a in "$@"; do
  if [ "$prev" = "-o" ]; then out="$a"; fi
  prev="$a"
done
tmp="$(mktemp)"
/usr/bin/time -f "%U %S %M" -o "$tmp" "$@"
rc=$?
printf '%s %s\n' "$(tail -n 1 "$tmp")" "$out" >> "$log"
rm -f "$tmp"
exit $rc
