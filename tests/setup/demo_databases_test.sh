#!/usr/bin/env bash
# The set-up's demo databases land whole or not at all, and the files the demo
# keeps beside them never go over, nor among, files already there.
#
#   demo_databases_test.sh ROOT TOOLS DEMO [GROUP]
#
# ROOT is the repository, TOOLS the folder holding kesto-mkdb, kesto-mkdemo and
# kesto-calc, DEMO a folder for the program folder a fresh set-up makes, which
# the other cases start from. GROUP is one of: fresh (sets up an empty program
# folder and keeps it in DEMO), refused, met, tables, tools, kept, alone,
# moves, cut, files; all (the default) runs every one. A group other than
# fresh makes DEMO first when it is not there. Each case sets up a scratch
# program folder, runs kesto_make_demo_databases there as scripts/run runs it
# and checks what it left.
set -uo pipefail
root=$1
tools=$2
demo=$3
group=${4:-all}
# shellcheck source=/dev/null
source "$root/scripts/common.sh"

failures=0
case=""
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export scratch

# The shell options scripts/run runs the set-up under, as it sets them.
run_options=""
while IFS= read -r line; do
  if [[ $line == "set -"* ]]; then run_options=$line; break; fi
done <"$root/scripts/run"
[ -n "$run_options" ] || { echo "scripts/run sets no shell options"; exit 2; }

# A scratch program folder; MKDEMO and MKDB name the tools to use (a fake
# one is named kesto-mkdemo or kesto-mkdb too, in a folder of its own).
folders=0
new_folder() {
  local mkdemo=${1:-$tools/kesto-mkdemo} mkdb=${2:-$tools/kesto-mkdb}
  folders=$((folders + 1))
  export KESTO_BUILD=$scratch/$folders
  export bin=$KESTO_BUILD/bin
  mkdir -p "$bin" && ln -s "$mkdb" "$mkdemo" "$bin/"
}

# Runs the set-up as scripts/run runs it: a shell of its own, with the shell
# options of scripts/run, that sources common.sh and calls
# kesto_make_demo_databases (its output in out, its status in rc). CODE runs
# just before the call: a function it defines stands in for a command, to
# make it fail or to cut the set-up short.
run_setup() {
  local code=${1:-:}
  bash -c "$run_options
source \"\$0/scripts/common.sh\"
$code
kesto_make_demo_databases" "$root" >"$scratch/out" 2>&1 </dev/null
  rc=$?
  out=""
  IFS= read -r -d '' out <"$scratch/out"
}

no_work_left() {
  local left
  for left in "$bin"/.demo-setup.*; do
    [ ! -e "$left" ] || fail "a work folder was left: $left"
  done
  [ ! -e "$bin/.demo-setup-placing" ] || fail "the record of the set-up's moves was left"
}

# The set-up's last word on a stop: nothing of the demo's is in the folder.
told_nothing_put() {
  [[ ${out,,} == *"nothing was put in ${bin,,}."* ]] || fail "$1: it does not say that nothing was put in $bin: $out"
}

# The paths below the program folder, its links to the tools aside.
listing() { (cd "$1" && find . ! -name 'kesto-mk*' | sort); }

whole() { kesto_whole_database "$bin/$1" "$root/db/$2"; }

positions() { sqlite3 -readonly "$bin/db1.mdb" 'SELECT count(*) FROM POSITIONS WHERE PG_NR = 1;'; }

# What the program makes of the demo project in the folder: every position
# and its materials, as kesto-calc prints them.
calculated() { "$tools/kesto-calc" "$bin/db1.mdb" Demo 2>&1; }

# Tells whether the text TEXT holds SOME.
holds() { [[ $1 == *"$2"* ]]; }

# Tells whether the lines LINES hold the line LINE.
has_line() { [[ $'\n'$1$'\n' == *$'\n'"$2"$'\n'* ]]; }

# The message of a refused file asks to move it aside, never to remove it.
asks_to_move_aside() {
  holds "$out" "move it aside" || fail "$1: the message does not ask to move the file aside: $out"
  if [[ ${out,,} == *remove* || ${out,,} == *delete* ]]; then fail "$1: the message asks to remove the file: $out"; fi
}

# The file at PATH with its inode, link count and bytes, to tell that it is
# the very file it was, a file of its own, unchanged.
identity() { [ -L "$1" ] && echo "a link"; stat -c '%i %h' "$1"; sha256sum <"$1"; }

# Every path below the program folder with its kind, inode and bytes.
folder_state() {
  find "$bin" -printf '%p %y %i %l\n' -type f -exec sha256sum {} + | sort
}

# A copy of the database FILE to which a save was under way when the program
# doing it was killed: its changes were written into the file, and the journal
# beside it holds what the file was.
with_hot_journal() {
  local db=$1 line=""
  coproc sqlite3 "$db"
  printf '%s\n' "PRAGMA journal_mode=DELETE;" "PRAGMA cache_size=1;" "BEGIN;" "DELETE FROM POSITIONS;" \
    "CREATE TABLE spill (b BLOB);" \
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
       INSERT INTO spill SELECT randomblob(2000) FROM n;" \
    "SELECT 'written';" >&"${COPROC[1]}"
  while [ "$line" != written ] && read -r -u "${COPROC[0]}" line; do :; done
  kill -KILL "$COPROC_PID"
  wait "$COPROC_PID" 2>/dev/null
  [ "$line" = written ] || fail "the writer did not write"
  [ -s "$db-journal" ] || fail "no journal was left beside $db"
}

# A kesto-mkdemo that writes half of its work and then fails; a kesto-mkdb
# that fails; a kesto-mkdemo that writes into the db2.mdb it is handed and fails.
make_failing_tools() {
  mkdir -p "$scratch/fails" "$scratch/fails-in-db2"
  cat >"$scratch/fails/kesto-mkdemo" <<'SH'
#!/bin/bash
sqlite3 "$1" "DELETE FROM POSITIONS;" || true
mkdir -p "${1%/*}/Projects_db1/Demo" && echo half >"${1%/*}/Projects_db1/Demo/W1.prj"
exit 1
SH
  cat >"$scratch/fails/kesto-mkdb" <<'SH'
#!/bin/bash
printf 'SQLite format 3\0' >"$1"
exit 1
SH
  cat >"$scratch/fails-in-db2/kesto-mkdemo" <<'SH'
#!/bin/bash
sqlite3 "$2" "DELETE FROM Messages; UPDATE Languages SET Language = 'half';" || exit 2
exit 1
SH
  chmod +x "$scratch/fails/kesto-mkdemo" "$scratch/fails/kesto-mkdb" "$scratch/fails-in-db2/kesto-mkdemo"
}

