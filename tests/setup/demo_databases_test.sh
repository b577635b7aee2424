#!/usr/bin/env bash
# The set-up's demo databases land whole or not at all: run with the
# repository root and the folder holding kesto-mkdb and kesto-mkdemo.
# Each case sets up a scratch program folder, runs kesto_make_demo_databases
# there and checks what it left at db1.mdb and db2.mdb.
set -uo pipefail
root=$1
tools=$2
# shellcheck source=/dev/null
source "$root/scripts/common.sh"

failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A scratch program folder; MKDEMO names the kesto-mkdemo to use.
new_folder() {
  local mkdemo=${1:-$tools/kesto-mkdemo} mkdb=${2:-$tools/kesto-mkdb}
  export KESTO_BUILD=$scratch/$RANDOM$RANDOM
  mkdir -p "$KESTO_BUILD/bin"
  ln -s "$mkdb" "$KESTO_BUILD/bin/kesto-mkdb"
  ln -s "$mkdemo" "$KESTO_BUILD/bin/kesto-mkdemo"
  bin=$KESTO_BUILD/bin
}

run_setup() {
  out=$(kesto_make_demo_databases 2>&1)
  rc=$?
}

no_work_left() {
  if compgen -G "$bin/.demo-setup.*" >/dev/null; then fail "a work folder was left: $(ls -d "$bin"/.demo-setup.*)"; fi
}

whole() { kesto_whole_database "$bin/$1" "$root/db/$2"; }

positions() { sqlite3 -readonly "$bin/db1.mdb" 'SELECT count(*) FROM POSITIONS WHERE PG_NR = 1;'; }

# What the program makes of the demo project in the folder: every position
# and its materials, as kesto-calc prints them.
calculated() { "$tools/kesto-calc" "$bin/db1.mdb" Demo 2>&1; }

# The message of a refused file asks to move it aside, never to remove it.
asks_to_move_aside() {
  grep -qF "move it aside" <<<"$out" || fail "$1: the message does not ask to move the file aside: $out"
  if grep -qiE "remove|delete" <<<"$out"; then fail "$1: the message asks to remove the file: $out"; fi
}

# The file at PATH with its inode, link count and bytes, to tell that it is
# the very file it was, a file of its own, unchanged.
identity() { [ -L "$1" ] && echo "a link"; stat -c '%i %h' "$1"; sha256sum <"$1"; }

# A copy of the database FILE to which a save was under way when the program
# doing it was killed: its changes were written into the file, and the journal
# beside it holds what the file was.
hot_writer='
import sqlite3, sys
con = sqlite3.connect(sys.argv[1], isolation_level=None)
con.execute("PRAGMA journal_mode=DELETE")
con.execute("PRAGMA cache_size=1")
con.execute("BEGIN")
con.execute("DELETE FROM POSITIONS")
con.execute("CREATE TABLE spill (b BLOB)")
con.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
            "INSERT INTO spill SELECT randomblob(2000) FROM n")
print("written", flush=True)
sys.stdin.read()
'
with_hot_journal() {
  local db=$1 line
  coproc python3 -c "$hot_writer" "$db"
  read -r -u "${COPROC[0]}" line
  kill -KILL "$COPROC_PID"
  wait "$COPROC_PID" 2>/dev/null
  [ "$line" = written ] || fail "the writer did not write"
  [ -s "$db-journal" ] || fail "no journal was left beside $db"
}

# A kesto-mkdemo that writes half of its work and then fails; one that is killed.
cat >"$scratch/mkdemo-fails" <<'SH'
#!/usr/bin/env bash
sqlite3 "$1" "DELETE FROM POSITIONS;" || true
mkdir -p "$(dirname "$1")/Projects_db1/Demo" && echo half >"$(dirname "$1")/Projects_db1/Demo/W1.prj"
exit 1
SH
cat >"$scratch/mkdb-fails" <<'SH'
#!/usr/bin/env bash
printf 'SQLite format 3\0' >"$1"
exit 1
SH
cat >"$scratch/mkdemo-fails-in-db2" <<'SH'
#!/usr/bin/env bash
sqlite3 "$2" "DELETE FROM Messages; UPDATE Languages SET Language = 'half';" || exit 2
exit 1
SH
chmod +x "$scratch/mkdemo-fails" "$scratch/mkdb-fails" "$scratch/mkdemo-fails-in-db2"

