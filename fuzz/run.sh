#!/usr/bin/env bash
# Builds the TLX fuzzer with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ and runs it for at most FUZZ_SECONDS (default 60) seconds, starting from the
# seed corpus in fuzz/corpus. Any finding (a crash, a sanitizer report, a broken promise of
# the target, a leak) makes the script fail; the input that caused it is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build=build-fuzz

cmake -S . -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVRO_BUILD_GUI=OFF -DTAVRO_BUILD_TESTS=OFF -DTAVRO_BUILD_BENCH=OFF -DTAVRO_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" --target tlx_fuzz -j"$(nproc)"

# The corpus grows in the build folder; the seeds under fuzz/corpus stay as they are.
mkdir -p "$build/corpus" "$build/findings"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
exec "$build/bin/tlx_fuzz" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -artifact_prefix="$build/findings/" \
  "$build/corpus" fuzz/corpus
