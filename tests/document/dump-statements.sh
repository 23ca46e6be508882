#!/bin/bash
# Writes the statement dump of a build in shards run side by side, joined
# into one file, and prints its size and SHA-256.
#   tests/document/dump-statements.sh <build dir> <output file> [cases per family] [jobs]
# Compare two dumps with cmp. A shard that fails is named, with its output.
set -uo pipefail
build=$1 out=$2 count=${3:-20000} jobs=${4:-$(nproc)}
shards=$((jobs * 6))
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
shard() {
    QT_QPA_PLATFORM=offscreen UVO_DUMP_COUNT="$count" UVO_DUMP_SHARD="$1/$shards" UVO_DUMP_TO="$parts/$1" \
        "$build/tests/document/tst_statementdump" dumpOnRequest > "$parts/$1.log" 2>&1 \
        || { echo "shard $1/$shards failed:"; tail -20 "$parts/$1.log"; return 1; }
}
export -f shard
export build count shards parts
if ! seq 0 $((shards - 1)) | xargs -P "$jobs" -I{} bash -c 'shard {}'; then
    echo "dump: failed" >&2
    exit 1
fi
for i in $(seq 0 $((shards - 1))); do cat "$parts/$i"; done > "$out"
echo "dump: $(stat -c %s "$out") bytes, sha256 $(sha256sum "$out" | cut -d' ' -f1)"
