#!/usr/bin/env bash
# Installs what is missing, builds, then runs the game or every test.
#   scripts/setup.sh run   [game arguments...]   release build, then start the game
#   scripts/setup.sh test                        sanitizer builds, then every test
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-run}"
shift || true

packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libtweeny-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs="$(nproc)"

case "$mode" in
  run)
    install_missing
    cmake --preset release
    cmake --build --preset release -j "$jobs"
    exec ./build/release/kiclash "$@"
    ;;
  test)
    install_missing
    cmake --preset test
    cmake --build --preset test -j "$jobs"
    ctest --preset test -j "$jobs"
    # Every suite once more under the thread sanitizer.
    cmake --preset tsan
    cmake --build --preset tsan -j "$jobs"
    ctest --preset tsan -j "$jobs"
    # Each reader of outside data under libFuzzer for a bounded run (40 s each), on a scratch
    # copy of its seeds.
    cmake --preset fuzz
    fuzzers=(save_loader skeleton_binary skeleton_json fighter_definition data_table)
    cmake --build --preset fuzz -j "$jobs" --target "${fuzzers[@]/#/fuzz_}"
    for name in "${fuzzers[@]}"; do
      corpus="$(mktemp -d)"
      cp tests/fuzz/seeds/"$name"/* "$corpus"/
      ./build/fuzz/tests/fuzz/fuzz_"$name" -max_total_time=40 -dict=tests/fuzz/"$name".dict \
        -artifact_prefix=build/fuzz/"$name"- "$corpus"
      rm -rf "$corpus"
    done
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
