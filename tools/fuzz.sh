#!/bin/sh
# Builds the fuzz targets and runs each of them for SECONDS, side by side,
# starting from its seeds and from the inputs earlier runs kept:
#   fuzz_option_file  every read path of the option file and OF2
#   fuzz_sequences    sequences of user actions on the window, with the
#                     image bytes each action may change checked after it
#   fuzz_companion_files  the player and squad files the command-line
#                     companion imports, with what each may change checked
# Prints how many inputs each ran; exits non-zero when a fuzzer found a crash
# or a failed check, whose input is then in <build>/artifacts/<target>/.
#   tools/fuzz.sh SECONDS [TARGET]
# Needs clang++ with libFuzzer. Builds in build/fuzz, or in $ZELT_FUZZ_BUILD.
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 SECONDS [TARGET]" >&2
  exit 2
fi
seconds=$1
targets=${2:-"fuzz_option_file fuzz_sequences fuzz_companion_files"}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZELT_FUZZ_BUILD:-$root/build/fuzz}
mkdir -p "$build"

if ! { cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ &&
       cmake --build "$build" -j2; } >"$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  exit 1
fi

# run TARGET: fresh seeds, the kept corpus, one libFuzzer process.
run() {
  target=$1
  seeds="$build/seeds/$target"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$build/corpus/$target" "$build/artifacts/$target"
  dict=""
  case $target in
    fuzz_option_file)
      "$build/fuzz_make_seeds" "$seeds"
      dict="-dict=$root/tests/fuzz/option_file.dict" ;;
    fuzz_sequences)
      "$build/fuzz_make_sequence_seeds" "$seeds" ;;
    fuzz_companion_files)
      "$build/fuzz_make_companion_seeds" "$seeds"
      dict="-dict=$root/tests/fuzz/squad.dict" ;;
  esac
  # New inputs go to the first folder, so the corpus grows from run to run.
  "$build/$target" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 $dict \
    -artifact_prefix="$build/artifacts/$target/" "$build/corpus/$target" "$seeds" >"$build/$target.log" 2>&1
}

start=$(date +%s)
pids=""
for target in $targets; do
  run "$target" &
  pids="$pids $!"
done
status=0
set -- $targets
for pid in $pids; do
  target=$1
  shift
  result=0
  wait "$pid" || result=$?
  log="$build/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target: ${runs:-0} inputs in $(($(date +%s) - start)) s (log: $log)"
  if [ "$result" -ne 0 ]; then
    tail -n 80 "$log" >&2
    echo "fuzz: $target failed with status $result; inputs in $build/artifacts/$target/" >&2
    status=$result
  fi
done
exit "$status"
