#!/usr/bin/env bash
# Sets up, checks the C++ layout against .clang-format, builds (warnings are errors)
# and runs every test: the unit tests, then the
# end-to-end tests (label e2e: the program on its own X server, driven through it and
# read through the accessibility bus); then builds the unit tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs them once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh
echo "== layout of the C++ sources (.clang-format)"
scripts/check-format.sh
echo "== build and test"
scripts/build.sh default
ctest --preset default -LE e2e
echo "== end-to-end tests"
ctest --preset default -L e2e

if [ "${QUORVI_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
  scripts/build.sh asan
  ctest --preset asan
fi
