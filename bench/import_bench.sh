#!/bin/bash
# The import of the ten-year Access-format file (`tenora --import-access`)
# against `mdb-export` writing all of its tables, in the same run. Each is
# run RUNS times, alternately; prints wall time (s) and peak memory (kB) of
# every run, then the medians and their ratio.
#   bash bench/import_bench.sh office-ten-year.accdb[.xz] [runs]
# Uses build/bin/tenora (bash scripts/build.sh) unless TENORA names another.
set -euo pipefail
source=$1
runs=${2:-7}
tenora=${TENORA:-build/bin/tenora}
delivered=${DELIVERED:-build/delivered/VezirAziv.accdb}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ $source == *.xz ]]; then
    xz -dc "$source" > "$work/books.accdb"
else
    cp "$source" "$work/books.accdb"
fi
mkdir -p "$work/prog/Database"
cp "$tenora" "$work/prog/tenora"

export_all() {
    for t in $(mdb-tables -1 "$1"); do mdb-export "$1" "$t"; done > /dev/null
}
export -f export_all

measure() {   # label, command...
    local label=$1; shift
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null
    echo "$label $(cat "$work/time")" | tee -a "$work/all"
}

for i in $(seq "$runs"); do
    cp "$delivered" "$work/prog/Database/VezirAziv.accdb"
    measure import "$work/prog/tenora" --import-access "$work/books.accdb"
    measure mdb-export bash -c 'export_all "$0"' "$work/books.accdb"
done
median() { grep "^$1 " "$work/all" | awk '{print $2}' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
peak() { grep "^$1 " "$work/all" | awk '{print $3}' | sort -n | tail -1; }
i=$(median import); e=$(median mdb-export)
echo "median import $i s (peak $(peak import) kB), mdb-export $e s (peak $(peak mdb-export) kB), ratio $(awk -v a="$i" -v b="$e" 'BEGIN {printf "%.2f", a / b}')"