# An empty program folder is set up whole; what it holds then is kept in DEMO
# (the databases, the demo's files beside them, what kesto-calc makes of the
# demo project) for the other cases.
group_fresh() {
  case="fresh folder"
  new_folder
  run_setup
  [ "$rc" -eq 0 ] || fail "set-up failed: $out"
  whole db1.mdb projects.sql || fail "db1.mdb is not whole"
  whole db2.mdb settings.sql || fail "db2.mdb is not whole"
  [ "$(positions)" -gt 0 ] || fail "db1.mdb holds no demo positions"
  compgen -G "$bin/Projects_db1/*/*.prj" >/dev/null || fail "no position files beside db1.mdb"
  compgen -G "$bin/predef/*.jpg" >/dev/null || fail "no pictures of the predefined structures"
  if grep -rlaF ".demo-setup" "$bin/db1.mdb" "$bin/db2.mdb" >/dev/null; then fail "a database names the work folder"; fi
  no_work_left
  local made
  made=$(calculated)
  holds "$made" "W2" || fail "kesto-calc finds no demo position: $made"
  [ "$failures" -eq 0 ] || return
  rm -rf "$demo.new" && mkdir -p "$demo.new" && cp -a "$bin" "$demo.new/bin" &&
    rm "$demo.new/bin/kesto-mkdb" "$demo.new/bin/kesto-mkdemo" &&
    printf '%s\n' "$made" >"$demo.new/calculated" && rm -rf "$demo" && mv "$demo.new" "$demo" ||
    fail "the folder could not be kept in $demo"
}

# A file at a database's path that is not a whole database: told, named, the
# set-up stops and the next run stops again (it is never kept as a database).
group_refused() {
  local c rest name kind before page page_size round other
  for c in "empty db1.mdb:db1.mdb:empty" "empty db2.mdb:db2.mdb:empty" \
           "db1.mdb not a database:db1.mdb:text" "half-made db1.mdb:db1.mdb:half" \
           "half-made db2.mdb beside a whole db1.mdb:db2.mdb:half" \
           "db1.mdb with every table but damaged pages:db1.mdb:damaged" \
           "db1.mdb not a database, its journal beside it:db1.mdb:text-journal" \
           "half-made db2.mdb with its write-ahead log beside it, db1.mdb absent:db2.mdb:half-wal" \
           "empty db1.mdb with a journal beside it:db1.mdb:empty-journal"; do
    case=${c%%:*}; rest=${c#*:}; name=${rest%%:*}; kind=${rest#*:}
    new_folder
    [ "$case" = "half-made db2.mdb beside a whole db1.mdb" ] && cp "$good1" "$bin/db1.mdb"
    case ${kind%-*} in
      empty) : >"$bin/$name" ;;
      text) echo "not a database" >"$bin/$name" ;;
      half) sqlite3 "$bin/$name" "CREATE TABLE PROJ_GENERAL (PG_NR INTEGER); CREATE TABLE Languages (L INTEGER);" ;;
      damaged)
        cp "$good1" "$bin/$name"
        page_size=$(sqlite3 -readonly "$bin/$name" 'PRAGMA page_size;')
        for page in $(sqlite3 -readonly "$bin/$name" "SELECT pageno FROM dbstat WHERE name = 'WD_Lines' LIMIT 3;"); do
          head -c "$page_size" /dev/zero | tr '\0' '\377' |
            dd of="$bin/$name" bs="$page_size" seek=$((page - 1)) conv=notrunc status=none
        done
        whole "$name" projects.sql && fail "the damaged file passes as whole"
        [ "$(sqlite3 -readonly "$bin/$name" "SELECT count(*) FROM sqlite_master WHERE type = 'table';")" -gt 20 ] ||
          fail "the damaged file does not list its tables"
        ;;
    esac
    case $kind in
      *-journal) echo "what the file was" >"$bin/$name-journal" ;;
      *-wal) echo "changes not yet in the file" >"$bin/$name-wal" ;;
    esac
    before=$(folder_state)
    for round in 1 2; do
      run_setup
      [ "$rc" -ne 0 ] || fail "round $round: the set-up went on"
      holds "$out" "$bin/$name cannot be used" || fail "round $round: the message does not name the file: $out"
      asks_to_move_aside "round $round"
      told_nothing_put "round $round"
      # What SQLite keeps beside a database is part of what is moved aside.
      case $kind in
        *-journal) holds "$out" "together with $bin/$name-journal" || fail "round $round: the journal is not named: $out" ;;
        *-wal) holds "$out" "together with $bin/$name-wal" || fail "round $round: the log is not named: $out" ;;
      esac
      # An empty file holds nothing (it is kept all the same); beside a
      # journal, that journal may hold what it was.
      if [ "$kind" = empty ]; then
        holds "$out" "holds nothing" || fail "round $round: an empty file is not said to hold nothing: $out"
        if holds "$out" "may still hold"; then fail "round $round: an empty file is said to hold something: $out"; fi
      else
        holds "$out" "may still hold your" || fail "round $round: the message does not say what it may hold: $out"
      fi
    done
    [ "$(folder_state)" = "$before" ] || fail "the folder was changed: $(ls -A "$bin")"
    other=db1.mdb; [ "$name" = db1.mdb ] && other=db2.mdb
    if [ "$case" = "half-made db2.mdb beside a whole db1.mdb" ]; then
      cmp -s "$good1" "$bin/db1.mdb" || fail "the whole db1.mdb was changed"
    elif [ -e "$bin/$other" ]; then
      fail "$other was made beside a file the set-up refused"
    fi
    no_work_left
  done
}

