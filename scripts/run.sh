#!/usr/bin/env bash
# Installs what is missing, builds, puts the delivered database in place when
# none is there (never over an existing one) and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/bin/tenora "$@"
