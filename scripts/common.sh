# Shared by scripts/run and scripts/test: installs what is missing and builds.
# shellcheck shell=bash

KESTO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KESTO_BUILD=${KESTO_BUILD:-$KESTO_ROOT/build}

KESTO_PACKAGES=(
  build-essential cmake pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev qt6-translations-l10n
  libsqlite3-dev sqlite3 libsodium-dev
  libwmf-dev fonts-urw-base35 fonts-dejavu-core libfreexl-dev libquazip1-qt6-dev libdxflib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev poppler-utils
  libreoffice-writer-nogui libreoffice-calc-nogui
  xvfb openbox xdotool libxcb1-dev
)

kesto_install_deps() {
  local missing=()
  for p in "${KESTO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

kesto_build() {
  cmake -S "$KESTO_ROOT" -B "$KESTO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$KESTO_BUILD" -j "$(nproc)"
}

# Creates the demo databases next to the program when they are absent.
kesto_make_demo_databases() {
  local bin=$KESTO_BUILD/bin
  if [ ! -f "$bin/db1.mdb" ]; then
    "$bin/kesto-mkdb" "$bin/db1.mdb" "$KESTO_ROOT/db/projects.sql" "$KESTO_ROOT/db/projects_demo.sql"
    # The demo positions are saved by the program itself, which reads the catalog too.
    if [ ! -f "$bin/db2.mdb" ]; then
      "$bin/kesto-mkdb" "$bin/db2.mdb" "$KESTO_ROOT/db/settings.sql" "$KESTO_ROOT/db/settings_demo.sql"
    fi
    if ! "$bin/kesto-mkdemo" "$bin/db1.mdb" "$bin/db2.mdb"; then
      rm -f "$bin/db1.mdb"
      return 1
    fi
  fi
  if [ ! -f "$bin/db2.mdb" ]; then
    "$bin/kesto-mkdb" "$bin/db2.mdb" "$KESTO_ROOT/db/settings.sql" "$KESTO_ROOT/db/settings_demo.sql"
  fi
  # Files the program keeps in its folder (pictures, help pages, splash image).
  if [ -d "$KESTO_ROOT/data" ]; then
    cp -rn "$KESTO_ROOT/data/." "$bin/"
  fi
}
