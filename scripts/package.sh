#!/usr/bin/env bash
# Builds the Debian package build-package/tenora_<version>_amd64.deb: a
# Release build of the program (no tests), hardened, packed by CPack.
# Reuses the build folder, so a second run with nothing changed takes seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
if [ ! -f build-package/build.ninja ]; then
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTENORA_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now" "${launcher[@]}"
fi
cmake --build build-package --parallel "$(nproc)"
cd build-package
cpack -G DEB
ls -1 "$PWD"/tenora_*.deb
