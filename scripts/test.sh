#!/usr/bin/env bash
# Sets up, builds (warnings are errors) and runs every test; then builds the tests
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

echo "== build and test"
scripts/build.sh build -DQUORVI_TESTS=ON -DQUORVI_WERROR=ON
ctest --test-dir build --output-on-failure -j2

if [ "${QUORVI_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
  scripts/build.sh build-asan -DQUORVI_TESTS=ON -DQUORVI_WERROR=ON -DQUORVI_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j2
fi
