#!/usr/bin/env bash
# Installs what is missing, builds the demonstration (only it and what it needs: the sample
# skins, the vendors table; scripts/test.sh builds the rest), and runs it: on the X display when
# one answers (and the X11 backend is built), otherwise on the headless screen. Either way it
# writes a PNG screenshot and says where.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" "$ROOT/build" --target zephra-demo -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p "$ROOT/out"
exec "$ROOT/build/demo/zephra-demo" --screenshot "$ROOT/out/demo.png" "$@"
