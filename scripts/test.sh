#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless), then builds
# the Debian package and tries it as a user installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
scripts/package-test.sh
