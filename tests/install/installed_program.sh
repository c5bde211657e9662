#!/usr/bin/env bash
# The installed program as a new user gets it:
#   - `cmake --install` into a fresh prefix; the installed desktop entry and AppStream
#     metadata are valid;
#   - the local backend is created and started from the installed tree
#     (<prefix>/share/quillavar/scripts/local-backend) in a private data folder, which runs
#     every seed loader on the installed files;
#   - the installed program opens offscreen on it, shows the welcome screen, and Continue and
#     the onboarding lead to home, as a guest (an anonymous account is made).
#   installed_program.sh BUILD_DIR WALK_PLUGIN_DIR
set -euo pipefail
build=${1:?build folder}
plugins=${2:?folder of the walk plugin}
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
echo "installed_program: installed, backend created from the installed tree, welcome -> home as a guest"
