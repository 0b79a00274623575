#!/bin/bash
# Backup and compaction of the ten-year database: the program's routines
# against the sqlite3 shell on the same file, in the same run. Each is run
# RUNS times; prints wall time (s) and peak memory (kB) of every run.
#   bash bench/maintenance_bench.sh [database] [runs]
set -euo pipefail
bin=build-bench/bench/maintenance_bench
db=${1:-/tmp/bench.accdb}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" generate "$db"
ls -l "$db"

measure() {   # label, command...
    local label=$1; shift
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null
    echo "$label $(cat "$work/time")"
}

for i in $(seq "$runs"); do
    rm -f "$work"/*.accdb "$work"/.*.part*
    measure "backup/tenora" "$bin" backup "$db" "$work/10-Dec-2026.accdb"
    measure "backup/sqlite3" sqlite3 "$db" ".backup '$work/shell.accdb'"
    cp "$db" "$work/VezirAziv.accdb"
    cp "$db" "$work/shell-src.accdb"
    measure "compact/tenora" "$bin" compact "$work/VezirAziv.accdb"
    measure "compact/sqlite3" sqlite3 "$work/shell-src.accdb" "VACUUM INTO '$work/REP-shell.accdb'"
done
