#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ and runs each of them in turn, sharing FUZZ_SECONDS (default 60) seconds
# between them. The targets are every "*_fuzz" target of fuzz/CMakeLists.txt (or the names
# in FUZZ_TARGETS, separated by blanks); each starts from its seeds in fuzz/corpus/<target>/.
# Any finding (a crash, a sanitizer report, a broken promise of a target, a leak) makes the
# script fail; the input that caused it is kept in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build=build-fuzz

cmake -S . -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVRO_BUILD_GUI=OFF -DTAVRO_BUILD_TESTS=OFF -DTAVRO_BUILD_BENCH=OFF -DTAVRO_BUILD_FUZZ=ON >/dev/null

if [[ -n "${FUZZ_TARGETS:-}" ]]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  mapfile -t targets < <(cmake --build "$build" --target help | grep -oE '[A-Za-z0-9_]+_fuzz$' | sort -u)
fi
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "fuzz/run.sh: no fuzz targets in $build" >&2
  exit 1
fi
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

# Every target gets its share of the time, at least one second.
share=$(( seconds / ${#targets[@]} ))
(( share >= 1 )) || share=1

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
for target in "${targets[@]}"; do
  # The corpus grows in the build folder; the seeds under fuzz/corpus stay as they are.
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  seeds=()
  [[ -d "fuzz/corpus/$target" ]] && seeds=("fuzz/corpus/$target")
  # Inputs may grow beyond the largest file a target meets in use: a TLX file of maps and
  # profiles holds at most 32,767 bytes, a CSV file of 999 channels stays under 200 KB.
  case "$target" in
    csv_*) max_len=262144 ;;
    *) max_len=65536 ;;
  esac
  echo "== $target: $share seconds"
  "$build/bin/$target" \
    -max_total_time="$share" \
    -max_len="$max_len" \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$findings/" \
    "$corpus" "${seeds[@]}"
done
