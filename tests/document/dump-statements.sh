#!/bin/bash
# Writes the statement dump of a build in shards run side by side, joined
# into one file, and prints its size and SHA-256.
#   tests/document/dump-statements.sh <build dir> <output file> [cases per family] [jobs]
# Compare two dumps with cmp; the first differing line is found with
# `diff <(head -c N a) <(head -c N b)` or diff itself.
set -euo pipefail
build=$1 out=$2 count=${3:-20000} jobs=${4:-$(nproc)}
shards=$((jobs * 6))
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
seq 0 $((shards - 1)) | xargs -P "$jobs" -I{} env QT_QPA_PLATFORM=offscreen UVO_DUMP_COUNT="$count" \
    UVO_DUMP_SHARD="{}/$shards" UVO_DUMP_TO="$parts/{}" "$build/tests/document/tst_statementdump" dumpOnRequest \
    > /dev/null 2>&1
for i in $(seq 0 $((shards - 1))); do cat "$parts/$i"; done > "$out"
echo "dump: $(stat -c %s "$out") bytes, sha256 $(sha256sum "$out" | cut -d' ' -f1)"
