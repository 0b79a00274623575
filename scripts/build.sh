#!/usr/bin/env bash
# Configures (once) and builds everything into build/. Reuses the build folder,
# so a second run with nothing changed takes seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ]; then
  launcher=()
  # A compiler cache, when the machine has one, makes rebuilds of other
  # checkouts cheap; the build does not need it.
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
cmake --build build --parallel "$(nproc)"
