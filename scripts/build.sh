#!/usr/bin/env bash
# Configures and builds one build tree: everything, or only the named targets and what they need.
# Usage: scripts/build.sh BUILD_DIR [--target NAME]... [cmake options...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$1
shift
targets=()
options=()
while (($# > 0)); do
  if [[ $1 == --target ]]; then
    targets+=("$2")
    shift 2
  else
    options+=("$1")
    shift
  fi
done
cmake -S "$ROOT" -B "$BUILD" -G Ninja "${options[@]}" >/dev/null
if ((${#targets[@]} > 0)); then
  cmake --build "$BUILD" -j"$(nproc)" --target "${targets[@]}"
else
  cmake --build "$BUILD" -j"$(nproc)"
fi
