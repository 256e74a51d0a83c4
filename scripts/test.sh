#!/usr/bin/env bash
# The README's test command: builds everything and runs every test.
#  1. the native build on our own layer (ASan and UBSan) and its tests, a
#     bounded random-input soak among them, and the picture decoder's fuzz
#     corpus replayed under libFuzzer with the same sanitizers;
#  2. both Windows programs, the checks on the files and their reproducibility;
#     and the probes' recordings, which layer tests compare with, asked of wine32 again;
#  3. the conformance suite: every scenario against the product (the i686 program) under wine32
#     and against the native program on the layer, driven from outside, with equal outcomes;
#  4. the fidelity suite: the product under wine32 and the native program, pixel for pixel;
#  5. the differential explorer: seeded random sessions of real input on both, compared after
#     every step (LANXIU_EXPLORE_SESSIONS, _STEPS and _SEED make a longer run);
#  6. the Debian package: built, checked, installed with apt, started from its
#     menu entry, and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh build test windows package

echo "== native build and tests"
cmake --preset native >/dev/null
cmake --build --preset native -j2
ctest --preset native -j2
echo "== the picture decoder's fuzz corpus, replayed"
scripts/fuzz.sh --replay

echo "== Windows programs"
scripts/build-windows.sh

echo "== the probes' recordings: does the platform still answer as recorded?"
tests/probes/run.sh --check

echo "== conformance: the product under wine32 and the native program on the layer"
tests/conformance/run.sh

echo "== fidelity: the product under wine32 against the native program, pixel for pixel"
tests/fidelity/run.sh

echo "== explorer: random real input on the product and the layer, compared after every step"
tests/explorer/run.sh --sessions "${LANXIU_EXPLORE_SESSIONS:-30}" --steps "${LANXIU_EXPLORE_STEPS:-15}" \
  --seed "${LANXIU_EXPLORE_SEED:-1}"

echo "== the Debian package: built, checked, installed, started from its menu entry and removed"
tests/package/package_test.sh
