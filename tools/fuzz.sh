#!/bin/sh
# Builds the fuzz target over the option file's read paths and runs it for
# SECONDS, one process, starting from the seeds and from the inputs earlier
# runs kept. Prints how many inputs ran; exits non-zero when the fuzzer
# found a crash, whose input is then in <build>/artifacts/.
#   tools/fuzz.sh SECONDS
# Needs clang++ with libFuzzer. Builds in build/fuzz, or in $ZELT_FUZZ_BUILD.
set -eu
if [ $# -ne 1 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZELT_FUZZ_BUILD:-$root/build/fuzz}
mkdir -p "$build"

if ! { cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ &&
       cmake --build "$build" -j2; } >"$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  exit 1
fi

rm -rf "$build/seeds"
mkdir -p "$build/seeds" "$build/corpus" "$build/artifacts"
"$build/fuzz_make_seeds" "$build/seeds"

# New inputs go to the first folder, so the corpus grows from run to run.
log="$build/fuzz.log"
status=0
start=$(date +%s)
"$build/fuzz_option_file" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
  -dict="$root/tests/fuzz/option_file.dict" -artifact_prefix="$build/artifacts/" \
  "$build/corpus" "$build/seeds" >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz: ${runs:-0} inputs in $(($(date +%s) - start)) s (log: $log)"
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log" >&2
  echo "fuzz: failed with status $status; inputs in $build/artifacts/" >&2
fi
exit "$status"
