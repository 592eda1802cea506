#!/usr/bin/env bash
# The hardening jobs CI runs after scripts/test.sh, each in a tree of its
# own that builds only what the job runs:
#   scripts/sanitize.sh asan          the Linux test suite (no Windows or Wine
#                                     tests) built with AddressSanitizer and
#                                     UndefinedBehaviorSanitizer in build-asan/,
#                                     leaks checked; any report fails its test
#   scripts/sanitize.sh fuzz [SECS]   each fuzz driver of tests/fuzz for SECS
#                                     (default 60) in that tree, from the
#                                     committed corpus; ORT_FUZZ_SEED replays
#                                     a run (each run prints its seed)
#   scripts/sanitize.sh tsan          the tests labelled "tsan" built with
#                                     ThreadSanitizer in build-tsan/ (targets
#                                     added to ort_tsan_tests); any report fails
# Each prints how long its build and its run took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
job=${1:-}

# Reports go to stderr and end the process with an error; the leak check
# runs at every instrumented process's exit, ort-host's included.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

# -O1, as the sanitizers advise: at -O2 the instrumented SIMD kernels take
# minutes each to compile.
configure() {  # tree sanitizers
  cmake -S "$root" -B "$root/$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DORT_SANITIZE="$2" >/dev/null
}

timed() {  # label command...
  local start=$SECONDS
  "${@:2}"
  echo "sanitize.sh $job: $1 took $((SECONDS - start)) s"
}

"$root/scripts/install-deps.sh"
case "$job" in
  asan)
    configure build-asan address,undefined
    timed build cmake --build "$root/build-asan" -j "$jobs"
    cd "$root/build-asan"
    timed tests ctest --output-on-failure -j "$jobs"
    ;;
  fuzz)
    seconds=${2:-60}
    seed=${ORT_FUZZ_SEED:-$(date +%s)}
    configure build-asan address,undefined
    timed build cmake --build "$root/build-asan" -j "$jobs" --target chunk_fuzz preset_fuzz audio_fuzz
    mkdir -p "$root/build-asan/fuzz-run"
    cd "$root/build-asan/fuzz-run"
    corpus="$root/tests/fuzz/corpus"
    timed chunks "$root/build-asan/tests/fuzz/chunk_fuzz" --corpus "$corpus/chunks" --seconds "$seconds" --seed "$seed"
    timed presets "$root/build-asan/tests/fuzz/preset_fuzz" --corpus "$corpus/presets" --seconds "$seconds" --seed "$seed"
    timed audio "$root/build-asan/tests/fuzz/audio_fuzz" --corpus "$corpus/audio" --seconds "$seconds" --seed "$seed"
    ;;
  tsan)
    configure build-tsan thread
    timed build cmake --build "$root/build-tsan" -j "$jobs" --target ort_tsan_tests
    cd "$root/build-tsan"
    timed tests ctest --output-on-failure -j "$jobs" --label-regex '^tsan$' --no-tests=ignore
    ;;
  *)
    echo "usage: scripts/sanitize.sh asan | fuzz [SECONDS] | tsan" >&2
    exit 2
    ;;
esac
