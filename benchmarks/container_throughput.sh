#!/usr/bin/env bash
# Compares the `vek` tool with the command-line anchors on the same files, in one run:
#   sealing incompressible data   vs  openssl enc -aes-256-cbc          (1 GiB random)
#   extracting that object        vs  openssl enc -d -aes-256-cbc
#   sealing compressible data     vs  gzip -6 | openssl enc             (256 MiB text-like)
#                                 and pigz -6 -p 2 | openssl enc        (when pigz is installed)
#   peak RSS sealing and extracting a 2 GiB object
# Prints MB/s, the ratio to each anchor and peak RSS (from /usr/bin/time -v).
#
# Usage: benchmarks/container_throughput.sh [path/to/vek]
# Environment: BENCH_DIR (scratch folder, default /tmp/vek-bench; needs about 5 GiB),
#              RANDOM_MIB (default 1024), TEXT_MIB (default 256), RSS_MIB (default 2048, 0 skips).
# Run it under the build lock on a quiet machine; inputs are read once first so that every
# contender starts from the page cache.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
vek="${1:-$root/build/cli/vek}"
work="${BENCH_DIR:-/tmp/vek-bench}"
random_mib="${RANDOM_MIB:-1024}"
text_mib="${TEXT_MIB:-256}"
rss_mib="${RSS_MIB:-2048}"

