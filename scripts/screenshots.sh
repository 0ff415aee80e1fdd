#!/usr/bin/env bash
# Regenerates the README's pictures of the demonstration: one per sample skin, made by the
# demonstration itself on the headless screen (so they do not depend on a display or its fonts'
# rendering), the program's windows only: docs/images/demo-<skin>.png; and the gallery's first
# page, its second form's engine-controls page and its MDI page, made the same way by the gallery:
# docs/images/gallery.png, docs/images/gallery-engine.png, docs/images/gallery-mdi.png.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build; built as scripts/demo.sh does)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
"$ROOT/scripts/build.sh" "$BUILD" --target zephra-demo --target zephra-gallery -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
mkdir -p "$ROOT/docs/images"
# The order of the demonstration's skin list.
skins=(obsidian glacier classic)
for i in "${!skins[@]}"; do
  ZEPHRA_BACKEND=headless "$BUILD/demo/zephra-demo" --skin "$i" --window \
    --screenshot "$ROOT/docs/images/demo-${skins[$i]}.png"
done
ZEPHRA_BACKEND=headless "$BUILD/demo/zephra-gallery" --skin 0 --page 0 --window \
  --screenshot "$ROOT/docs/images/gallery.png"
ZEPHRA_BACKEND=headless "$BUILD/demo/zephra-gallery" --skin 0 --page 5 --window \
  --screenshot "$ROOT/docs/images/gallery-engine.png"
ZEPHRA_BACKEND=headless "$BUILD/demo/zephra-gallery" --skin 0 --page 6 --window \
  --screenshot "$ROOT/docs/images/gallery-mdi.png"
