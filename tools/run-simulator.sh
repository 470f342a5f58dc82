#!/usr/bin/env bash
# Starts the simulator window from a bin folder; further arguments go to the program (the last
# one chooses the language, README.md).
set -euo pipefail
bin=${1:-build/release/bin}
if [[ ! -x "$bin/kaveo7" ]]; then
  echo "The simulator is not built yet (make build)." >&2
  exit 1
fi
exec "$bin/kaveo7" "${@:2}"