# What the set-up meets in the program folder that stops it before anything
# is made or put there, told in its own words: a journal of SQLite's left
# where its database is gone (a new database would take it for its own), a
# link at a database's path (never replaced nor followed, its target there or
# not), a folder at a database's path, something in the way of the
# program's own files from data/, a program folder that cannot be written.
# Each row: the case, what the folder holds (1 and 2 a whole db1.mdb and
# db2.mdb, or the thing met), and the words the message must hold, after |.
group_met() {
  local c what words word before elsewhere=$scratch/elsewhere
  mkdir -p "$elsewhere" && cp "$good1" "$elsewhere/db1.mdb"
  local target_before
  target_before=$(sha256sum <"$elsewhere/db1.mdb")
  for c in "db1.mdb-journal beside no db1.mdb:2 db1.mdb-journal|{bin}/db1.mdb-journal is left without the db1.mdb it belongs to;move it aside with the db1.mdb it belongs to" \
           "db2.mdb-wal beside no db2.mdb:1 db2.mdb-wal|{bin}/db2.mdb-wal is left without the db2.mdb it belongs to;move it aside with the db2.mdb it belongs to" \
           "db1.mdb-shm, both databases absent:db1.mdb-shm|{bin}/db1.mdb-shm is left without the db1.mdb" \
           "db2.mdb-journal beside no db2.mdb, db1.mdb absent:db2.mdb-journal|{bin}/db2.mdb-journal is left without the db2.mdb" \
           "a link at db1.mdb to a database not there:2 link1-missing|{bin}/db1.mdb is a link to $elsewhere/gone.mdb, which is not there" \
           "a link at db2.mdb to a database not there, db1.mdb absent:link2-missing|{bin}/db2.mdb is a link to $elsewhere/gone.mdb, which is not there" \
           "a folder named db1.mdb:2 folder1|{bin}/db1.mdb cannot be used by the program: it is a folder" \
           "a file named help, both databases whole:1 2 help-file|{bin}/help is in the way of the program's own files;a folder of them goes there" \
           "a file named help, db1.mdb absent:2 help-file|{bin}/help is in the way of the program's own files" \
           "a folder named SplashImg.bmp:1 2 splash-folder|{bin}/SplashImg.bmp is in the way;a file of them goes there" \
           "a program folder that cannot be written, db1.mdb absent:2 read-only|No work folder could be made in {bin};Read-only file system"; do
    case=${c%%:*}; c=${c#*:}; words=${c#*|}; what=${c%%|*}
    new_folder
    words=${words//\{bin\}/$bin}
    for word in $what; do
      case $word in
        1) cp "$good1" "$bin/db1.mdb" ;;
        2) cp "$good2" "$bin/db2.mdb" ;;
        db?.mdb-*) echo "part of a change of the database moved aside" >"$bin/$word" ;;
        link1) ln -s "$elsewhere/db1.mdb" "$bin/db1.mdb" ;;
        link1-missing) ln -s "$elsewhere/gone.mdb" "$bin/db1.mdb" ;;
        link2-missing) ln -s "$elsewhere/gone.mdb" "$bin/db2.mdb" ;;
        folder1) mkdir "$bin/db1.mdb" && echo "the user's" >"$bin/db1.mdb/notes.txt" ;;
        help-file) echo "the user's help" >"$bin/help" ;;
        splash-folder) mkdir "$bin/SplashImg.bmp" ;;
      esac
    done
    before=$(folder_state)
    if [[ $what == *read-only* ]]; then
      # A folder that cannot be written, as its file system tells it (root
      # may write in any folder whatever its mode, so the refusal is made).
      # shellcheck disable=SC2016  # expanded by the set-up's shell
      run_setup 'mktemp() {
        if [[ $* == *"$bin/.demo-setup."* ]]; then
          echo "mktemp: failed to create directory via template '\''${*: -1}'\'': Read-only file system" >&2
          return 1
        fi
        command mktemp "$@"
      }'
    else
      run_setup
      asks_to_move_aside "the set-up"
    fi
    [ "$rc" -ne 0 ] || fail "the set-up went on: $out"
    IFS=';' read -r -a words <<<"$words"
    for word in "${words[@]}"; do
      holds "$out" "$word" || fail "the message does not say \"$word\": $out"
    done
    told_nothing_put "the set-up"
    [ "$(folder_state)" = "$before" ] || fail "the folder is not as it was: $(ls -lA "$bin")"
    [ "$(sha256sum <"$elsewhere/db1.mdb")" = "$target_before" ] || fail "the database a link points to was changed"
    [ ! -e "$elsewhere/gone.mdb" ] || fail "a database was made through a link"
    no_work_left
  done

  # A link whose target is there is the user's database kept elsewhere: kept
  # as it is, never checked nor replaced through; the set-up goes on with
  # what the folder lacks beside it.
  local link_before
  for c in "a link at db1.mdb to a whole database, db2.mdb whole:2" \
           "a link at db1.mdb to a whole database, db2.mdb absent:"; do
    case=${c%%:*}; what=${c#*:}
    new_folder
    ln -s "$elsewhere/db1.mdb" "$bin/db1.mdb"
    [ "$what" != 2 ] || cp "$good2" "$bin/db2.mdb"
    link_before=$(readlink "$bin/db1.mdb")
    before=$(identity "$bin/db2.mdb" 2>/dev/null)
    run_setup
    [ "$rc" -eq 0 ] || fail "the set-up stopped: $out"
    holds "$out" "$bin/db1.mdb is a link to $elsewhere/db1.mdb: kept as it is" || fail "the link is not named as kept: $out"
    [ -L "$bin/db1.mdb" ] && [ "$(readlink "$bin/db1.mdb")" = "$link_before" ] || fail "the link was replaced"
    [ "$(sha256sum <"$elsewhere/db1.mdb")" = "$target_before" ] || fail "the database a link points to was changed"
    [ ! -e "$bin/Projects_db1" ] || fail "the demo's position files were put beside a linked db1.mdb"
    if [ "$what" = 2 ]; then
      [ "$(identity "$bin/db2.mdb")" = "$before" ] || fail "db2.mdb is not as it was"
    else
      whole db2.mdb settings.sql || fail "db2.mdb was not made whole beside the link"
    fi
    no_work_left
  done
}

