#!/usr/bin/env bash
# Usage: scripts/measure-startup.sh [build-folder] [runs]
#
# Compares the start-up of quorvi with bare_window, a bare window of the frame's
# make linked against Qt Widgets only, both from the same build folder (default:
# build; build it first, e.g. `cmake --build build --target quorvi bare_window`).
# Each run starts one program with QUORVI_STARTUP_PROBE=1, takes the time from
# launch until its window is first exposed and the processor time it has used by
# then (less sensitive to a busy machine), waits a second for it to settle, reads its
# proportional set size (PSS) and ends it. The two programs take turns; the
# medians of the runs (at least 7) and their ratios are printed. Without a display
# the script runs itself on a virtual screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
runs=${2:-9}
((runs >= 7)) || { echo "use at least 7 runs" >&2; exit 2; }

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

programs=("$build/bare_window" "$build/quorvi")
for p in "${programs[@]}"; do
  [ -x "$p" ] || { echo "missing $p: build the targets quorvi and bare_window" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Quorvi writes nothing unless its frame is closed, but keep any settings away anyway.
export XDG_CONFIG_HOME=$work/config

# Processor time of all threads of a process so far, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END{printf "%d", sum}'; }

# One run: prints "<milliseconds to exposed> <PSS in kB> <processor ms by then>".
measure() {
  local program=$1 out=$work/out start mapped pid pss cpu
  : >"$out"
  start=$EPOCHREALTIME
  QUORVI_STARTUP_PROBE=1 "$program" >"$out" 2>/dev/null &
  pid=$!
  for _ in $(seq 1000); do
    grep -q '^mapped ' "$out" && break
    sleep 0.01
  done
  cpu=$(cpu_ns "$pid")
  mapped=$(awk '/^mapped /{print $2}' "$out")
  if [ -z "$mapped" ]; then
    kill "$pid" 2>/dev/null || true
    echo "$program did not show its window" >&2
    exit 1
  fi
  sleep 1
  pss=$(awk '/^Pss:/{print $2}' "/proc/$pid/smaps_rollup")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v s="${start/[.,]/}" -v m="$mapped" -v p="$pss" -v c="$cpu" \
    'BEGIN{printf "%.1f %d %.1f\n", (m - s) / 1000, p, c / 1e6}'
}

median() { sort -g | awk '{v[NR]=$1} END{print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

# One unmeasured start of each fills the file caches.
for p in "${programs[@]}"; do measure "$p" >/dev/null; done

: >"$work/bare"; : >"$work/quorvi"
for i in $(seq "$runs"); do
  if ((i % 2)); then order=(bare quorvi); else order=(quorvi bare); fi
  for name in "${order[@]}"; do
    if [ "$name" = bare ]; then measure "${programs[0]}"; else measure "${programs[1]}"; fi >>"$work/$name"
  done
done

bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
quorvi_ms=$(cut -d' ' -f1 "$work/quorvi" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
quorvi_kb=$(cut -d' ' -f2 "$work/quorvi" | median)
bare_cpu=$(cut -d' ' -f3 "$work/bare" | median)
quorvi_cpu=$(cut -d' ' -f3 "$work/quorvi" | median)
echo "runs: $runs each, interleaved"
echo "bare_window: launch to window exposed $(cut -d' ' -f1 "$work/bare" | tr '\n' ' ')ms"
echo "quorvi:      launch to window exposed $(cut -d' ' -f1 "$work/quorvi" | tr '\n' ' ')ms"
awk -v b="$bare_ms" -v q="$quorvi_ms" -v bk="$bare_kb" -v qk="$quorvi_kb" \
    -v bc="$bare_cpu" -v qc="$quorvi_cpu" 'BEGIN{
  printf "%-12s %12s %14s %12s\n", "median", "time (ms)", "processor (ms)", "PSS (MB)"
  printf "%-12s %12.1f %14.1f %12.1f\n", "bare_window", b, bc, bk / 1024
  printf "%-12s %12.1f %14.1f %12.1f\n", "quorvi", q, qc, qk / 1024
  printf "%-12s %12.2f %14.2f %12.2f\n", "ratio", q / b, qc / bc, qk / bk
}'
