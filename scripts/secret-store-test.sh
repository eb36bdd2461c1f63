#!/usr/bin/env bash
# Runs the secret-store round trip on a private D-Bus session with a freshly unlocked gnome-keyring in
# a temporary HOME, so no real keyring or session bus is touched. Usage: secret-store-test.sh <test_pages>
set -euo pipefail
bin="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c '
  printf "vellocrest-test" | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null
  sleep 0.5
  VELLOCREST_SECRET_SERVICE=1 exec "$0" --gtest_filter=SecretStore.*' "$bin"
