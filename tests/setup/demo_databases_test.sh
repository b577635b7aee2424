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
chmod +x "$scratch/mkdemo-fails" "$scratch/mkdb-fails"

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

# A file at a database's path that is not a whole database: told, named, the
# set-up stops and the next run stops again (it is never kept as a database).
for c in "empty db1.mdb:db1.mdb:empty" "empty db2.mdb:db2.mdb:empty" \
         "db1.mdb not a database:db1.mdb:text" "half-made db1.mdb:db1.mdb:half" \
         "half-made db2.mdb beside a whole db1.mdb:db2.mdb:half"; do
  case=${c%%:*}; rest=${c#*:}; name=${rest%%:*}; kind=${rest#*:}
  new_folder
  [ "$name" = db2.mdb ] && [ "$case" != "empty db2.mdb" ] && cp "$good1" "$bin/db1.mdb"
  case $kind in
    empty) : >"$bin/$name" ;;
    text) echo "not a database" >"$bin/$name" ;;
    half) sqlite3 "$bin/$name" "CREATE TABLE PROJ_GENERAL (PG_NR INTEGER); CREATE TABLE Languages (L INTEGER);" ;;
  esac
  before=$(sha256sum "$bin/$name")
  for round in 1 2; do
    run_setup
    [ "$rc" -ne 0 ] || fail "round $round: the set-up went on"
    grep -qF "$bin/$name" <<<"$out" || fail "round $round: the message does not name the file: $out"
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

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "All set-up cases passed."
