#!/usr/bin/env bash
# CPU time of the desktop application while a page waits for a reply that never comes: the "Daziz
# Oder" page asks the content service for its lists and shows spinners until they arrive. The
# service here is a local socket that takes every request and never answers, so the spinners turn
# for the whole measurement (the requests time out after 30 s; the measurement ends before that).
# What the application pays for each animation frame shows: its frames are paced by the loop at the
# display's refresh rate (60 Hz under Xvfb, which reports none), not by vsync, which Xvfb lacks.
#
# Each run starts Xvfb (software renderer, llvmpipe), the application with a private HOME and XDG
# directories, opens the page from the drawer with xdotool, waits until the service has the page's
# first request, and then counts the process's CPU ticks (utime + stime of /proc/PID/stat, 100 a
# second) over the measured seconds. For a yardstick the same is counted for a bare GLFW window that
# clears and swaps 60 times a second (tools/startup/bare_window.cpp --swap-60hz) and for the
# application idle on its main page. Runs use the software renderer on one thread (LP_NUM_THREADS=1)
# and with its default thread pool.
#
# Usage: tools/measure_busy_page.sh [-b BUILD_DIR] [-t SECONDS] [-a PATH] [-l LIMIT]
#   -b DIR      build directory holding vellocrest and vellocrest_bare_window (default: build)
#   -t SECONDS  how long the ticks are counted (default 20)
#   -a PATH     the application to measure (default: BUILD_DIR/vellocrest)
#   -l LIMIT    fail when the page takes more than LIMIT per cent of one core (default 10)
set -euo pipefail

build=build
seconds=20
app=""
limit=10
while getopts "b:t:a:l:h" opt; do
  case "$opt" in
    b) build=$OPTARG ;;
    t) seconds=$OPTARG ;;
    a) app=$OPTARG ;;
    l) limit=$OPTARG ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
app=${app:-$build/vellocrest}
bare=$build/vellocrest_bare_window
for f in "$app" "$bare"; do
  [ -x "$f" ] || { echo "measure_busy_page: $f not built (cmake --build $build --target vellocrest vellocrest_bare_window)" >&2; exit 1; }
done
for p in Xvfb xdotool python3; do
  command -v "$p" >/dev/null || { echo "measure_busy_page: $p is not installed (scripts/install-deps.sh)" >&2; exit 1; }
done
[ "$seconds" -lt 30 ] || { echo "measure_busy_page: measure for less than the requests' 30 s timeout" >&2; exit 2; }

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# A display of our own, as wide as tools/measure_startup.sh's.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  sleep 0.05
done
[ -s "$tmp/display" ] || { echo "measure_busy_page: Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
display=":$(tr -d '\n' <"$tmp/display")"

# The service that never answers: it notes each request line and keeps the connection open.
cat >"$tmp/silent.py" <<'EOF'
import socket, sys, threading
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(64)
with open(sys.argv[1], "w") as f:
    f.write(str(server.getsockname()[1]) + "\n")
held = []
def note(conn):
    line = conn.makefile("rb").readline().decode("latin-1").strip()
    with open(sys.argv[2], "a") as f:
        f.write(line + "\n")
while True:
    conn, _ = server.accept()
    held.append(conn)
    threading.Thread(target=note, args=(conn,), daemon=True).start()
EOF
python3 "$tmp/silent.py" "$tmp/port" "$tmp/requests" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$tmp/port" ] && break
  sleep 0.05
done
port=$(cat "$tmp/port")

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# start HOME ENV... BIN ARGS...: starts a program on the display; its pid in $started.
start() {
  local home=$1
  shift
  mkdir -p "$home/config" "$home/cache" "$home/data" "$home/runtime"
  chmod 700 "$home/runtime"
  env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$display" LANG=C.UTF-8 LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe \
    VELLOCREST_CONTENT_SERVICE_URL="http://127.0.0.1:$port" "$@" >"$home/out" 2>"$home/err" &
  started=$!
  pids+=("$started")
}

# measure PID: prints the ticks the process takes over the measured seconds.
measure() {
  local a b
  a=$(ticks "$1")
  sleep "$seconds"
  b=$(ticks "$1")
  echo $((b - a))
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# waitframe HOME PID: until the program has drawn its first frame.
waitframe() {
  for _ in $(seq 1000); do
    grep -q '^first-frame-realtime ' "$1/out" 2>/dev/null && return 0
    kill -0 "$2" 2>/dev/null || break
    sleep 0.01
  done
  echo "measure_busy_page: no first frame" >&2
  cat "$1/err" >&2
  return 1
}

# run THREADS KIND: prints "<ticks>" of the kind (bare, idle, page) with that many renderer threads
# (empty: the renderer's default).
run() {
  local threads=$1 kind=$2 home="$tmp/home-$1-$2"
  local envs=()
  [ -n "$threads" ] && envs=(LP_NUM_THREADS="$threads")
  rm -rf "$home"
  mkdir -p "$home"
  case "$kind" in
    bare) start "$home" "${envs[@]}" "$bare" --swap-60hz ;;
    *) start "$home" "${envs[@]}" "$app" --report-startup ;;
  esac
  local pid=$started
  waitframe "$home" "$pid"
  sleep 1
  if [ "$kind" = page ]; then
    : >"$tmp/requests"
    # The drawer (top left), then its "Daziz Oder" entry; the pointer then rests on the page.
    DISPLAY=$display xdotool mousemove 28 27 click 1
    sleep 0.5
    DISPLAY=$display xdotool mousemove 107 195 click 1
    # A program that draws nothing after the tap until the next input gets one.
    sleep 0.3
    DISPLAY=$display xdotool mousemove 640 420
    local opened=""
    for _ in $(seq 100); do
      if grep -q 'GET .*/api/' "$tmp/requests" 2>/dev/null; then
        opened=yes
        break
      fi
      sleep 0.05
    done
    [ -n "$opened" ] || { echo "measure_busy_page: the page sent no request (did it open?)" >&2; cat "$home/err" >&2; stop "$pid"; return 1; }
    sleep 0.5
  fi
  measure "$pid"
  stop "$pid"
}

printf '%-10s %-22s %8s %14s\n' renderer kind ticks "% of a core"
status=0
for threads in 1 ""; do
  label=${threads:+"1 thread"}
  label=${label:-default}
  for kind in bare idle page; do
    t=$(run "$threads" "$kind")
    case "$kind" in
      bare) name="bare window, 60 Hz" ;;
      idle) name="app, idle main page" ;;
      page) name="app, spinning page" ;;
    esac
    pct=$(awk -v t="$t" -v s="$seconds" 'BEGIN { printf "%.1f", t / s }')
    printf '%-10s %-22s %8d %14s\n' "$label" "$name" "$t" "$pct"
    if [ "$kind" = page ] && awk -v p="$pct" -v l="$limit" 'BEGIN { exit !(p >= l) }'; then status=1; fi
  done
done
[ "$status" -eq 0 ] || echo "measure_busy_page: the spinning page takes $limit% of a core or more" >&2
exit "$status"
