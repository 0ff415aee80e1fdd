#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   1. the main build: every test but the x11 and fuzz ones;
#   2. the x11 tests, on the display when there is one, else under Xvfb;
#   3. the sanitizer build (AddressSanitizer + UBSan) of the tests that read outside input and
#      own raw memory (label 'memory');
#   4. short libFuzzer runs (label 'fuzz') when clang is installed;
#   5. the consumer step (scripts/consumer.sh): the main build installed to a prefix that is then
#      moved, and examples/hello-skin built from it with find_package and pkg-config (static and,
#      from build-shared, shared), and with add_subdirectory of the source tree.
# Idempotent: build trees are reused, ccache keeps rebuilds cheap.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
JOBS=$(nproc)

"$ROOT/scripts/setup.sh"

status=0
run_ctest() { # BUILD_DIR ctest-args...
  local dir=$1
  shift
  (cd "$dir" && ctest --output-on-failure -j"$JOBS" "$@") || status=1
}
has_tests() { # BUILD_DIR label
  (cd "$1" && ctest -N -L "$2" 2>/dev/null | grep -q "Total Tests: [1-9]")
}

echo "== build"
"$ROOT/scripts/build.sh" "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests"
run_ctest "$ROOT/build" -LE "x11|fuzz"

if has_tests "$ROOT/build" x11; then
  echo "== x11 tests"
  if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    run_ctest "$ROOT/build" -L x11 -j1
  else
    (cd "$ROOT/build" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -L x11 -j1) || status=1
  fi
fi

echo "== sanitizer build (address, undefined)"
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZP_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_ctest "$ROOT/build-asan" -LE "x11|fuzz"

if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzz runs"
  CC=clang CXX=clang++ "$ROOT/scripts/build.sh" "$ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZP_FUZZ=ON -DZP_TESTS=OFF
  run_ctest "$ROOT/build-fuzz" -L fuzz -j1
fi

echo "== consumer step (install, move, build examples/hello-skin three ways)"
"$ROOT/scripts/consumer.sh" "$ROOT/build" || status=1

if ((status != 0)); then
  echo "tests: FAILED"
else
  echo "tests: all passed"
fi
exit $status