missing=()
[ -x "$vek" ] || missing+=("vek binary at $vek (build the 'vek' target)")
command -v openssl >/dev/null || missing+=("openssl")
command -v gzip >/dev/null || missing+=("gzip")
[ -x /usr/bin/time ] || missing+=("/usr/bin/time (Debian package 'time')")
if [ ${#missing[@]} -gt 0 ]; then
    printf 'missing: %s\n' "${missing[@]}" >&2
    exit 1
fi
have_pigz=0
if command -v pigz >/dev/null; then
    have_pigz=1
else
    echo "note: pigz not installed (Debian package 'pigz'); the two-core anchor is skipped" >&2
fi

mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
key="$(openssl rand -hex 32)"
iv="$(openssl rand -hex 16)"

# --- inputs -----------------------------------------------------------------------------
random_file="$work/random.bin"
text_file="$work/text.txt"
echo "preparing ${random_mib} MiB of random data and ${text_mib} MiB of text..." >&2
openssl rand -out "$random_file" $((random_mib * 1048576))
# Text-like: the system's C and C++ headers, repeated up to the size.
: >"$text_file"
while [ "$(stat -c %s "$text_file")" -lt $((text_mib * 1048576)) ]; do
    find /usr/include -type f -name '*.h' -print0 | sort -z | xargs -0 cat >>"$text_file" 2>/dev/null || true
done
truncate -s $((text_mib * 1048576)) "$text_file"

# --- measuring ----------------------------------------------------------------------------
# timed NAME COMMAND...: runs the command under /usr/bin/time -v; sets SECONDS_TAKEN and RSS_KIB.
timed() {
    local report="$work/time.txt"
    cat "$random_file" "$text_file" >/dev/null 2>&1 || true
    /usr/bin/time -v -o "$report" "$@" >/dev/null
    SECONDS_TAKEN="$(awk -F': ' '/Elapsed \(wall clock\)/ {
        n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' "$report")"
    RSS_KIB="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")"
}

rows=()
# row LABEL BYTES SECONDS RSS_KIB [ANCHOR_SECONDS GOAL]
row() {
    local label="$1" bytes="$2" seconds="$3" rss="$4" anchor="${5:-}" goal="${6:-}"
    local rate ratio="" verdict=""
    rate="$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { printf "%.0f", b / (s > 0 ? s : 0.001) / 1e6 }')"
    if [ -n "$anchor" ]; then
        ratio="$(awk -v a="$anchor" -v s="$seconds" 'BEGIN { printf "%.2fx", a / (s > 0 ? s : 0.001) }')"
        verdict="$(awk -v a="$anchor" -v s="$seconds" -v g="$goal" 'BEGIN { print (a / (s > 0 ? s : 0.001) >= g ? "met" : "missed") }') (goal ${goal}x)"
    fi
    rows+=("$(printf '%-44s %9s %9s %10s  %s' "$label" "$rate" "$ratio" "$((rss / 1024)) MiB" "$verdict")")
}

random_bytes=$((random_mib * 1048576))
text_bytes=$((text_mib * 1048576))

echo "sealing and extracting incompressible data..." >&2
timed openssl enc -aes-256-cbc -K "$key" -iv "$iv" -in "$random_file" -out "$work/random.enc"
anchor_enc="$SECONDS_TAKEN"
row "openssl enc -aes-256-cbc (anchor)" "$random_bytes" "$SECONDS_TAKEN" "$RSS_KIB"
timed openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -in "$work/random.enc" -out "$work/random.dec"
anchor_dec="$SECONDS_TAKEN"
row "openssl enc -d -aes-256-cbc (anchor)" "$random_bytes" "$SECONDS_TAKEN" "$RSS_KIB"
rm -f "$work/random.enc" "$work/random.dec"

timed sh -c "'$vek' seal --compress never -o '$work/random.vek' '$random_file' >'$work/random.json'"
row "vek seal (uncompressed, all digests)" "$random_bytes" "$SECONDS_TAKEN" "$RSS_KIB" "$anchor_enc" 0.8
timed "$vek" extract "$work/random.vek" --record "$work/random.json" -o "$work/extracted"
row "vek extract (verified)" "$random_bytes" "$SECONDS_TAKEN" "$RSS_KIB" "$anchor_dec" 1.0
cmp -s "$random_file" "$work/extracted/random.bin" || { echo "extracted data differs" >&2; exit 1; }
rm -rf "$work/random.vek" "$work/extracted"

echo "sealing compressible data..." >&2
timed sh -c "gzip -6 -c '$text_file' | openssl enc -aes-256-cbc -K '$key' -iv '$iv' -out '$work/text.enc'"
anchor_gzip="$SECONDS_TAKEN"
row "gzip -6 | openssl enc (anchor)" "$text_bytes" "$SECONDS_TAKEN" "$RSS_KIB"
anchor_pigz=""
if [ "$have_pigz" = 1 ]; then
    timed sh -c "pigz -6 -p 2 -c '$text_file' | openssl enc -aes-256-cbc -K '$key' -iv '$iv' -out '$work/text.enc'"
    anchor_pigz="$SECONDS_TAKEN"
    row "pigz -6 -p 2 | openssl enc (anchor)" "$text_bytes" "$SECONDS_TAKEN" "$RSS_KIB"
fi
rm -f "$work/text.enc"
timed sh -c "'$vek' seal --compress always -o '$work/text.vek' '$text_file' >'$work/text.json'"
row "vek seal (compressed) vs gzip pipeline" "$text_bytes" "$SECONDS_TAKEN" "$RSS_KIB" "$anchor_gzip" 1.0
sealed_text="$SECONDS_TAKEN"
if [ -n "$anchor_pigz" ]; then
    row "vek seal (compressed) vs pigz pipeline" "$text_bytes" "$sealed_text" "$RSS_KIB" "$anchor_pigz" 1.0
fi
compressed_size="$(stat -c %s "$work/text.vek")"
timed "$vek" extract "$work/text.vek" --record "$work/text.json" -o "$work/extracted"
row "vek extract (compressed, verified)" "$text_bytes" "$SECONDS_TAKEN" "$RSS_KIB"
cmp -s "$text_file" "$work/extracted/text.txt" || { echo "extracted text differs" >&2; exit 1; }
rm -rf "$work/text.vek" "$work/extracted" "$random_file"

if [ "$rss_mib" -gt 0 ]; then
    echo "peak memory with a ${rss_mib} MiB object..." >&2
    big="$work/big.bin"
    truncate -s $((rss_mib * 1048576)) "$big"
    timed sh -c "'$vek' seal --compress never -o '$work/big.vek' '$big' >'$work/big.json'"
    row "vek seal ${rss_mib} MiB (RSS goal < 64 MiB)" $((rss_mib * 1048576)) "$SECONDS_TAKEN" "$RSS_KIB"
    rm -f "$big"
    timed "$vek" extract "$work/big.vek" --record "$work/big.json" -o "$work/extracted"
    row "vek extract ${rss_mib} MiB (RSS goal < 64 MiB)" $((rss_mib * 1048576)) "$SECONDS_TAKEN" "$RSS_KIB"
fi

printf '\n%-44s %9s %9s %10s  %s\n' "operation" "MB/s" "ratio" "peak RSS" "goal"
printf '%s\n' "${rows[@]}"
printf '\ncompressed container: %s bytes for %s bytes of text (%.1f%%)\n' "$compressed_size" "$text_bytes" \
    "$(awk -v c="$compressed_size" -v t="$text_bytes" 'BEGIN { print c * 100 / t }')"
