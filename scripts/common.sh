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
  if [ -d "$file" ]; then
    echo "it is a folder, not a database file"
    return
  fi
  if [ ! -f "$file" ]; then
    echo "it is not a plain file"
    return
  fi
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

# The record of what a set-up is putting in the program folder: written
# before its first move and removed after its last, one line for each path it
# moves in (the inode the path has in the work folder, then the path below
# the program folder), in the order of the moves. A set-up cut short (killed,
# or the machine stopped, where no trap runs) leaves it, and the next run
# finishes or takes back those moves by it (kesto_demo_recover).
KESTO_DEMO_RECORD=.demo-setup-placing

# Tells whether the file at PATH, if there is one, is a database the program
# can use (see kesto_database_refusal); when it is not, says so, naming it,
# the journal SQLite keeps beside it and what it may hold (HOLDS), and asks
# the user to move them aside, not to remove them.
kesto_usable_database() {
  local path=$1 tables=$2 holds=$3 work=$4 why side sides=() with=""
  [ -e "$path" ] || return 0
  why=$(kesto_database_refusal "$path" "$tables" "$work")
  if [ $? = 2 ]; then
    echo "$path could not be checked: $why." >&2
    return 1
  fi
  [ -z "$why" ] && return 0
  for side in -journal -wal -shm; do
    if [ -e "$path$side" ] || [ -L "$path$side" ]; then sides+=("$path$side"); fi
  done
  echo "$path cannot be used by the program: $why." >&2
  if [ "$why" = "it is empty" ] && [ ${#sides[@]} = 0 ]; then
    echo "It holds nothing, yet it is kept as it is: move it aside (rename it or move it to another folder)," >&2
    echo "then run the set-up again to make the demo databases anew." >&2
    return 1
  fi
  if [ ${#sides[@]} -gt 0 ]; then
    printf -v with '%s and ' "${sides[@]}"
    with=" together with ${with% and }, which belong"
    [ ${#sides[@]} -gt 1 ] || with+=s
    with+=" to it (SQLite keeps there what its last change was),"
  fi
  echo "It may still hold your $holds: move it aside (rename it or move it to another folder)$with" >&2
  echo "and keep it, then run the set-up again to make the demo databases anew." >&2
  return 1
}

# Tells of a link at the database path PATH. The set-up never replaces a link,
# nor checks or makes a database through one: a link whose target is there is
# kept as it is (the user's own database kept elsewhere; the program opens it
# as it finds it); one whose target is not there (a drive not mounted now)
# stops the set-up, told here, as a database made there would go through it.
kesto_database_link() {
  local path=$1 target
  [ -L "$path" ] || return 0
  target=$(readlink -- "$path")
  if [ -e "$path" ]; then
    echo "$path is a link to $target: kept as it is (the set-up never replaces a link, nor checks a database through one)."
    return 0
  fi
  echo "$path is a link to $target, which is not there (is it on a drive that is not mounted now?):" >&2
  echo "the set-up never replaces a link, nor makes a database through one. Make its target reachable, or move it aside" >&2
  echo "(rename it or move it to another folder), then run the set-up again." >&2
  return 1
}

# Tells of a journal of SQLite's (PATH-journal, -wal or -shm) where PATH has
# no database, and fails: it holds part of the last change of a database that
# was moved elsewhere, a database made at PATH would take it for its own, and
# the one it belongs to could no longer be mended with it.
kesto_stray_journal() {
  local path=$1 side found=0
  if [ -e "$path" ] || [ -L "$path" ]; then return 0; fi
  for side in -journal -wal -shm; do
    [ -e "$path$side" ] || [ -L "$path$side" ] || continue
    found=1
    echo "$path$side is left without the ${path##*/} it belongs to (it holds part of that database's last change)," >&2
    echo "and a new ${path##*/} would take it for its own: move it aside with the ${path##*/} it belongs to (the two together," >&2
    echo "side by side under their names), then run the set-up again to make the demo databases anew." >&2
  done
  [ "$found" = 0 ]
}

# Sorts what the program keeps from FROM (its data/ folder) below REL by what
# BIN holds at the same path: a file where a folder of FROM goes, a folder
# where a file goes, or a link whose target is not there (a copy would go
# through it) goes into clashes.
kesto_data_clashes() {
  local from=$1 bin=$2 rel=$3 entry name
  for entry in "$from/$rel"* "$from/$rel".[!.]* "$from/$rel"..?*; do
    [ -e "$entry" ] || continue
    name=${entry#"$from/"}
    if [ -L "$bin/$name" ] && [ ! -e "$bin/$name" ]; then
      clashes+=("$name")
    elif [ -d "$entry" ]; then
      if [ -d "$bin/$name" ]; then
        kesto_data_clashes "$from" "$bin" "$name/"
      elif [ -e "$bin/$name" ]; then
        clashes+=("$name")
      fi
    elif [ -d "$bin/$name" ]; then
      clashes+=("$name")
    fi
  done
}

# Creates the demo databases next to the program when they are absent. Each is
# made in a work folder beside them and moved into place only once
# kesto-mkdb and kesto-mkdemo are both done, so a failed set-up leaves no
# database at the program's paths, and one cut short is finished or taken
# back by the next run. A database the program can open found at one of those
# paths is kept as it is, byte for byte; a file there that the program could
# not use stops the set-up, named, and is left as it is (it may hold the
# user's work), as do a link there and a journal left without its database.
# So does a file or folder of the program folder that is in the way of the
# files the demo keeps beside its databases (those never go over, nor among,
# files already there), or of the program's own files from data/ (copied
# only where the folder lacks them, never over a file).
kesto_make_demo_databases() {
  kesto_demo_setup "$KESTO_BUILD/bin" "$KESTO_ROOT"
}

# What a stop (Ctrl+C, kill, the terminal closed) must take back: the
# program folder and the set-up's work folder in it.
kesto_demo_bin=""
kesto_demo_work=""
# What kesto_demo_recover did: "done" (every move had been made, kept),
# "back" (the moves made were taken back).
kesto_recovered=""

# Runs the set-up of the program folder BIN from the repository ROOT; a stop
# while it runs takes back what it placed (kesto_demo_stopped). Its steps
# look at every failure where it happens, whatever shell options the caller
# runs under (with errexit, a command failing would end the caller's shell
# before what was placed is taken back and told): run as the left side of
# ||, they run without errexit.
kesto_demo_setup() {
  local bin=$1 root=$2 had_traps rc=0 lock=""
  # One set-up at a time in a program folder: the work folder and the record
  # of one that runs are no leftovers of a set-up cut short. A second one
  # waits for the first to end; the lock is on the folder itself, and goes
  # with the last process that holds it.
  if exec {lock}<"$bin" && ! flock -n "$lock"; then
    echo "Another set-up is running in $bin: waiting for it to end."
    flock "$lock"
  fi
  kesto_demo_bin=$bin
  kesto_demo_work=""
  had_traps=$(trap -p INT TERM HUP)
  trap 'kesto_demo_stopped 130' INT
  trap 'kesto_demo_stopped 143' TERM
  trap 'kesto_demo_stopped 129' HUP
  kesto_demo_setup_steps "$bin" "$root" || rc=$?
  trap - INT TERM HUP
  eval "$had_traps"
  [ -z "$lock" ] || exec {lock}<&-
  return "$rc"
}

# The set-up stopped by a signal: what it placed is taken back (or kept,
# when every move was made), its work folder removed, and the shell ends
# with STATUS.
kesto_demo_stopped() {
  local status=$1 bin=$kesto_demo_bin back=0
  trap - INT TERM HUP
  kesto_recovered=""
  if [ -n "$bin" ] && [ -e "$bin/$KESTO_DEMO_RECORD" ]; then kesto_demo_recover "$bin" || back=1; fi
  [ -z "$kesto_demo_work" ] || rm -rf -- "$kesto_demo_work"
  if [ "$back" = 1 ]; then
    echo "The set-up was stopped: the demo databases were not made, and what it had put in $bin could not all" >&2
    echo "be taken back (see above); run the set-up again, which takes it back first and makes them." >&2
  elif [ "$kesto_recovered" = "done" ]; then
    echo "The set-up was stopped once the demo databases were in place in $bin." >&2
  else
    echo "The set-up was stopped: the demo databases were not made, and nothing was put in $bin." >&2
    echo "Run the set-up again to make them." >&2
  fi
  exit "$status"
}

# The set-up's steps: what a set-up cut short left, what is in the way, the
# demo made and put in place, the program's own files copied.
kesto_demo_setup_steps() {
  local bin=$1 root=$2 db1=$1/db1.mdb db2=$1/db2.mdb
  local checks left refused=0 clashes=() name kind cause new1=0 new2=0
  # What a set-up cut short left: its moves finished or taken back, its work
  # folders removed.
  if [ -e "$bin/$KESTO_DEMO_RECORD" ]; then
    if ! kesto_demo_recover "$bin"; then
      echo "What a set-up cut short put in $bin could not all be taken back: nothing was made." >&2
      echo "Make sure $bin can be written, then run the set-up again." >&2
      return 1
    fi
    [ "$kesto_recovered" != back ] || echo "What a set-up cut short had put in $bin was taken back."
  fi
  for left in "$bin"/.demo-setup.*; do
    [ -e "$left" ] || [ -L "$left" ] || continue
    if ! rm -rf -- "$left"; then
      echo "$left, the work folder of a set-up cut short, could not be removed: nothing was made." >&2
      echo "Make sure $bin can be written, then run the set-up again." >&2
      return 1
    fi
  done

  # Whatever is in the way stops the set-up before anything is made, every
  # one of them told.
  kesto_database_link "$db1" || refused=1
  kesto_database_link "$db2" || refused=1
  kesto_stray_journal "$db1" || refused=1
  kesto_stray_journal "$db2" || refused=1
  if { [ -e "$db1" ] && [ ! -L "$db1" ]; } || { [ -e "$db2" ] && [ ! -L "$db2" ]; }; then
    if ! checks=$(mktemp -d 2>&1); then
      echo "No temporary folder could be made to check the databases in $bin: ${checks##*: }." >&2
      refused=1
    else
      if [ ! -L "$db1" ]; then kesto_usable_database "$db1" "$KESTO_PROJECTS_TABLES" projects "$checks" || refused=1; fi
      if [ ! -L "$db2" ]; then
        kesto_usable_database "$db2" "$KESTO_SETTINGS_TABLES" "catalog and settings" "$checks" || refused=1
      fi
      rm -rf -- "$checks"
    fi
  fi
  if [ -d "$root/data" ]; then
    kesto_data_clashes "$root/data" "$bin" ""
    for name in "${clashes[@]}"; do
      kind="file"
      [ ! -d "$root/data/$name" ] || kind="folder"
      echo "$bin/$name is in the way of the program's own files (from $root/data): a $kind of them goes there." >&2
      echo "It may be yours: move it aside (rename it or move it to another folder) and keep it, then run the set-up again." >&2
      refused=1
    done
  fi
  if [ "$refused" = 1 ]; then
    if [ -e "$db1" ] && [ -e "$db2" ]; then
      echo "Nothing was put in $bin." >&2
    else
      echo "The demo databases were not made: nothing was put in $bin." >&2
    fi
    return 1
  fi

  [ -e "$db1" ] || new1=1
  [ -e "$db2" ] || new2=1
  if [ "$new1$new2" != 00 ]; then
    kesto_demo_make_and_place "$bin" "$root" "$new1" "$new2" || return 1
    echo "Demo databases made in $bin"
  fi

  # Files the program keeps in its folder (pictures, help pages, splash
  # image): those it lacks are copied; a file already there is never written over.
  if [ -d "$root/data" ] && ! cause=$(cp -rn -- "$root/data/." "$bin/" 2>&1); then
    cause=${cause%%$'\n'*}
    echo "The program's own files (from $root/data) could not all be copied into $bin: ${cause##*: }." >&2
    echo "The files already there were kept. Make sure $bin can be written, with room on its disk," >&2
    echo "then run the set-up again to copy the others." >&2
    return 1
  fi
}

# Makes in a work folder in BIN what BIN lacks of db1.mdb and db2.mdb (NEW1,
# NEW2: 1 for a database to make), with the files the demo keeps beside them,
# then moves them into BIN: the other files first, then db2.mdb, then
# db1.mdb, each by a rename within one folder tree, so that db1.mdb is never
# in place without the db2.mdb it was made with. The moves are recorded
# first (KESTO_DEMO_RECORD); a move that fails takes back the ones before it.
# When BIN holds something in the way of the demo's files, nothing is moved.
# Every failure is told here.
kesto_demo_make_and_place() {
  local bin=$1 root=$2 new1=$3 new2=$4 record=$1/$KESTO_DEMO_RECORD
  local work made moves=() clashes=() entries=() listing cause="" what i j folder name sources=()
  if ! work=$(mktemp -d "$bin/.demo-setup.XXXXXX" 2>&1); then
    echo "No work folder could be made in $bin to make the demo databases in: ${work##*: }." >&2
    echo "The demo databases were not made: nothing was put in $bin." >&2
    echo "Make sure $bin can be written, with room on its disk, then run the set-up again." >&2
    return 1
  fi
  kesto_demo_work=$work
  made=$work/demo
  if ! mkdir "$made" || ! kesto_demo_make "$made" "$bin" "$root" "$new1" "$new2"; then
    kesto_demo_end "$work"
    echo "The demo databases could not be made (see above): nothing was put in $bin." >&2
    echo "Mend what is told above, then run the set-up again." >&2
    return 1
  fi
  kesto_demo_files_plan "$made" "$bin" ""
  if [ ${#clashes[@]} -gt 0 ]; then
    kesto_tell_clashes "$bin" "${clashes[@]}"
    kesto_demo_end "$work"
    echo "The demo databases were not made: nothing was put in $bin." >&2
    return 1
  fi
  entries=("${moves[@]}")
  [ "$new2" = 0 ] || entries+=(db2.mdb)
  [ "$new1" = 0 ] || entries+=(db1.mdb)
  # The record is whole on the disk before it is in place, and in place
  # before the first move.
  if ! listing=$(cd "$made" && stat -c '%i %n' -- "${entries[@]}" 2>&1) ||
    ! cause=$({ printf '%s\n' "$listing" >"$work/record" && sync -- "$work/record" &&
      mv -n -T -- "$work/record" "$record"; } 2>&1) || [ -e "$work/record" ]; then
    kesto_demo_end "$work"
    cause=${cause%%$'\n'*}
    echo "The record of what the set-up puts in $bin could not be written there${cause:+: ${cause##*: }}." >&2
    echo "The demo databases were not made: nothing was put in $bin." >&2
    echo "Make sure $bin can be written, with room on its disk, then run the set-up again." >&2
    return 1
  fi
  # Those of one folder by one mv, then each database by one of its own; a
  # name taken meanwhile is never written over (mv -n leaves the file where
  # it was made).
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
    cause=$(mv -n -t "$bin/$folder" -- "${sources[@]}" 2>&1)
    what=""
    for ((; i < j; i++)); do
      if [ -z "$what" ] && { [ -e "$made/${moves[i]}" ] || [ -L "$made/${moves[i]}" ]; }; then what=${moves[i]}; fi
    done
    if [ -n "$what" ]; then
      kesto_demo_undo "$bin" "$work" "$what" "$cause"
      return 1
    fi
  done
  for name in db2.mdb db1.mdb; do
    [ "$name" = db2.mdb ] && [ "$new2" = 0 ] && continue
    [ "$name" = db1.mdb ] && [ "$new1" = 0 ] && continue
    cause=$(mv -n -T -- "$made/$name" "$bin/$name" 2>&1)
    if [ -e "$made/$name" ]; then
      kesto_demo_undo "$bin" "$work" "$name" "$cause"
      return 1
    fi
  done
  # Every move made: the record goes (a run that finds it with its last move
  # made keeps what it lists).
  rm -f -- "$record"
  kesto_demo_end "$work"
}

# A move into BIN that failed, of the demo's WHAT, with mv's CAUSE: every
# move made is taken back by the record, the work folder WORK removed, and
# that is told.
kesto_demo_undo() {
  local bin=$1 work=$2 what=$3 cause=${4%%$'\n'*}
  kesto_demo_recover "$bin"
  kesto_demo_end "$work"
  echo "The demo's $what could not be put in $bin: ${cause:+${cause##*: }}${cause:-something took its place meanwhile}." >&2
  if [ -e "$bin/$KESTO_DEMO_RECORD" ]; then
    echo "The demo databases were not made; run the set-up again to take back what was put in $bin and make them." >&2
  else
    echo "The demo databases were not made: what the set-up had put in $bin was taken back, and nothing was put in $bin." >&2
    echo "Make sure $bin can be written, with room on its disk, then run the set-up again." >&2
  fi
}

# Makes in MADE the demo's databases and the files beside them, and keeps of
# them what BIN lacks (NEW1, NEW2: 1 for a database to make). The demo is
# always made whole, with a db1.mdb: its positions' files are written by the
# program's own save, and the grid library of the catalog, with its pictures,
# is stored with them. A db2.mdb already in place is worked on as a copy,
# which is let go with the grids' pictures; a db1.mdb already in place is
# kept, and the demo's db1.mdb is let go with its files.
kesto_demo_make() {
  local made=$1 bin=$2 root=$3 new1=$4 new2=$5 entry
  if [ "$new2" = 1 ]; then
    "$bin/kesto-mkdb" "$made/db2.mdb" "$root/db/settings.sql" "$root/db/settings_demo.sql" || return 1
  else
    kesto_copy_database "$bin/db2.mdb" "$made/db2.mdb" || return 1
  fi
  "$bin/kesto-mkdb" "$made/db1.mdb" "$root/db/projects.sql" "$root/db/projects_demo.sql" || return 1
  "$bin/kesto-mkdemo" "$made/db1.mdb" "$made/db2.mdb" || return 1
  if [ "$new1" = 1 ] && ! kesto_whole_database "$made/db1.mdb" "$root/db/projects.sql"; then
    echo "The db1.mdb the demo made lacks a table of db/projects.sql, or is damaged." >&2
    return 1
  fi
  if [ "$new2" = 1 ] && ! kesto_whole_database "$made/db2.mdb" "$root/db/settings.sql"; then
    echo "The db2.mdb the demo made lacks a table of db/settings.sql, or is damaged." >&2
    return 1
  fi
  for entry in "$made"/* "$made"/.[!.]* "$made"/..?*; do
    [ -e "$entry" ] || [ -L "$entry" ] || continue
    case ${entry##*/} in
      # The grid library's pictures go with the catalog.
      db2.mdb | db2.mdb-* | wdstruct) [ "$new2" = 0 ] || continue ;;
      *) [ "$new1" = 0 ] || continue ;;
    esac
    rm -rf -- "$entry" || return 1
  done
}

# Removes the work folder WORK.
kesto_demo_end() {
  rm -rf -- "$1"
  kesto_demo_work=""
}

# Finishes or takes back, by the record in BIN (KESTO_DEMO_RECORD), the moves
# of a set-up that did not end them: when the last path it lists holds what
# the set-up put there, every move was made and is kept; else each path that
# holds what the set-up put there (the very file or folder, by its inode) is
# removed, the last one first. A path where something else is now is left
# as it is. The record goes once that is done.
kesto_demo_recover() {
  local bin=$1 record=$1/$KESTO_DEMO_RECORD lines=() i failed=0
  kesto_recovered=""
  mapfile -t lines <"$record" || return 1
  if [ ${#lines[@]} -gt 0 ] && kesto_placed "$bin" "${lines[-1]}"; then
    kesto_recovered="done"
  else
    for ((i = ${#lines[@]} - 1; i >= 0; i--)); do
      kesto_placed "$bin" "${lines[i]}" || continue
      if ! rm -rf -- "${bin:?}/${lines[i]#* }"; then
        echo "$bin/${lines[i]#* } was put in place by the set-up and could not be taken back." >&2
        failed=1
      fi
    done
    kesto_recovered=back
  fi
  [ "$failed" = 0 ] && rm -f -- "$record"
}

# Tells whether the path below BIN that the record's line LINE names holds
# what the set-up put there: the inode the line gives. A line that names no
# path below BIN names nothing the set-up put there.
kesto_placed() {
  local name=${2#* } path=$1/${2#* } inode
  [[ $2 == [0-9]*" "?* && $name != /* && /$name/ != */../* && /$name/ != */./* ]] || return 1
  [ -e "$path" ] || [ -L "$path" ] || return 1
  inode=$(stat -c %i -- "$path" 2>/dev/null) && [ "$inode" = "${2%% *}" ]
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
    elif [ -d "$entry" ] && [ ! -L "$entry" ] && [ -d "$bin/$name" ] && [ ! -L "$bin/$name" ] &&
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
