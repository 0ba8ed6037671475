#!/usr/bin/env bash
# Sets up, builds (warnings are errors) and runs every test; then builds the tests
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/setup.sh
echo "== build and test"
scripts/build.sh default
ctest --preset default

if [ "${QUORVI_SKIP_SANITIZERS:-0}" != 1 ]; then
  echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
  scripts/build.sh asan
  ctest --preset asan
fi
