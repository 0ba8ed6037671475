#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from the layout .clang-format asks
# for, and names the file. Mend with: clang-format -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