# The tables a database lacks, as a message names them after WHAT (one a
# line, in capitals).
named_tables() {
  local line list=""
  while IFS= read -r line; do
    if [[ $line == *"$1: "*. ]]; then
      list=${line#*"$1: "}
      list=${list%.}
      break
    fi
  done <<<"$2"
  list=${list//, /$'\n'}
  [ -z "$list" ] || echo "${list^^}"
}

# Which tables the set-up asks for is what the program asks, for each table of
# today's schema. The program names every table it needs that a database
# lacks, so one database without any table of the schema shows which tables
# it insists on: the set-up's check refuses that database naming exactly
# those, and keeps the database that lacks every other table of the schema,
# which the program opens. The checks never write the file.
group_tables() {
  local c name script which tables good all needed named t others before program_out
  local checks=$scratch/checks
  new_folder
  cp "$good1" "$good2" "$bin/"
  for c in "db1.mdb:projects.sql:PROJECTS:$KESTO_PROJECTS_TABLES" "db2.mdb:settings.sql:SETTINGS:$KESTO_SETTINGS_TABLES"; do
    IFS=: read -r name script which tables <<<"$c"
    good=$good1; [ "$name" = db2.mdb ] && good=$good2
    all=$(kesto_script_tables "$root/db/$script")
    case="$name without any table of today's schema"
    sqlite3 "$bin/$name" "$(printf 'DROP TABLE "%s";' $all)" || fail "the tables could not be dropped"
    before=$(sha256sum <"$bin/$name")
    out=$(kesto_usable_database "$bin/$name" "$tables" "projects" "$checks" 2>&1)
    rc=$?
    [ "$(sha256sum <"$bin/$name")" = "$before" ] || fail "$name was changed by the check"
    program_out=$("$tools/kesto-calc" "$bin/db1.mdb" "no such project" 2>&1)
    needed=$(named_tables "cannot be used as the $which database: it lacks these tables" "$program_out")
    [ -n "$needed" ] || fail "the program does not name the tables it needs: $program_out"
    named=$(named_tables "it lacks tables the program needs" "$out")
    [ "$rc" -ne 0 ] && holds "$out" "$bin/$name" || fail "the set-up does not refuse it, named: $out"
    others=()
    for t in $all; do
      case="$name without $t"
      if has_line "$needed" "${t^^}"; then
        has_line "$named" "${t^^}" || fail "the set-up keeps what the program refuses: $out"
      else
        others+=("$t")
        if has_line "$named" "${t^^}"; then fail "the set-up refuses what the program opens: $out"; fi
      fi
    done
    cp "$good" "$bin/$name"
    [ ${#others[@]} -gt 0 ] || continue
    case="$name without any table the program opens it without: ${others[*]}"
    sqlite3 "$bin/$name" "$(printf 'DROP TABLE "%s";' "${others[@]}")" || fail "the tables could not be dropped"
    before=$(sha256sum <"$bin/$name")
    out=$(kesto_usable_database "$bin/$name" "$tables" "projects" "$checks" 2>&1)
    rc=$?
    [ "$(sha256sum <"$bin/$name")" = "$before" ] || fail "$name was changed by the check"
    [ "$rc" -eq 0 ] && [ -z "$out" ] || fail "the set-up refuses what the program opens: $out"
    program_out=$("$tools/kesto-calc" "$bin/db1.mdb" "no such project" 2>&1)
    holds "$program_out" "no project" || fail "the program did not open it: $program_out"
    cp "$good" "$bin/$name"
  done
}

# A kesto-mkdemo or kesto-mkdb that fails: no file at either path, so the
# next run makes them anew; one that fails beside a whole db2.mdb, or writes
# into the db2.mdb it is handed and fails, leaves that db2.mdb as it was.
group_tools() {
  local c mkdemo mkdb before
  make_failing_tools
  for c in "kesto-mkdemo fails:$scratch/fails/kesto-mkdemo:$tools/kesto-mkdb" \
           "kesto-mkdb fails:$tools/kesto-mkdemo:$scratch/fails/kesto-mkdb"; do
    IFS=: read -r case mkdemo mkdb <<<"$c"
    new_folder "$mkdemo" "$mkdb"
    run_setup
    [ "$rc" -ne 0 ] || fail "the set-up reported success"
    [ ! -e "$bin/db1.mdb" ] || fail "db1.mdb was left at its path"
    [ ! -e "$bin/db2.mdb" ] || fail "db2.mdb was left at its path"
    [ ! -e "$bin/Projects_db1/Demo/W1.prj" ] || fail "the failed demo's position file was left"
    no_work_left
    ln -sf "$tools/kesto-mkdemo" "$tools/kesto-mkdb" "$bin/"
    run_setup
    [ "$rc" -eq 0 ] || fail "the next run failed: $out"
    whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "the next run's db1.mdb is not whole"
  done

  case="kesto-mkdemo fails beside a whole db2.mdb"
  new_folder "$scratch/fails/kesto-mkdemo"
  cp "$good2" "$bin/db2.mdb"
  run_setup
  [ "$rc" -ne 0 ] || fail "the set-up reported success"
  [ ! -e "$bin/db1.mdb" ] || fail "db1.mdb was left at its path"
  cmp -s "$good2" "$bin/db2.mdb" || fail "db2.mdb was changed"
  no_work_left

  case="kesto-mkdemo writes into db2.mdb and fails"
  new_folder "$scratch/fails-in-db2/kesto-mkdemo"
  cp "$good2" "$bin/db2.mdb"
  before=$(identity "$bin/db2.mdb")
  run_setup
  [ "$rc" -ne 0 ] || fail "the set-up reported success"
  [ "$(identity "$bin/db2.mdb")" = "$before" ] || fail "db2.mdb was changed"
  [ ! -e "$bin/db1.mdb" ] || fail "db1.mdb was left at its path"
  no_work_left
}

# Databases in place that the program can open are kept, byte for byte.
group_kept() {
  local c name table before
  make_failing_tools
  case="whole databases in place are kept"
  new_folder "$scratch/fails/kesto-mkdemo" "$scratch/fails/kesto-mkdb"
  cp "$good1" "$good2" "$bin/"
  run_setup
  [ "$rc" -eq 0 ] || fail "the set-up failed: $out"
  cmp -s "$good1" "$bin/db1.mdb" && cmp -s "$good2" "$bin/db2.mdb" || fail "a whole database was changed"

  # A whole db1.mdb whose last save was cut short, its journal beside it: the
  # program's open rolls the journal back, so the set-up keeps both as they
  # are and goes on (the demo it makes for db2.mdb's grid library is let
  # go); the program then finds every position.
  case="whole db1.mdb with a hot journal beside it"
  new_folder
  cp -a "$good1" "$good_files" "$bin/"
  with_hot_journal "$bin/db1.mdb"
  cmp -s "$good1" "$bin/db1.mdb" && fail "the writer's changes did not reach db1.mdb"
  before=$(sha256sum "$bin/db1.mdb" "$bin/db1.mdb-journal")
  run_setup
  [ "$rc" -eq 0 ] || fail "the set-up stopped: $out"
  [ "$(sha256sum "$bin/db1.mdb" "$bin/db1.mdb-journal")" = "$before" ] || fail "db1.mdb or its journal was changed"
  whole db2.mdb settings.sql || fail "db2.mdb was not made beside it"
  [ "$(calculated)" = "$good_calculated" ] || fail "the program does not find every position: $(calculated)"
  cmp -s <(sqlite3 -readonly "$good1" .dump) <(sqlite3 -readonly "$bin/db1.mdb" .dump) ||
    fail "db1.mdb's rows are not those before the cut-short save"
  no_work_left

  # A database the program opens that lacks a table of today's schema it can
  # do without: kept byte for byte, the set-up goes on.
  for c in "db1.mdb without mat_add:db1.mdb:mat_add" "db2.mdb without Set_Help, db1.mdb absent:db2.mdb:Set_Help"; do
    IFS=: read -r case name table <<<"$c"
    new_folder
    [ "$name" = db1.mdb ] && cp "$good1" "$bin/db1.mdb"
    [ "$name" = db2.mdb ] && cp "$good2" "$bin/db2.mdb"
    sqlite3 "$bin/$name" "DROP TABLE $table;"
    before=$(identity "$bin/$name")
    run_setup
    [ "$rc" -eq 0 ] || fail "the set-up stopped: $out"
    [ "$(identity "$bin/$name")" = "$before" ] || fail "$name was changed"
    if [ "$name" = db1.mdb ]; then
      whole db2.mdb settings.sql || fail "db2.mdb was not made"
    else
      whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "db1.mdb was not made whole"
    fi
    no_work_left
  done

  # db1.mdb absent beside a whole db2.mdb (with its grid library, and without
  # one): the demo is made beside it and db2.mdb stays the very file it was.
  for case in "db1.mdb absent beside a whole db2.mdb" "db1.mdb absent beside a whole db2.mdb without grids"; do
    new_folder
    cp "$good2" "$bin/db2.mdb"
    if [ "$case" != "db1.mdb absent beside a whole db2.mdb" ]; then
      sqlite3 "$bin/db2.mdb" "DELETE FROM WDS_Lines; DELETE FROM WDS_Corners; DELETE FROM WDStructures;"
    fi
    before=$(identity "$bin/db2.mdb")
    run_setup
    [ "$rc" -eq 0 ] || fail "the set-up failed: $out"
    whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "db1.mdb is not whole"
    whole db2.mdb settings.sql || fail "db2.mdb is not whole"
    [ "$(identity "$bin/db2.mdb")" = "$before" ] || fail "db2.mdb is not the file it was, unchanged"
    no_work_left
  done
}

# db2.mdb made alone beside a whole db1.mdb (kept with its files, as the user
# left it) is the whole demo catalog: its grid library with its pictures, as
# a fresh folder's; a wdstruct/ of the user's it would meet stops it, named
# with the db2.mdb it belongs to.
group_alone() {
  local before
  grids() { sqlite3 -readonly "$1" 'SELECT count(*) FROM WDStructures;'; }
  case="db2.mdb absent beside a whole db1.mdb"
  new_folder
  cp -a "$good1" "$good_files" "$demo/bin/predef" "$bin/"
  before=$(identity "$bin/db1.mdb"; cd "$bin" && find Projects_db1 predef -printf '%p %y %i\n' | sort)
  run_setup
  [ "$rc" -eq 0 ] || fail "the set-up failed: $out"
  [ "$(identity "$bin/db1.mdb"; cd "$bin" && find Projects_db1 predef -printf '%p %y %i\n' | sort)" = "$before" ] ||
    fail "db1.mdb or its files are not as they were"
  whole db2.mdb settings.sql || fail "db2.mdb is not whole"
  [ "$(grids "$bin/db2.mdb")" = "$(grids "$good2")" ] && [ "$(grids "$good2")" -gt 0 ] ||
    fail "db2.mdb holds $(grids "$bin/db2.mdb") grids, a fresh one $(grids "$good2")"
  [ "$(listing "$bin/wdstruct")" = "$(listing "$demo/bin/wdstruct")" ] ||
    fail "the grids' pictures are not those of a fresh folder: $(ls -A "$bin/wdstruct")"
  [ "$(listing "$bin")" = "$(listing "$demo/bin")" ] || fail "the folder is not as a fresh one: $(ls -A "$bin")"
  no_work_left

  case="db2.mdb absent beside a whole db1.mdb and a changed grid picture in wdstruct"
  new_folder
  cp -a "$good1" "$good_files" "$demo/bin/wdstruct" "$bin/"
  echo "the user's own grid" >>"$bin/wdstruct/1.jpg"
  before=$(folder_state)
  run_setup
  [ "$rc" -ne 0 ] || fail "the set-up went on"
  holds "$out" "$bin/wdstruct is in the way" || fail "the message does not name $bin/wdstruct: $out"
  holds "$out" "db2.mdb it belongs to" || fail "the message does not name db2.mdb: $out"
  asks_to_move_aside "the set-up"
  told_nothing_put "the set-up"
  [ "$(folder_state)" = "$before" ] || fail "the folder is not as it was: $(ls -A "$bin")"
  no_work_left
}

# A move into place that fails: never a db1.mdb without its db2.mdb, a
# db2.mdb in place stays as it was, none of the demo's files is left, and the
# next run gives a whole pair.
group_moves() {
  local before
  for case in "db1.mdb's move fails" "db1.mdb's move fails beside a whole db2.mdb"; do
    new_folder
    [ "$case" = "db1.mdb's move fails" ] || cp "$good2" "$bin/db2.mdb"
    before=$( [ -e "$bin/db2.mdb" ] && identity "$bin/db2.mdb")
    # shellcheck disable=SC2016  # expanded by the set-up's shell
    run_setup 'mv() { if [ "${*: -1}" = "$bin/db1.mdb" ]; then echo "mv: refused" >&2; return 1; fi; command mv "$@"; }'
    [ "$rc" -ne 0 ] || fail "the set-up reported success"
    holds "$out" "db1.mdb could not be put in $bin: refused" || fail "the failed move is not told: $out"
    told_nothing_put "the set-up"
    [ ! -e "$bin/db1.mdb" ] || fail "db1.mdb is in place"
    [ "$( [ -e "$bin/db2.mdb" ] && identity "$bin/db2.mdb")" = "$before" ] ||
      fail "db2.mdb is not as it was: $(ls -la "$bin")"
    [ ! -e "$bin/Projects_db1" ] && [ ! -e "$bin/predef" ] || fail "the demo's files were left: $(ls "$bin")"
    no_work_left
    run_setup
    [ "$rc" -eq 0 ] || fail "the next run failed: $out"
    whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "the next run's db1.mdb is not whole"
    whole db2.mdb settings.sql || fail "the next run's db2.mdb is not whole"
    no_work_left
  done

  # db2.mdb goes in first: when its move fails, db1.mdb has not been put in
  # place (not even for a while), nothing the demo made is left, and the next
  # run makes the pair.
  case="db2.mdb's move fails"
  new_folder
  before=$(folder_state)
  local early=$scratch/db1-before-db2
  rm -f "$early"
  # shellcheck disable=SC2016  # expanded by the set-up's shell
  run_setup 'mv() {
    if [ "${*: -1}" = "$bin/db2.mdb" ]; then
      [ -e "$bin/db1.mdb" ] && echo "db1.mdb was in place before db2.mdb" >"$scratch/db1-before-db2"
      echo "mv: refused" >&2
      return 1
    fi
    command mv "$@"
  }'
  [ "$rc" -ne 0 ] || fail "the set-up reported success"
  [ ! -e "$early" ] || fail "$(cat "$early")"
  [ ! -e "$bin/db1.mdb" ] || fail "db1.mdb is in place without db2.mdb"
  [ "$(folder_state)" = "$before" ] || fail "the set-up left files in the folder: $(ls -A "$bin")"
  no_work_left
  run_setup
  [ "$rc" -eq 0 ] || fail "the next run failed: $out"
  whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "the next run's db1.mdb is not whole"
  whole db2.mdb settings.sql || fail "the next run's db2.mdb is not whole"
  no_work_left

  # A move of the demo's other files that fails (one of them refused, the
  # others moved; the grid pictures refused by a wdstruct/ that cannot be
  # written; the record of the moves refused) takes back every move made:
  # the folder is as it was, no database is put in place, what failed is told
  # in the set-up's words, and the next run makes the pair.
  local c what code
  for c in "the move of predef fails, the other files moved:predef:" \
           "the grid pictures' move into an empty wdstruct that cannot be written fails:wdstruct/1.jpg:wdstruct" \
           "the record of the moves cannot be put in place:record:"; do
    IFS=: read -r case what folder <<<"$c"
    new_folder
    [ -z "$folder" ] || mkdir "$bin/$folder"
    before=$(folder_state)
    # shellcheck disable=SC2016  # expanded by the set-up's shell
    case $what in
      predef) code='mv() {
          local a rest=() refused=0
          for a; do if [ "$a" = "${a%/predef}" ]; then rest+=("$a"); else refused=1; fi; done
          command mv "${rest[@]}"
          [ "$refused" = 0 ] || { echo "mv: cannot move '\''predef'\'': Operation not permitted" >&2; return 1; }
        }' ;;
      wdstruct/1.jpg) code='mv() {
          if [ "$2" = -t ] && [ "$3" = "$bin/wdstruct" ]; then
            echo "mv: cannot move '\''1.jpg'\'' to '\''$bin/wdstruct/1.jpg'\'': Operation not permitted" >&2
            return 1
          fi
          command mv "$@"
        }' ;;
      record) code='mv() {
          if [[ ${*: -1} == */.demo-setup-placing ]]; then echo "mv: cannot move: No space left on device" >&2; return 1; fi
          command mv "$@"
        }' ;;
    esac
    run_setup "$code"
    [ "$rc" -ne 0 ] || fail "the set-up reported success"
    if [ "$what" = record ]; then
      holds "$out" "The record of what the set-up puts in $bin could not be written there: No space left on device" ||
        fail "the failure is not told: $out"
    else
      holds "$out" "The demo's $what could not be put in $bin: Operation not permitted" || fail "the failure is not told: $out"
      holds "$out" "was taken back" || fail "it does not say the moves were taken back: $out"
    fi
    told_nothing_put "the set-up"
    [ "$(folder_state)" = "$before" ] || fail "the folder is not as it was: $(ls -A "$bin")"
    no_work_left
    run_setup
    [ "$rc" -eq 0 ] || fail "the next run failed: $out"
    whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "the next run's db1.mdb is not whole"
    whole db2.mdb settings.sql || fail "the next run's db2.mdb is not whole"
    [ "$(listing "$bin")" = "$(listing "$demo/bin")" ] || fail "the next run's folder is not as a fresh one: $(ls -A "$bin")"
    no_work_left
  done
}