case="fresh folder"
new_folder
run_setup
[ "$rc" -eq 0 ] || fail "set-up failed: $out"
whole db1.mdb projects.sql || fail "db1.mdb is not whole"
whole db2.mdb settings.sql || fail "db2.mdb is not whole"
[ "$(positions)" -gt 0 ] || fail "db1.mdb holds no demo positions"
compgen -G "$bin/Projects_db1/*/*.prj" >/dev/null || fail "no position files beside db1.mdb"
if grep -rlaF ".demo-setup" "$bin/db1.mdb" "$bin/db2.mdb" >/dev/null; then fail "a database names the work folder"; fi
no_work_left
good1=$bin/db1.mdb
good2=$bin/db2.mdb
good_files=$bin/Projects_db1
good_calculated=$(calculated)
grep -qF "W2" <<<"$good_calculated" || fail "kesto-calc finds no demo position: $good_calculated"

# A file at a database's path that is not a whole database: told, named, the
# set-up stops and the next run stops again (it is never kept as a database).
for c in "empty db1.mdb:db1.mdb:empty" "empty db2.mdb:db2.mdb:empty" \
         "db1.mdb not a database:db1.mdb:text" "half-made db1.mdb:db1.mdb:half" \
         "half-made db2.mdb beside a whole db1.mdb:db2.mdb:half" \
         "db1.mdb with every table but damaged pages:db1.mdb:damaged"; do
  case=${c%%:*}; rest=${c#*:}; name=${rest%%:*}; kind=${rest#*:}
  new_folder
  [ "$name" = db2.mdb ] && [ "$case" != "empty db2.mdb" ] && cp "$good1" "$bin/db1.mdb"
  case $kind in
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
  before=$(sha256sum "$bin/$name")
  for round in 1 2; do
    run_setup
    [ "$rc" -ne 0 ] || fail "round $round: the set-up went on"
    grep -qF "$bin/$name" <<<"$out" || fail "round $round: the message does not name the file: $out"
    asks_to_move_aside "round $round"
  done
  [ "$(sha256sum "$bin/$name")" = "$before" ] || fail "the file was changed"
  other=db1.mdb; [ "$name" = db1.mdb ] && other=db2.mdb
  if [ "$case" = "half-made db2.mdb beside a whole db1.mdb" ]; then
    cmp -s "$good1" "$bin/db1.mdb" || fail "the whole db1.mdb was changed"
  elif [ -e "$bin/$other" ]; then
    fail "$other was made beside a file the set-up refused"
  fi
  no_work_left
done

# A kesto-mkdemo or kesto-mkdb that fails: no file at either path, so the
# next run makes them anew.
for c in "kesto-mkdemo fails:$scratch/mkdemo-fails:$tools/kesto-mkdb" \
         "kesto-mkdb fails:$tools/kesto-mkdemo:$scratch/mkdb-fails"; do
  IFS=: read -r case mkdemo mkdb <<<"$c"
  new_folder "$mkdemo" "$mkdb"
  run_setup
  [ "$rc" -ne 0 ] || fail "the set-up reported success"
  [ ! -e "$bin/db1.mdb" ] || fail "db1.mdb was left at its path"
  [ ! -e "$bin/db2.mdb" ] || fail "db2.mdb was left at its path"
  [ ! -e "$bin/Projects_db1/Demo/W1.prj" ] || fail "the failed demo's position file was left"
  no_work_left
  ln -sf "$tools/kesto-mkdemo" "$bin/kesto-mkdemo"
  ln -sf "$tools/kesto-mkdb" "$bin/kesto-mkdb"
  run_setup
  [ "$rc" -eq 0 ] || fail "the next run failed: $out"
  whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "the next run's db1.mdb is not whole"
done

# A whole db2.mdb already in place: the demo is made beside it and the
# failure of kesto-mkdemo leaves it as it was.
case="kesto-mkdemo fails beside a whole db2.mdb"
new_folder "$scratch/mkdemo-fails"
cp "$good2" "$bin/db2.mdb"
run_setup
[ "$rc" -ne 0 ] || fail "the set-up reported success"
[ ! -e "$bin/db1.mdb" ] || fail "db1.mdb was left at its path"
cmp -s "$good2" "$bin/db2.mdb" || fail "db2.mdb was changed"
no_work_left

case="whole databases in place are kept"
new_folder "$scratch/mkdemo-fails" "$scratch/mkdb-fails"
cp "$good1" "$bin/db1.mdb"; cp "$good2" "$bin/db2.mdb"
run_setup
[ "$rc" -eq 0 ] || fail "the set-up failed: $out"
cmp -s "$good1" "$bin/db1.mdb" && cmp -s "$good2" "$bin/db2.mdb" || fail "a whole database was changed"

# A whole db1.mdb whose last save was cut short, its journal beside it: the
# program's open rolls the journal back, so the set-up keeps both as they are
# and goes on; the program then finds every position.
case="whole db1.mdb with a hot journal beside it"
new_folder "$scratch/mkdemo-fails"
cp "$good1" "$bin/db1.mdb"; cp -a "$good_files" "$bin/"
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

# Which tables the set-up asks for is what the program asks: for each table of
# today's schema, a database without it is refused by the set-up's check
# exactly when the program (kesto-calc) refuses it, and is never written.
case="the tables the set-up asks for"
new_folder
checks=$scratch/checks
mkdir -p "$checks"
cp "$good1" "$bin/db1.mdb"; cp "$good2" "$bin/db2.mdb"
for c in "db1.mdb:projects.sql:PROJECTS:$KESTO_PROJECTS_TABLES" "db2.mdb:settings.sql:SETTINGS:$KESTO_SETTINGS_TABLES"; do
  IFS=: read -r name script which tables <<<"$c"
  for table in $(kesto_script_tables "$root/db/$script"); do
    case="$name without $table"
    good=$good1; [ "$name" = db2.mdb ] && good=$good2
    sqlite3 "$bin/$name" "DROP TABLE $table;" || fail "the table could not be dropped"
    before=$(sha256sum "$bin/$name")
    out=$(kesto_usable_database "$bin/$name" "$tables" "projects" "$checks" 2>&1)
    rc=$?
    [ "$(sha256sum "$bin/$name")" = "$before" ] || fail "$name was changed by the check"
    program_out=$("$tools/kesto-calc" "$bin/db1.mdb" "no such project" 2>&1)
    if grep -qF "cannot be used as the $which database" <<<"$program_out"; then
      [ "$rc" -ne 0 ] || fail "the set-up keeps what the program refuses"
      grep -qF "$bin/$name" <<<"$out" && grep -qiF "$table" <<<"$out" ||
        fail "the message names neither the file nor the table: $out"
    else
      grep -qF "no project" <<<"$program_out" || fail "the program did not open it: $program_out"
      [ "$rc" -eq 0 ] || fail "the set-up refuses what the program opens: $out"
    fi
    cp "$good" "$bin/$name"
  done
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

# A kesto-mkdemo that writes into the db2.mdb it is handed and then fails.
case="kesto-mkdemo writes into db2.mdb and fails"
new_folder "$scratch/mkdemo-fails-in-db2"
cp "$good2" "$bin/db2.mdb"
before=$(identity "$bin/db2.mdb")
run_setup
[ "$rc" -ne 0 ] || fail "the set-up reported success"
[ "$(identity "$bin/db2.mdb")" = "$before" ] || fail "db2.mdb was changed"
[ ! -e "$bin/db1.mdb" ] || fail "db1.mdb was left at its path"
no_work_left

# The move of db1.mdb into place fails: never a db1.mdb without its db2.mdb,
# a db2.mdb in place stays as it was, and the next run gives a whole pair.
for case in "db1.mdb's move fails" "db1.mdb's move fails beside a whole db2.mdb"; do
  new_folder
  [ "$case" = "db1.mdb's move fails" ] || cp "$good2" "$bin/db2.mdb"
  before=$( [ -e "$bin/db2.mdb" ] && identity "$bin/db2.mdb")
  # shellcheck disable=SC2317  # called by the set-up
  mv() { if [ "${*: -1}" = "$bin/db1.mdb" ]; then echo "mv: refused" >&2; return 1; fi; command mv "$@"; }
  run_setup
  unset -f mv
  [ "$rc" -ne 0 ] || fail "the set-up reported success"
  [ ! -e "$bin/db1.mdb" ] || fail "db1.mdb is in place"
  [ "$( [ -e "$bin/db2.mdb" ] && identity "$bin/db2.mdb")" = "$before" ] ||
    fail "db2.mdb is not as it was: $(ls -la "$bin")"
  no_work_left
  run_setup
  [ "$rc" -eq 0 ] || fail "the next run failed: $out"
  whole db1.mdb projects.sql && [ "$(positions)" -gt 0 ] || fail "the next run's db1.mdb is not whole"
  whole db2.mdb settings.sql || fail "the next run's db2.mdb is not whole"
  no_work_left
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "All set-up cases passed."
