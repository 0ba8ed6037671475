#!/usr/bin/env bash
# Sets up, builds (warnings are errors) and runs every test: the unit tests, then the
# end-to-end tests (label e2e: the program on its own X server, driven through it and
# read through the accessibility bus); then builds the unit tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs them once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

echo "== build and test"
scripts/build.sh build -DQUORVI_TESTS=ON -DQUORVI_WERROR=ON
ctest --test-dir build --output-on-failure -j2 -LE e2e

echo "== end-to-end tests"
ctest --test-dir build --output-on-failure -L e2e

if [ "${QUORVI_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
  scripts/build.sh build-asan -DQUORVI_TESTS=ON -DQUORVI_WERROR=ON -DQUORVI_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j2
fi