# A set-up cut short at any moment: killed (no trap runs, as when the
# machine stops), the next run finishes or takes back what it placed, removes
# its work folder, never names the demo's own files as in the way, and the
# folder ends as a fresh one; stopped (SIGTERM), the run itself takes back
# what it placed, or keeps it all when every move was made. Each row: the
# case, the signal, where the set-up is cut short (in a tool, or once a move
# whose arguments hold the text given is made; "amid" moves only the first of
# the other files), and "2" for a db2.mdb of the user's in place. A second
# set-up started while one runs waits for it.
group_cut() {
  local c signal at db2 before placed kept said
  mkdir -p "$scratch/cut"
  # A kesto-mkdb that has written half of db2.mdb, and a kesto-mkdemo that has
  # done its work, when the set-up is cut short.
  cat >"$scratch/cut/kesto-mkdb" <<SH
#!/bin/bash
case \$1 in
  */db2.mdb) printf 'SQLite format 3\0half' >"\$1"; kill -\$CUT_SIGNAL \$PPID; exit 1 ;;
esac
exec "$tools/kesto-mkdb" "\$@"
SH
  cat >"$scratch/cut/kesto-mkdemo" <<SH
#!/bin/bash
"$tools/kesto-mkdemo" "\$@"
kill -\$CUT_SIGNAL \$PPID
SH
  chmod +x "$scratch/cut/kesto-mkdb" "$scratch/cut/kesto-mkdemo"
  for c in "killed in kesto-mkdb:KILL:kesto-mkdb" \
           "killed in kesto-mkdemo:KILL:kesto-mkdemo" \
           "killed once its record is in place:KILL:/.demo-setup-placing " \
           "killed amid the move of the other files:KILL:amid" \
           "killed once the other files are in place:KILL: -t {bin}/. " \
           "killed once the other files are in place beside a db2.mdb of the user's:KILL: -t {bin}/. :2" \
           "killed once db2.mdb is in place:KILL:{bin}/db2.mdb " \
           "killed once db1.mdb is in place, before its record is removed:KILL:{bin}/db1.mdb " \
           "stopped in kesto-mkdemo:TERM:kesto-mkdemo" \
           "stopped once db2.mdb is in place:TERM:{bin}/db2.mdb " \
           "stopped once db1.mdb is in place, before its record is removed:TERM:{bin}/db1.mdb "; do
    IFS=: read -r case signal at db2 <<<"$c"
    case $at in
      kesto-mkdb) new_folder "$tools/kesto-mkdemo" "$scratch/cut/kesto-mkdb" ;;
      kesto-mkdemo) new_folder "$scratch/cut/kesto-mkdemo" ;;
      *) new_folder ;;
    esac
    at=${at//\{bin\}/$bin}
    [ "$db2" != 2 ] || cp "$good2" "$bin/db2.mdb"
    kept=$( [ "$db2" != 2 ] || identity "$bin/db2.mdb")
    before=$(folder_state)
    export CUT_SIGNAL=$signal CUT_AT=$at
    # shellcheck disable=SC2016  # expanded by the set-up's shell
    case $at in
      kesto-*) run_setup ;;
      amid) run_setup 'mv() {
          if [ "$2" = -t ] && [ "$3" = "$bin/." ]; then command mv -n -t "$3" -- "$5"; kill -$CUT_SIGNAL $$; fi
          command mv "$@"
        }' ;;
      *) run_setup 'mv() { command mv "$@"; local s=$?; [[ " $* " != *"$CUT_AT"* ]] || kill -$CUT_SIGNAL $$; return $s; }' ;;
    esac
    unset CUT_SIGNAL CUT_AT
    if [ "$signal" = TERM ]; then
      [ "$rc" -eq 143 ] || fail "the set-up did not end on the signal: $rc $out"
      holds "$out" "The set-up was stopped" || fail "the stop is not told: $out"
      if [[ $at != *db1.mdb* ]]; then
        holds "$out" "nothing was put in $bin" || fail "it does not say that nothing was put in the folder: $out"
        [ "$(folder_state)" = "$before" ] || fail "the stopped run did not take back what it placed: $(ls -A "$bin")"
      fi
    fi
    ln -sf "$tools/kesto-mkdemo" "$tools/kesto-mkdb" "$bin/"
    if [ "$signal" = KILL ]; then
      [ "$rc" -eq 137 ] || fail "the set-up was not cut short where it was meant to be: $rc $out"
      placed=$( [ ! -e "$bin/db1.mdb" ] || identity "$bin/db1.mdb")
      run_setup
      [ "$rc" -eq 0 ] || fail "the next run failed: $out"
      if holds "$out" "in the way"; then fail "the next run names the demo's files as in the way: $out"; fi
      # Every move made: the next run keeps the pair it finds.
      [[ $at != *db1.mdb* ]] || [ "$(identity "$bin/db1.mdb")" = "$placed" ] || fail "the pair in place was made anew"
    fi
    if [ "$signal" = KILL ] || [[ $at == *db1.mdb* ]]; then
      whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "db1.mdb is not whole"
      whole db2.mdb settings.sql || fail "db2.mdb is not whole"
      [ "$db2" != 2 ] || [ "$(identity "$bin/db2.mdb")" = "$kept" ] || fail "the user's db2.mdb was changed"
    fi
    # As a fresh folder (with the user's db2.mdb, the grids' pictures are those it was kept with).
    if [ "$signal" = KILL ]; then
      if [ "$db2" = 2 ]; then
        [ "$(listing "$bin/Projects_db1"; listing "$bin/predef")" = \
          "$(listing "$demo/bin/Projects_db1"; listing "$demo/bin/predef")" ] ||
          fail "the demo's files are not as a fresh folder's: $(cd "$bin" && find . | sort)"
      else
        [ "$(listing "$bin")" = "$(listing "$demo/bin")" ] ||
          fail "the folder is not as a fresh one: $(cd "$bin" && find . | sort)"
      fi
    fi
    no_work_left
  done

  # A second set-up started in the folder while one runs: it waits for the
  # first to end (it does not take the first's work for the leftovers of a
  # set-up cut short), then finds the pair the first made and keeps it.
  case="a second set-up started while one runs"
  local meet=$scratch/meet first second
  mkdir -p "$meet" && mkfifo "$meet/in-mkdemo" "$meet/go" "$meet/second"
  # The first run's kesto-mkdemo, its work done, says so and waits for the
  # word to go on.
  cat >"$meet/kesto-mkdemo" <<SH
