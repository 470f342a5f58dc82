#!/usr/bin/env bash
# Starts the simulator from a bin folder; until the window exists, shows the headless model.
set -euo pipefail
bin=${1:-build/release/bin}
if [[ -x "$bin/kaveo7" ]]; then
  exec "$bin/kaveo7" "${@:2}"
elif [[ -x "$bin/modelrun" ]]; then
  echo "The simulator window is not built yet; running the headless model on the default scenario."
  exec "$bin/modelrun" tools/scenarios/default.txt
else
  echo "The simulator is not built yet."
fi
