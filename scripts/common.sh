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

# Tells whether FILE is a whole database made from SCRIPT: SQLite reads it as
# sound and it holds every table SCRIPT creates. An empty file, or one left by
# a set-up that was interrupted, is not.
kesto_whole_database() {
  local file=$1 script=$2 tables have t
  [ -s "$file" ] || return 1
  [ "$(sqlite3 -readonly "$file" 'PRAGMA quick_check;' 2>/dev/null)" = "ok" ] || return 1
  have=$(sqlite3 -readonly "$file" "SELECT upper(name) FROM sqlite_master WHERE type='table';" 2>/dev/null) || return 1
  tables=$(sed -n 's/^[[:space:]]*CREATE[[:space:]]\+TABLE[[:space:]]\+\(IF[[:space:]]\+NOT[[:space:]]\+EXISTS[[:space:]]\+\)\?["`[]\?\([A-Za-z0-9_]*\).*/\2/Ip' "$script")
  for t in $tables; do
    grep -qxF "${t^^}" <<<"$have" || return 1
  done
}

# Creates the demo databases next to the program when they are absent. Each is
# made in a folder of its own beside them and moved into place only once
# kesto-mkdb and kesto-mkdemo are both done, so an interrupted or failed set-up
# leaves no database at the program's paths. A file found at one of those
# paths that is not a whole database stops the set-up, named, rather than
# being kept or replaced.
kesto_make_demo_databases() {
  local bin=$KESTO_BUILD/bin root=$KESTO_ROOT
  local db1=$bin/db1.mdb db2=$bin/db2.mdb
  local script1=$root/db/projects.sql script2=$root/db/settings.sql
  local f
  for f in "$db1:$script1" "$db2:$script2"; do
    if [ -e "${f%%:*}" ] && ! kesto_whole_database "${f%%:*}" "${f#*:}"; then
      echo "${f%%:*} is not a whole database (empty, damaged or half-made)." >&2
      echo "Remove it and run the set-up again to make the demo databases anew." >&2
      return 1
    fi
  done
  if [ ! -e "$db1" ] || [ ! -e "$db2" ]; then
    local work
    work=$(mktemp -d "$bin/.demo-setup.XXXXXX") || return 1
    if ! kesto_make_demo_databases_in "$work" "$bin"; then
      rm -rf "$work"
      echo "The demo databases could not be made; nothing was put in $bin." >&2
      return 1
    fi
    rm -rf "$work"
    echo "Demo databases made in $bin"
  fi
  # Files the program keeps in its folder (pictures, help pages, splash image).
  if [ -d "$root/data" ]; then
    cp -rn "$root/data/." "$bin/"
  fi
}

# Makes in WORK what BIN lacks of db1.mdb and db2.mdb, with the files the
# demo's positions write beside them, then moves them into BIN: the other
# files first, the databases last, each by a rename within one folder tree.
kesto_make_demo_databases_in() {
  local work=$1 bin=$2 root=$KESTO_ROOT
  local made=$work/made
  mkdir -p "$made" || return 1
  local new1=0 new2=0
  [ -e "$bin/db1.mdb" ] || new1=1
  [ -e "$bin/db2.mdb" ] || new2=1
  if [ "$new2" = 1 ]; then
    "$bin/kesto-mkdb" "$made/db2.mdb" "$root/db/settings.sql" "$root/db/settings_demo.sql" || return 1
  fi
  if [ "$new1" = 1 ]; then
    # The demo positions are saved by the program itself, which reads the
    # catalog too and stores its grids there: a db2.mdb already in place is
    # worked on as a copy and replaced only when the demo is whole.
    if [ "$new2" = 0 ]; then
      cp -p "$bin/db2.mdb" "$made/db2.mdb" || return 1
    fi
    "$bin/kesto-mkdb" "$made/db1.mdb" "$root/db/projects.sql" "$root/db/projects_demo.sql" || return 1
    "$bin/kesto-mkdemo" "$made/db1.mdb" "$made/db2.mdb" || return 1
  fi
  kesto_whole_database "$made/db2.mdb" "$root/db/settings.sql" || return 1
  if [ "$new1" = 1 ]; then
    kesto_whole_database "$made/db1.mdb" "$root/db/projects.sql" || return 1
  fi
  mv "$made/db2.mdb" "$work/db2.mdb" || return 1
  [ "$new1" = 0 ] || mv "$made/db1.mdb" "$work/db1.mdb" || return 1
  cp -a "$made/." "$bin/" || return 1
  mv -f "$work/db2.mdb" "$bin/db2.mdb" || return 1
  [ "$new1" = 0 ] || mv "$work/db1.mdb" "$bin/db1.mdb" || return 1
}