#!/bin/bash
"$tools/kesto-mkdemo" "\$@" || exit
if mkdir "$meet/first" 2>/dev/null; then
  echo in >"$meet/in-mkdemo"
  read -r _ <"$meet/go"
fi
SH
  chmod +x "$meet/kesto-mkdemo"
  new_folder "$meet/kesto-mkdemo"
  bash -c "$run_options
source \"\$0/scripts/common.sh\"
kesto_make_demo_databases" "$root" >"$meet/first.out" 2>&1 </dev/null &
  first=$!
  read -r _ <"$meet/in-mkdemo"
  bash -c "$run_options
source \"\$0/scripts/common.sh\"
kesto_make_demo_databases" "$root" >"$meet/second" 2>&1 </dev/null &
  second=$!
  exec {said}<"$meet/second"
  out=""
  IFS= read -r out <&"$said"
  echo go >"$meet/go"
  cat <&"$said" >"$meet/second.out"
  exec {said}<&-
  wait "$first" || fail "the first run failed: $(<"$meet/first.out")"
  wait "$second" || fail "the second run failed: $out $(<"$meet/second.out")"
  holds "$out" "Another set-up is running in $bin: waiting for it to end." ||
    fail "the second run did not wait for the first: $out $(<"$meet/second.out")"
  if holds "$(<"$meet/second.out")" "Demo databases made"; then fail "the second run made the demo again"; fi
  whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "db1.mdb is not whole"
  whole db2.mdb settings.sql || fail "db2.mdb is not whole"
  no_work_left
}

