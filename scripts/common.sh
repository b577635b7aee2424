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

# The tables the program asks of a database it is given, as the PROJECTS and
# as the SETTINGS database (ProjectsDbRefusal and SettingsDbRefusal in
# src/app/engine/AppState.cpp). A file that lacks another table of today's
# schema is still opened by the program.
KESTO_PROJECTS_TABLES="PROJ_GENERAL PROJ_PREFERENCES POSITIONS WD_Positions CW_Positions WD_Lines WD_Corners \
WD_Vertical WD_Horizontal WD_Fields"
KESTO_SETTINGS_TABLES="Languages Messages Strings SETS PROFILES ITEMS Item_Groups culori"

# The tables SCRIPT creates, one a line.
kesto_script_tables() {
  local line nocase=0 keyword='[[:space:]]*CREATE[[:space:]]+TABLE[[:space:]]+(IF[[:space:]]+NOT[[:space:]]+EXISTS[[:space:]]+)?'
  local lines=()
  mapfile -t lines <"$1" || return 1
  shopt -q nocasematch && nocase=1
  shopt -s nocasematch
  for line in "${lines[@]}"; do
    [[ $line =~ ^${keyword}[\"\`[]?([A-Za-z0-9_]*) ]] && echo "${BASH_REMATCH[2]}"
  done
  [ "$nocase" = 1 ] || shopt -u nocasematch
}

# Tells whether FILE is a whole database made from SCRIPT: SQLite reads it as
# sound and it holds every table SCRIPT creates. An empty file, or one left by
# a set-up that was interrupted, is not.
kesto_whole_database() {
  local file=$1 script=$2 answer have t
  [ -s "$file" ] || return 1
  answer=$(sqlite3 -readonly "$file" 'PRAGMA quick_check;' "SELECT '-- tables';" \
    "SELECT upper(name) FROM sqlite_master WHERE type='table';" 2>/dev/null) || return 1
  [[ $answer == $'ok\n-- tables\n'* ]] || return 1
  have=${answer#*-- tables}
  for t in $(kesto_script_tables "$script"); do
    [[ $have$'\n' == *$'\n'${t^^}$'\n'* ]] || return 1
  done
}

# Copies the database FILE to COPY with the journal (or write-ahead log) SQLite
# keeps beside it while a change is unfinished, so that the copy reads as FILE
# does once the program has opened it.
kesto_copy_database() {
  local file=$1 copy=$2 side
  cp -p "$file" "$copy" || return 1
  for side in -journal -wal; do
    if [ -e "$file$side" ]; then cp -p "$file$side" "$copy$side" || return 1; fi
  done
}

# Prints why the program could not use FILE, which it opens as the database
# whose tables TABLES lists; nothing when it can. The file is judged on a copy
# in the folder WORK, opened read-write as the program opens it: a change left
# unfinished (the program or the machine stopped in the middle of a save) is
# rolled back there as the program's own open rolls it back, and FILE and its
# journal are never written.
kesto_database_refusal() {
  local file=$1 tables=$2 work=$3 copy answer check have t magic="" missing=()
  if [ ! -s "$file" ]; then
    echo "it is empty"
    return
  fi
  # A database file starts with "SQLite format 3" and a NUL byte.
  if ! { IFS= read -r -d '' -n 16 magic <"$file"; } 2>/dev/null || [ "$magic" != "SQLite format 3" ]; then
    echo "it is not a database file"
    return
  fi
  copy=$work/check/${file##*/}
  if ! { [ -d "$work/check" ] || mkdir -p "$work/check"; } ||
    ! { [ ! -e "$copy" ] && [ ! -e "$copy-journal" ] && [ ! -e "$copy-wal" ] ||
      rm -f "$copy" "$copy-journal" "$copy-wal"; } ||
    ! kesto_copy_database "$file" "$copy" 2>/dev/null; then
    # A file that cannot be read is the file's fault; a copy that cannot be
    # made where there is no room for it is not.
    if [ -r "$file" ] && { [ ! -e "$file-journal" ] || [ -r "$file-journal" ]; }; then
      echo "no copy of it could be made in $work to check it"
      return 2
    fi
    echo "it could not be read"
    return
  fi
  # SQLite's check, then (when the file is sound) the tables it holds.
  answer=$(sqlite3 "$copy" 'PRAGMA quick_check;' "SELECT '-- tables';" \
    "SELECT upper(name) FROM sqlite_master WHERE type IN ('table','view');" 2>"$work/check/errors")
  check=${answer%%$'\n'-- tables*}
  if [ "$check" != ok ]; then
    # SQLite's first finding, or its error where it found nothing.
    kesto_first_finding "$check" "$work/check/errors"
    echo "it is damaged (SQLite's check: ${check:-no answer})"
    return
  fi
  have=${answer#*-- tables}
  for t in $tables; do
    [[ $have$'\n' == *$'\n'${t^^}$'\n'* ]] || missing+=("$t")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    printf -v check '%s, ' "${missing[@]}"
    echo "it lacks tables the program needs: ${check%, }"
  fi
}

# Sets check to the first finding of SQLite's check CHECK (its lines but the
# "***" ones), or where it found nothing, to the first line of ERRORS.
kesto_first_finding() {
  local line
  check=""
  while IFS= read -r line; do
    [ -z "$line" ] || [[ $line == '***'* ]] || { check=$line; return; }
  done <<<"$1"
  [ ! -r "$2" ] || IFS= read -r check <"$2"
}

# Tells whether the file at PATH, if there is one, is a database the program
# can use (see kesto_database_refusal); when it is not, says so, naming it and
# what it may hold (HOLDS), and asks the user to move it aside, not to remove it.
kesto_usable_database() {
  local path=$1 tables=$2 holds=$3 work=$4 why
  [ -e "$path" ] || return 0
  why=$(kesto_database_refusal "$path" "$tables" "$work")
  if [ $? = 2 ]; then
    echo "$path could not be checked: $why." >&2
    return 1
  fi
  [ -z "$why" ] && return 0
  echo "$path cannot be used by the program: $why." >&2
  echo "It may still hold your $holds: move it aside (rename it or move it to another folder) and keep it," >&2
  echo "then run the set-up again to make the demo databases anew." >&2
  return 1
}

# Creates the demo databases next to the program when they are absent. Each is
# made in a folder of its own beside them and moved into place only once
# kesto-mkdb and kesto-mkdemo are both done, so an interrupted or failed set-up
# leaves no database at the program's paths. A database the program can open
# found at one of those paths is kept as it is, byte for byte; a file there
# that the program could not use stops the set-up, named, and is left as it is
# (it may hold the user's work). So does a file or folder of the program
# folder that is in the way of the files the demo keeps beside its databases:
# the demo's files never go over, nor among, files already there.
kesto_make_demo_databases() {
  local bin=$KESTO_BUILD/bin root=$KESTO_ROOT
  local db1=$bin/db1.mdb db2=$bin/db2.mdb
  local checks work had2=0 refused=0 rc
  if [ -e "$db1" ] || [ -e "$db2" ]; then
    if ! checks=$(mktemp -d); then
      echo "No temporary folder could be made to check the databases in $bin." >&2
      return 1
    fi
    kesto_usable_database "$db1" "$KESTO_PROJECTS_TABLES" projects "$checks" || refused=1
    kesto_usable_database "$db2" "$KESTO_SETTINGS_TABLES" "catalog and settings" "$checks" || refused=1
    rm -rf "$checks"
    [ "$refused" = 0 ] || return 1
  fi
  if [ ! -e "$db1" ] || [ ! -e "$db2" ]; then
    [ -e "$db2" ] && had2=1
    work=$(mktemp -d "$bin/.demo-setup.XXXXXX") || return 1
    kesto_make_demo_databases_in "$work" "$bin"
    rc=$?
    if [ "$rc" != 0 ]; then
      rm -rf "$work"
      if [ "$rc" = 3 ]; then
        echo "Nothing was put in $bin." >&2
      elif [ "$had2" = 0 ] && [ -e "$db2" ]; then
        echo "The demo databases could not be made: $db2 is in place without db1.mdb;" >&2
        echo "run the set-up again to make db1.mdb beside it." >&2
      else
        echo "The demo databases could not be made; no database was put in $bin." >&2
      fi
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
# files first, then db2.mdb, then db1.mdb, each by a rename within one folder
# tree, so that db1.mdb is never in place without the db2.mdb it was made
# with. A move that fails takes back the ones before it. When BIN holds
# something in the way of the demo's files, nothing is moved: that is told,
# and the status is 3.
kesto_make_demo_databases_in() {
  local work=$1 bin=$2 root=$KESTO_ROOT
  local made=$work name
  local new1=0 new2=0 moves=() clashes=() placed=()
  [ -e "$bin/db1.mdb" ] || new1=1
  [ -e "$bin/db2.mdb" ] || new2=1
  if [ "$new2" = 1 ]; then
    "$bin/kesto-mkdb" "$made/db2.mdb" "$root/db/settings.sql" "$root/db/settings_demo.sql" || return 1
  fi
  if [ "$new1" = 1 ]; then
    # The demo positions are saved by the program itself, which reads the
    # catalog too and stores its grid library there when the catalog has
    # none: a db2.mdb already in place is worked on as a copy, which is let go
    # with the grids' pictures; the db2.mdb in place stays as it is.
    if [ "$new2" = 0 ]; then
      kesto_copy_database "$bin/db2.mdb" "$made/db2.mdb" || return 1
    fi
    "$bin/kesto-mkdb" "$made/db1.mdb" "$root/db/projects.sql" "$root/db/projects_demo.sql" || return 1
    "$bin/kesto-mkdemo" "$made/db1.mdb" "$made/db2.mdb" || return 1
    kesto_whole_database "$made/db1.mdb" "$root/db/projects.sql" || return 1
  fi
  if [ "$new2" = 1 ]; then
    kesto_whole_database "$made/db2.mdb" "$root/db/settings.sql" || return 1
  else
    rm -rf "$made/db2.mdb" "$made/db2.mdb-journal" "$made/db2.mdb-wal" "$made/db2.mdb-shm" "$made/wdstruct"
  fi
  kesto_demo_files_plan "$made" "$bin" ""
  if [ ${#clashes[@]} -gt 0 ]; then
    kesto_tell_clashes "$bin" "${clashes[@]}"
    return 3
  fi
  # Those of one folder by one mv; a name taken meanwhile is never written
  # over (mv -n leaves the file where it was made).
  local i j folder left=0 sources=()
  for ((i = 0; i < ${#moves[@]}; i = j)); do
    folder=${moves[i]%/*}
    [ "$folder" != "${moves[i]}" ] || folder=.
    sources=()
    for ((j = i; j < ${#moves[@]}; j++)); do
      name=${moves[j]%/*}
      [ "$name" != "${moves[j]}" ] || name=.
      [ "$name" = "$folder" ] || break
      sources+=("$made/${moves[j]}")
    done
    mv -n -t "$bin/$folder" "${sources[@]}"
    for ((; i < j; i++)); do
      if [ -e "$made/${moves[i]}" ] || [ -L "$made/${moves[i]}" ]; then
        left=1
      else
        placed+=("${moves[i]}")
      fi
    done
    if [ "$left" = 1 ]; then
      kesto_take_back "$made" "$bin" "${placed[@]}"
      return 1
    fi
  done
  if [ "$new2" = 1 ] && ! mv "$made/db2.mdb" "$bin/db2.mdb"; then
    kesto_take_back "$made" "$bin" "${placed[@]}"
    return 1
  fi
  if [ "$new1" = 1 ] && ! mv "$made/db1.mdb" "$bin/db1.mdb"; then
    # The db2.mdb made with it is taken back too: the next run makes the pair anew.
    [ "$new2" = 0 ] || mv "$bin/db2.mdb" "$made/db2.mdb"
    kesto_take_back "$made" "$bin" "${placed[@]}"
    return 1
  fi
}

# Sorts what the demo made in MADE below its folder REL ("" for all of it),
# the databases aside, by what BIN holds at the same path. Where BIN has
# nothing, the file or folder goes into moves (one rename puts it in place).
# Where BIN has a folder too, it is looked into, unless the demo's folder holds
# files of its own and BIN's holds anything: the demo's files are not put
# among others. Anything else (a file at the path of the demo's file or
# folder, a folder at the path of its file) goes into clashes.
kesto_demo_files_plan() {
  local made=$1 bin=$2 rel=$3 entry name
  for entry in "$made/$rel"* "$made/$rel".[!.]* "$made/$rel"..?*; do
    [ -e "$entry" ] || [ -L "$entry" ] || continue
    name=${entry#"$made/"}
    if [ -z "$rel" ]; then
      case $name in db1.mdb | db1.mdb-* | db2.mdb | db2.mdb-*) continue ;; esac
    fi
    if [ ! -e "$bin/$name" ] && [ ! -L "$bin/$name" ]; then
      moves+=("$name")
    elif [ -d "$entry" ] && [ ! -L "$entry" ] && [ -d "$bin/$name" ] &&
      { ! kesto_holds_files "$entry" || kesto_empty_folder "$bin/$name"; }; then
      kesto_demo_files_plan "$made" "$bin" "$name/"
    else
      clashes+=("$name")
    fi
  done
}

# Tells whether the folder DIR holds a file (anything but a folder).
kesto_holds_files() {
  local entry
  for entry in "$1"/* "$1"/.[!.]* "$1"/..?*; do
    { [ -e "$entry" ] && [ ! -d "$entry" ]; } || [ -L "$entry" ] && return 0
  done
  return 1
}

# Tells whether the folder DIR holds nothing at all.
kesto_empty_folder() {
  local entry
  for entry in "$1"/* "$1"/.[!.]* "$1"/..?*; do
    [ -e "$entry" ] || [ -L "$entry" ] && return 1
  done
  return 0
}

# Tells, for each of the paths CLASHES below BIN, that it is in the way of
# the demo's files and that it belongs with the database it was kept beside.
kesto_tell_clashes() {
  local bin=$1 name db holds
  shift
  for name in "$@"; do
    case $name in
      # The grid library's pictures go with the catalog.
      wdstruct | wdstruct/*) db=db2.mdb holds="catalog and settings" ;;
      # The position files (Projects_db1) and the predefined structures' pictures.
      *) db=db1.mdb holds=projects ;;
    esac
    echo "$bin/$name is in the way of the files the demo puts beside its databases." >&2
    echo "It may hold files of your $holds: move it aside (rename it or move it to another folder) and keep it" >&2
    echo "with the $db it belongs to, then run the set-up again to make the demo databases anew." >&2
  done
}

# Moves the paths PLACED back from BIN into MADE, the last one first.
kesto_take_back() {
  local made=$1 bin=$2 i
  shift 2
  local placed=("$@")
  for ((i = ${#placed[@]} - 1; i >= 0; i--)); do
    mv -T "$bin/${placed[i]}" "$made/${placed[i]}" ||
      echo "$bin/${placed[i]} was put in place by the set-up and could not be taken back." >&2
  done
}
