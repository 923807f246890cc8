#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) with the fuzz preset and runs
# each one for a bounded time: ./scripts/fuzz.sh [seconds per target, default 20].
# The corpus of each target is kept in build/fuzz-corpus/<target> between runs; a crash leaves its
# input in build/fuzz-crashes/ and makes the script fail.
set -euo pipefail
seconds=${1:-20}
cd "$(dirname "$0")/.."
build_dir=${MARROWGATE_FUZZ_BUILD_DIR:-build/fuzz}

targets=()
for source in tests/fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
[[ ${#targets[@]} -gt 0 ]] || { echo "no fuzz targets"; exit 0; }

if [[ ! -f $build_dir/build.ninja ]]; then
  cmake --preset fuzz -B "$build_dir" >/dev/null
fi
cmake --build "$build_dir" --target "${targets[@]}"

mkdir -p build/fuzz-crashes
failed=0
for target in "${targets[@]}"; do
  corpus=build/fuzz-corpus/$target
  mkdir -p "$corpus"
  echo "== $target for ${seconds} s"
  if ! "$build_dir/tests/fuzz/$target" "$corpus" -max_total_time="$seconds" -rss_limit_mb=4096 \
      -artifact_prefix=build/fuzz-crashes/"$target"- -print_final_stats=1 2>"build/fuzz-crashes/$target.log"; then
    echo "$target FAILED; see build/fuzz-crashes/$target.log"
    tail -n 30 "build/fuzz-crashes/$target.log"
    failed=1
  else
    grep -E "stat::number_of_executed_units|cov:" "build/fuzz-crashes/$target.log" | tail -n 2
  fi
done
exit $failed
