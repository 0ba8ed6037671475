#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [inputs-per-target] [target...]
# Builds the libFuzzer targets of fuzz/ with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each named target (all of
# them by default) for the given number of inputs (100000 by default), starting
# from its seed corpus in fuzz/corpus/<target>/. Not part of CI.
# Inputs the fuzzer finds worth keeping go to build-fuzz/corpus/<target>/; a crash,
# leak or sanitizer report stops the run and leaves the input in
# build-fuzz/artifacts/<target>/; each run's log, with libFuzzer's final figures
# and the slowest input (in processor time), is build-fuzz/logs/<target>.log, and
# that input is build-fuzz/logs/<target>.slowest.
# Extra libFuzzer options may be given in QUORVI_FUZZ_OPTIONS.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-100000}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(read_lenient read_strict text_rules evaluate num2frac cfrac2)
fi

"$root/scripts/setup.sh"
missing=()
for p in clang libclang-rt-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=$root/build-fuzz
(cd "$root" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target $(printf 'fuzz_%s ' "${targets[@]}"))

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/logs"
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  echo "== $target: $runs inputs"
  QUORVI_FUZZ_SLOWEST="$build/logs/$target.slowest" \
    "$build/fuzz/fuzz_$target" -runs="$runs" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$build/artifacts/$target/" ${QUORVI_FUZZ_OPTIONS:-} \
    "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 || {
    tail -n 40 "$build/logs/$target.log"
    echo "== $target failed; the input is in $build/artifacts/$target/" >&2
    exit 1
  }
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|slowest input)' "$build/logs/$target.log"
  # The slowest input once more on its own, away from the fuzzer's bookkeeping.
  echo -n "timed alone: "
  QUORVI_FUZZ_SLOWEST=/dev/null "$build/fuzz/fuzz_$target" -runs=1 "$build/logs/$target.slowest" 2>&1 |
    grep '^slowest input'
done
