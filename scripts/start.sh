#!/usr/bin/env bash
# Builds TAVRO (installing what is missing) and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "start.sh: no display available (DISPLAY is not set); run it on a desktop or under xvfb-run." >&2
  exit 1
fi
scripts/setup.sh
exec build/bin/tavro "$@"
