#!/usr/bin/env bash
# The administrator of a local backend: the first account registered, and the one
# `scripts/local-backend admin EMAIL [--revoke]` names. Runs a backend of its own:
# a copy of TEMPLATE (a stopped backend nobody has registered with yet) when given,
# else a new one.
set -euo pipefail
root=${1:?usage: admin_role.sh SOURCE_DIR [TEMPLATE]}
template=${2:-}
export QUILLAVAR_BACKEND_DIR
QUILLAVAR_BACKEND_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quillavar-admin-test.XXXXXX")
# The postgres user (root case) must reach the folder.
chmod 755 "$QUILLAVAR_BACKEND_DIR"
tool="$root/scripts/local-backend"
if [ -n "$template" ]; then
  [ -f "$template/pgdata/PG_VERSION" ] || { echo "FAIL: no backend in $template" >&2; exit 1; }
  cp -a "$template/." "$QUILLAVAR_BACKEND_DIR/"
fi
# The tool runs the server's own programs, never the system's.
source "$(dirname "$0")/no_system_programs.sh"
bindir=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || ls -d /usr/lib/postgresql/*/bin | head -n 1)
cleanup() {
  "$tool" stop >/dev/null 2>&1 || true
  rm -rf "$QUILLAVAR_BACKEND_DIR" "$system_programs_trap"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" start >/dev/null
eval "$("$tool" env)"
sql() { "$bindir/psql" -X -q -At -v ON_ERROR_STOP=1 -d "$QUILLAVAR_DB_ADMIN_URL" -c "$1"; }
role_of() { sql "select k.app_role from public.kullanicilar k join auth.users u on u.id = k.id where u.email = '$1'"; }

# A guest is nobody's administrator; the first account is, the second is not.
sql "select auth.sign_in_anonymously(null)" >/dev/null
sql "select auth.sign_up('erste@example.org', 'geheim-123', null)" >/dev/null
sql "select auth.sign_up('zweite@example.org', 'geheim-123', null)" >/dev/null
[ "$(role_of erste@example.org)" = admin ] || fail "the first account is not the administrator"
[ "$(role_of zweite@example.org)" = user ] || fail "the second account became an administrator"

"$tool" admin ZWEITE@example.org >/dev/null
[ "$(role_of zweite@example.org)" = admin ] || fail "admin EMAIL did not give the role"
"$tool" admin erste@example.org --revoke >/dev/null
[ "$(role_of erste@example.org)" = user ] || fail "admin EMAIL --revoke did not take the role"

code=0
"$tool" admin niemand@example.org 2>/dev/null || code=$?
[ "$code" = 1 ] || fail "an unknown address answered $code, not 1"
code=0
"$tool" admin 2>/dev/null || code=$?
[ "$code" = 2 ] || fail "a missing address answered $code, not 2"
# An address is a value, never part of the statement.
code=0
"$tool" admin "x'; update public.kullanicilar set app_role = 'admin'; --" 2>/dev/null || code=$?
[ "$code" = 1 ] || fail "a quoted address answered $code"
# (The seed's demo accounts, some of them administrators, are nobody's to sign in with.)
[ "$(sql "select count(*) from public.kullanicilar k join auth.users u on u.id = k.id
          where k.app_role = 'admin' and not u.raw_app_meta_data ? 'seed'")" = 1 ] || fail "the quoted address changed roles"
echo "1 passed, 0 failed"