# The files the demo keeps beside its databases (position files, pictures)
# never go over, nor among, files already in the program folder: where they
# would, the set-up stops before putting anything in place, names the folder
# in the way and asks to move it aside; every file stays as it was. A folder
# with nothing in the way is set up as a fresh one is.
group_files() {
  local c folder change before db
  for c in "a changed W3.prj and a W9.prj in Projects_db1/Demo:Projects_db1/Demo:W3.prj" \
           "a W9.prj alone in Projects_db1/Demo:Projects_db1/Demo:" \
           "a changed picture in predef:predef:K50_6.jpg" \
           "a file at the path of the folder predef:predef:" \
           "a changed grid picture in wdstruct, db2.mdb absent too:wdstruct:1.jpg"; do
    IFS=: read -r case folder change <<<"$c"
    case="db1.mdb absent beside $case"
    new_folder
    [ "$folder" = wdstruct ] || cp "$good2" "$bin/db2.mdb"
    echo "a database moved aside" >"$bin/db1.mdb.moved"
    [ "${folder%/*}" = "$folder" ] || mkdir -p "$bin/${folder%/*}"
    if [ "$case" = "db1.mdb absent beside a file at the path of the folder predef" ]; then
      echo "not a folder" >"$bin/predef"
    else
      cp -a "$demo/bin/$folder" "$bin/$folder"
      if [ -n "$change" ]; then
        cmp -s "$demo/bin/$folder/$change" "$bin/$folder/$change" || fail "the demo has no $folder/$change"
        echo "the user's own work" >>"$bin/$folder/$change"
      else
        rm "$bin/$folder"/*
      fi
      [ "$folder" != Projects_db1/Demo ] || echo "the user's W9" >"$bin/$folder/W9.prj"
    fi
    before=$(folder_state)
    run_setup
    [ "$rc" -ne 0 ] || fail "the set-up went on"
    holds "$out" "$bin/$folder is in the way" || fail "the message does not name $bin/$folder: $out"
    db=db1.mdb; [ "$folder" != wdstruct ] || db=db2.mdb
    holds "$out" "$db it belongs to" ||
      fail "the message does not name the database the folder belongs to: $out"
    asks_to_move_aside "the set-up"
    told_nothing_put "the set-up"
    [ ! -e "$bin/db1.mdb" ] || fail "a db1.mdb was made beside the folder in the way"
    [ "$(folder_state)" = "$before" ] || fail "the folder is not as it was: $(ls -A "$bin")"
    no_work_left
  done

  # Nothing in the way: other projects' position files, an empty predef
  # folder and other files of the user's are kept, and the demo's files land
  # as in a fresh folder.
  case="db1.mdb absent beside files that are not in the way"
  new_folder
  cp "$good2" "$bin/db2.mdb"
  mkdir -p "$bin/Projects_db1/Other" "$bin/predef"
  echo "another project's position" >"$bin/Projects_db1/Other/W1.prj"
  echo "the user's notes" >"$bin/notes.txt"
  before=$(sha256sum "$bin/Projects_db1/Other/W1.prj" "$bin/notes.txt")
  run_setup
  [ "$rc" -eq 0 ] || fail "the set-up stopped: $out"
  whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "db1.mdb is not whole"
  [ "$(sha256sum "$bin/Projects_db1/Other/W1.prj" "$bin/notes.txt")" = "$before" ] || fail "the user's files were changed"
  [ "$(cd "$bin" && ls -A Projects_db1/Demo "Projects_db1/PreDefined Structures" predef)" = \
    "$(cd "$demo/bin" && ls -A Projects_db1/Demo "Projects_db1/PreDefined Structures" predef)" ] ||
    fail "the demo's files are not those of a fresh folder: $(cd "$bin" && ls -AR Projects_db1 predef)"
  [ "$(calculated)" = "$good_calculated" ] || fail "the program does not find every position: $(calculated)"
  no_work_left

  # The program's own files from data/ that the user changed (the splash
  # picture, a help page) are kept byte for byte, the demo databases in
  # place or made: the copy of data/ never writes over.
  local changed=(SplashImg.bmp help/English/index.html)
  for case in "changed files from data, both databases in place" "changed files from data, db1.mdb absent"; do
    new_folder
    cp "$good2" "$bin/db2.mdb"
    [ "$case" = "changed files from data, db1.mdb absent" ] || cp "$good1" "$bin/db1.mdb"
    mkdir -p "$bin/help/English"
    echo "the user's splash" >"$bin/SplashImg.bmp"
    echo "the user's help page" >"$bin/help/English/index.html"
    before=$(cd "$bin" && sha256sum "${changed[@]}")
    run_setup
    [ "$rc" -eq 0 ] || fail "the set-up stopped: $out"
    [ "$(cd "$bin" && sha256sum "${changed[@]}")" = "$before" ] || fail "a changed file from data/ was written over"
    [ -e "$bin/help/English/catalog.html" ] || fail "the help pages the folder lacked were not copied"
    whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "db1.mdb is not whole"
    no_work_left
  done
}

groups=(fresh refused met tables tools kept alone moves cut files)
[ "$group" = all ] || groups=("$group")
for g in "${groups[@]}"; do
  if ! declare -F "group_$g" >/dev/null; then
    echo "No group of cases named $g."
    exit 2
  fi
done
if [ "${groups[0]}" != fresh ] && [ ! -e "$demo/calculated" ]; then
  group_fresh
  [ "$failures" -eq 0 ] || { echo "The fresh folder could not be set up."; exit 1; }
fi
good1=$demo/bin/db1.mdb
good2=$demo/bin/db2.mdb
good_files=$demo/bin/Projects_db1
for g in "${groups[@]}"; do
  [ "$g" = fresh ] || good_calculated=$(<"$demo/calculated")
  "group_$g"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "All set-up cases of $group passed."
