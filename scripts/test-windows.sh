#!/usr/bin/env bash
# Builds Cellora and lumafold-gen for Windows (the windows preset, into
# build-windows/) and proves them under Wine, headless: the platform's
# regsvr32, reg, cscript and control-hosting window, in a fresh Wine prefix
# under build-windows/. The container's pictures and lumafold-gen.exe's AWL
# sources are compared with the Linux build's, so the Linux picture tool and
# lumafold-gen are built too. Where Wine cannot start, the tests say so and skip.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup-windows.sh
[ -f build/CMakeCache.txt ] || { ./scripts/setup-deps.sh && cmake --preset default; }
cmake --build build --target cellora-picture lumafold-gen
cmake --preset windows
cmake --build --preset windows
xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset windows -L windows
