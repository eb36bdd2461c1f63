#!/usr/bin/env bash
# Start-up time and resident memory of the desktop application, against a bare GLFW + OpenGL 3.3 window
# of the same size, context settings and swap interval (tools/startup/bare_window.cpp): "bare" clears
# and swaps; "drawn" also draws one textured triangle through a shader like the UI renderer's, which
# shows what the software renderer takes for compiling its first shaders in any window that draws.
#
# Each run starts the program on a private Xvfb display (software renderer, llvmpipe) with a private
# HOME and XDG directories, and notes the wall clock just before exec. Two kinds of start are timed:
# "first" with new, empty directories each run (a user's very first start: nothing cached, the GL
# driver compiles every shader), and "again" with directories kept from an uncounted first run (every
# later start: the GL driver's shader cache in XDG_CACHE_HOME is warm). The program prints the wall
# clock once its first frame is swapped (`vellocrest --report-startup`); the difference is the start-up
# time. After the first frames have settled, VmRSS and VmHWM (the peak) are read from /proc/PID/status and the program is
# stopped. Kinds run in turns (bare, en, zh, bare, ...) so a busy machine weighs on all alike; one
# warm-up turn is not counted. The figures are medians.
#
# Usage: tools/measure_startup.sh [-n RUNS] [-b BUILD_DIR] [-s SETTLE_SECONDS] [-k KEEP_DIR]
#   -n RUNS      counted runs of each kind (default 9)
#   -b DIR       build directory holding vellocrest and vellocrest_bare_window (default: build)
#   -s SECONDS   how long the program runs after its first frame before VmRSS is read (default 1.5)
#   -k DIR       keep /proc/PID/smaps_rollup and smaps of the last run of each kind in DIR
#   -a PATH      the application to measure (default: BUILD_DIR/vellocrest)
set -euo pipefail

runs=9
build=build
settle=1.5
keep=""
app=""
while getopts "n:b:s:k:a:h" opt; do
  case "$opt" in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    s) settle=$OPTARG ;;
    k) keep=$OPTARG ;;
    a) app=$OPTARG ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
app=${app:-$build/vellocrest}
bare=$build/vellocrest_bare_window
for f in "$app" "$bare"; do
  [ -x "$f" ] || { echo "measure_startup: $f not built (cmake --build $build --target vellocrest vellocrest_bare_window)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "measure_startup: Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 1; }
[ -n "$keep" ] && mkdir -p "$keep"

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# A display of our own, so nothing else drawing on a shared one weighs on the figures.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  sleep 0.05
done
[ -s "$tmp/display" ] || { echo "measure_startup: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
display=":$(tr -d '\n' <"$tmp/display")"

# measure KIND HOME: prints "<seconds to first frame> <VmRSS kB> <VmHWM kB>".
measure() {
  local kind=$1 home=$2
  mkdir -p "$home/config/vellocrest" "$home/cache" "$home/data" "$home/runtime"
  chmod 700 "$home/runtime"
  local bin=$app args=(--report-startup)
  case "$kind" in
    bare) bin=$bare args=() ;;
    drawn) bin=$bare args=(--draw) ;;
    en) ;;
    *) printf '{"locale":"%s"}\n' "$kind" >"$home/config/vellocrest/preferences.json" ;;
  esac
  rm -f "$home/out"
  (
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_DATA_HOME=$home/data
    export XDG_RUNTIME_DIR=$home/runtime DISPLAY=$display LANG=C.UTF-8 LC_ALL=
    export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
    unset WAYLAND_DISPLAY LC_MESSAGES
    printf '%s\n' "$EPOCHREALTIME" >"$home/t0"
    exec "$bin" "${args[@]}" >"$home/out" 2>"$home/err"
  ) &
  local pid=$!
  local line=""
  for _ in $(seq 2000); do
    line=$(grep -m1 '^first-frame-realtime ' "$home/out" 2>/dev/null || true)
    [ -n "$line" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  if [ -z "$line" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "measure_startup: $kind drew no frame" >&2
    cat "$home/err" >&2
    return 1
  fi
  sleep "$settle"
  local rss hwm
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  if [ -n "$keep" ]; then
    cp "/proc/$pid/smaps_rollup" "$keep/$kind-$mode.smaps_rollup"
    cp "/proc/$pid/smaps" "$keep/$kind-$mode.smaps"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local t0 t1
  t0=$(cat "$home/t0")
  t1=${line#first-frame-realtime }
  awk -v a="$t0" -v b="$t1" -v r="$rss" -v h="$hwm" 'BEGIN { printf "%.4f %d %d\n", b - a, r, h }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

kinds=(bare drawn en zh-CN)
for mode in first again; do
  for kind in "${kinds[@]}"; do
    measure "$kind" "$tmp/again-$kind" >/dev/null
    [ "$mode" = first ] && rm -rf "$tmp/again-$kind"
  done
  for i in $(seq "$runs"); do
    for kind in "${kinds[@]}"; do
      if [ "$mode" = first ]; then
        measure "$kind" "$tmp/first-$kind-$i" >>"$tmp/$kind-$mode.txt"
        rm -rf "$tmp/first-$kind-$i"
      else
        measure "$kind" "$tmp/again-$kind" >>"$tmp/$kind-$mode.txt"
      fi
    done
  done
done

printf '%-6s %-6s %5s %16s %14s %12s %17s %18s %13s\n' start kind runs "first frame (s)" "min-max (s)" "VmRSS (MiB)" \
  "above bare (MiB)" "above drawn (MiB)" "VmHWM (MiB)"
for mode in first again; do
  bare_rss=$(cut -d' ' -f2 "$tmp/bare-$mode.txt" | median)
  drawn_rss=$(cut -d' ' -f2 "$tmp/drawn-$mode.txt" | median)
  for kind in "${kinds[@]}"; do
    f="$tmp/$kind-$mode.txt"
    t=$(cut -d' ' -f1 "$f" | median)
    lo=$(cut -d' ' -f1 "$f" | sort -g | head -1)
    hi=$(cut -d' ' -f1 "$f" | sort -g | tail -1)
    rss=$(cut -d' ' -f2 "$f" | median)
    hwm=$(cut -d' ' -f3 "$f" | median)
    awk -v m="$mode" -v k="$kind" -v n="$runs" -v t="$t" -v lo="$lo" -v hi="$hi" -v r="$rss" -v b="$bare_rss" \
      -v d="$drawn_rss" -v p="$hwm" 'BEGIN { printf "%-6s %-6s %5d %16.3f %6.3f-%-7.3f %12.1f %17.1f %18.1f %13.1f\n", m, k, n, t,
                                lo, hi, r / 1024, (r - b) / 1024, (r - d) / 1024, p / 1024 }'
  done
done
