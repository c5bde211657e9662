#!/usr/bin/env bash
# The installed program as a new user gets it:
#   - `cmake --install` into a fresh prefix; the installed desktop entry and AppStream
#     metadata are valid;
#   - the local backend is created and started from the installed tree
#     (<prefix>/share/quillavar/scripts/local-backend) in a private data folder, which runs
#     every seed loader on the installed files;
#   - the installed program opens offscreen on it, shows the welcome screen, and Continue and
#     the onboarding lead to home, as a guest (an anonymous account is made);
#   - the installed backend holds what the source tree's seed loads: the source tree's own
#     loaders, run again on it, change no table (a file missing from the install list that
#     its loader tolerates would otherwise pass unseen).
#   installed_program.sh BUILD_DIR WALK_PLUGIN_DIR SOURCE_DIR
set -euo pipefail
build=${1:?build folder}
plugins=${2:?folder of the walk plugin}
source_dir=${3:?source folder}
id=app.quillavar.quillavar

fail() {
  echo "installed_program: $1" >&2
  [ -n "${2:-}" ] && [ -f "$2" ] && tail -n 40 "$2" >&2
  exit 1
}

tmp=$(mktemp -d)
prefix=$tmp/prefix
backend=$tmp/backend
cleanup() {
  if [ -x "$prefix/share/quillavar/scripts/local-backend" ]; then
    QUILLAVAR_BACKEND_DIR=$backend "$prefix/share/quillavar/scripts/local-backend" stop >/dev/null 2>&1 || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" > "$tmp/install.log" 2>&1 || fail "cmake --install failed" "$tmp/install.log"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the installed desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" > "$tmp/appstream.log" 2>&1 \
  || fail "the installed AppStream metadata is not valid" "$tmp/appstream.log"

# The backend from the installed tree alone.
QUILLAVAR_BACKEND_DIR=$backend "$prefix/share/quillavar/scripts/local-backend" start > "$tmp/backend.log" 2>&1 \
  || fail "the local backend cannot be created from the installed tree" "$tmp/backend.log"

# The installed program on fresh user folders, walked to home.
home=$tmp/home
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
walk="page=welcomeScreen;click=continueButton;page=onboardingScreen;clickuntil=mainButton>homepage"
status=0
env -u QUILLAVAR_CONFIG_ENDPOINT -u DBUS_SESSION_BUS_ADDRESS \
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  XDG_RUNTIME_DIR="$home/runtime" QUILLAVAR_BACKEND_DIR="$backend" \
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QUILLAVAR_AUDIO_OUTPUT=null \
  QT_LOGGING_RULES="quillavar.startup.debug=true" \
  QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS="quillavarwalk:$walk" \
  timeout 300 "$prefix/bin/quillavar" > "$tmp/app.log" 2>&1 || status=$?
grep -q '^@walk page welcomeScreen$' "$tmp/app.log" || fail "the installed program showed no welcome screen" "$tmp/app.log"
grep -q '^@walk page homepage$' "$tmp/app.log" || fail "the installed program did not reach home" "$tmp/app.log"
grep -q '^@walk done$' "$tmp/app.log" || fail "the walk did not finish" "$tmp/app.log"
[ "$status" -eq 0 ] || fail "the installed program ended with status $status" "$tmp/app.log"
if grep -E '\.qml:[0-9]+' "$tmp/app.log" >&2; then
  fail "the installed program printed QML warnings"
fi

# Home was reached as a guest: the backend holds an anonymous account.
guests=$(QUILLAVAR_BACKEND_DIR=$backend bash -c '
  source "$1/scripts/lib/pg-cluster.sh"
  "$(pgc_bindir)/psql" -X -At -d "$(pgc_admin_url "$QUILLAVAR_BACKEND_DIR")" \
    -c "select count(*) from auth.users where is_anonymous"' _ "$prefix/share/quillavar")
[ "$guests" = 1 ] || fail "expected one guest account in the backend, found '$guests'"

# Every table's rows, one digest a table; left out are the tables a load writes again with
# the time or a counter of that load (content generations, the seed accounts' rows and role
# history, the stored objects' times).
digests() {
  QUILLAVAR_BACKEND_DIR=$backend bash -c '
    source "$1/scripts/lib/pg-cluster.sh"
    "$(pgc_bindir)/psql" -X -At -v ON_ERROR_STOP=1 -d "$(pgc_admin_url "$QUILLAVAR_BACKEND_DIR")"' _ "$prefix/share/quillavar" <<'SQL'
select format('%s %s', c.oid::regclass,
              (xpath('/row/d/text()', query_to_xml(format(
                 'select md5(coalesce(string_agg(t::text, chr(10) order by t::text), '''')) as d from %s t',
                 c.oid::regclass), false, true, '')))[1])
  from pg_class c join pg_namespace n on n.oid = c.relnamespace
 where c.relkind in ('r', 'p') and n.nspname not in ('pg_catalog', 'information_schema')
   and c.oid::regclass::text not in ('ic.icerik_nesli', 'ic.cumle_icerik_ozeti', 'kullanicilar', 'rol_gecmisi',
                                     'storage.objects')
 order by 1;
SQL
}
digests > "$tmp/installed.digests" || fail "the installed backend's tables cannot be read"
QUILLAVAR_BACKEND_DIR=$backend bash -c '
  source "$1/scripts/lib/pg-cluster.sh"
  export DATABASE_URL PSQL QUILLAVAR_STORAGE_ROOT=$QUILLAVAR_BACKEND_DIR/storage
  DATABASE_URL=$(pgc_admin_url "$QUILLAVAR_BACKEND_DIR")
  PSQL=$(pgc_bindir)/psql
  for loader in "$2"/backend/seed/load_*; do
    [ -x "$loader" ] || continue
    "$loader" || { echo "$loader failed" >&2; exit 1; }
  done' _ "$prefix/share/quillavar" "$source_dir" > "$tmp/source-seed.log" 2>&1 \
  || fail "the source tree's seed loaders failed on the installed backend" "$tmp/source-seed.log"
digests > "$tmp/source.digests" || fail "the installed backend's tables cannot be read"
if ! diff "$tmp/installed.digests" "$tmp/source.digests" > "$tmp/digests.diff"; then
  fail "the installed backend holds other content than the source tree loads (tables whose rows differ):" "$tmp/digests.diff"
fi
echo "installed_program: installed, backend created from the installed tree with the content of the source tree, welcome -> home as a guest"
