#!/usr/bin/env bash
# Takes the pictures of the README's and the user guide's walk through a property again, from
# the real windows (offscreen), into docs/help. Look at them before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d build ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target shell_tests
TAVRO_SHOTS_DIR="$PWD/docs/help" QT_QPA_PLATFORM=offscreen \
    build/bin/shell_tests --gtest_also_run_disabled_tests --gtest_filter='Guide.DISABLED_APropertyFromStartToFinish'
ls docs/help/guide-*.png
