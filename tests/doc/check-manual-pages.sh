#!/usr/bin/env bash
# Usage: tests/doc/check-manual-pages.sh <page>...
# Formats each manual page as man(1) does, with all of groff's warnings on (lintian checks
# the usual ones), and fails on any message: an unknown macro or escape, a line that
# cannot be set.
set -euo pipefail
status=0
for page in "$@"; do
  messages=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings=w -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$messages" ]; then
    echo "$page:"
    echo "$messages"
    status=1
  fi
done
exit $status
