# Shared by scripts/local-backend and scripts/with-test-backend: a private
# PostgreSQL cluster in one folder, reachable only through a Unix socket in a
# folder that only its owner can enter. Source this file; it defines pgc_*.
#
# Folder layout: pgdata/ (the cluster), run/ (the socket), log/ (server log),
# storage/ (file contents of the storage buckets, written by the application).
#
# PostgreSQL refuses to run as root. Run by root, the server runs as the
# `postgres` system user, which gets the right to pass through (not to list)
# the folders above the cluster; root reaches the socket as root.

pgc_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

pgc_bindir() {
  local d
  for d in /usr/lib/postgresql/15/bin /usr/lib/postgresql/*/bin; do
    if [ -x "$d/initdb" ]; then echo "$d"; return 0; fi
  done
  echo "PostgreSQL server programs not found; install the Debian package postgresql" >&2
  return 1
}

pgc_server_user() {
  if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi
}

# Runs a command as the server's user, from a folder that user can enter.
pgc_as_server() {
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && runuser -u postgres -- "$@")
  else
    (cd / && "$@")
  fi
}

# Percent-encodes a value for a connection URL.
pgc_urlencode() {
  local s=$1 out= c i
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    case "$c" in
      [A-Za-z0-9/._~-]) out+=$c ;;
      *) out+=$(printf '%%%02X' "'$c") ;;
    esac
  done
  printf '%s' "$out"
}

# The URL the application uses (role authenticator) and the owner's URL.
pgc_url() { echo "postgresql://authenticator@/quillavar?host=$(pgc_urlencode "$1/run")"; }
pgc_admin_url() { echo "postgresql://postgres@/${2:-quillavar}?host=$(pgc_urlencode "$1/run")"; }

pgc_is_initialised() { [ -f "$1/pgdata/PG_VERSION" ]; }

pgc_is_running() {
  local bindir
  bindir=$(pgc_bindir) || return 1
  pgc_is_initialised "$1" && pgc_as_server "$bindir/pg_ctl" -D "$1/pgdata" status >/dev/null 2>&1
}

# Lets the postgres user pass through every folder above $1 that it cannot
# pass yet (root only). Only the search right is given, for that user alone.
pgc_grant_traverse() {
  [ "$(id -u)" -eq 0 ] || return 0
  local d=$1
  while [ "$d" != / ] && [ -n "$d" ]; do
    if ! runuser -u postgres -- test -x "$d" 2>/dev/null; then
      if ! command -v setfacl >/dev/null 2>&1; then
        echo "setfacl is missing (Debian package acl); cannot give postgres access to $d" >&2
        return 1
      fi
      setfacl -m u:postgres:x "$d"
    fi
    d=$(dirname "$d")
  done
}

# pgc_init <dir> <fast: true|false>: a new cluster in <dir>.
pgc_init() {
  local dir=$1 fast=$2 bindir user
  bindir=$(pgc_bindir)
  user=$(pgc_server_user)
  mkdir -p "$dir/pgdata" "$dir/run" "$dir/log" "$dir/storage"
  chmod 700 "$dir" "$dir/pgdata" "$dir/run" "$dir/log" "$dir/storage"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$dir/pgdata" "$dir/run" "$dir/log"
    pgc_grant_traverse "$dir"
  fi
  pgc_as_server "$bindir/initdb" -D "$dir/pgdata" -U postgres --auth-local=peer --auth-host=reject \
    -E UTF8 --locale=C.UTF-8 >"$dir/log/initdb.log" 2>&1 || {
    cat "$dir/log/initdb.log" >&2
    return 1
  }
  local conf
  conf="listen_addresses = ''
unix_socket_directories = '$dir/run'
unix_socket_permissions = 0700
timezone = 'UTC'
log_timezone = 'UTC'
max_connections = 40
shared_buffers = 32MB"
  if $fast; then
    conf+="
fsync = off
synchronous_commit = off
full_page_writes = off"
  fi
  printf '%s\n' "$conf" | pgc_as_server tee -a "$dir/pgdata/postgresql.conf" >/dev/null
  # Only the owner of the folder (and root, who runs the server as postgres)
  # may connect, as the owner role or as the application's role.
  printf 'local all all peer map=quillavar\n' | pgc_as_server tee "$dir/pgdata/pg_hba.conf" >/dev/null
  {
    for os_user in "$user" $([ "$(id -u)" -eq 0 ] && echo root); do
      printf 'quillavar %s postgres\nquillavar %s authenticator\n' "$os_user" "$os_user"
    done
  } | pgc_as_server tee "$dir/pgdata/pg_ident.conf" >/dev/null
}

pgc_start() {
  local dir=$1 bindir
  bindir=$(pgc_bindir)
  pgc_as_server "$bindir/pg_ctl" -D "$dir/pgdata" -l "$dir/log/server.log" -w -t 60 start >/dev/null || {
    tail -n 20 "$dir/log/server.log" >&2
    return 1
  }
}

pgc_stop() {
  local dir=$1 mode=${2:-fast} bindir
  bindir=$(pgc_bindir)
  if pgc_is_running "$dir"; then
    pgc_as_server "$bindir/pg_ctl" -D "$dir/pgdata" -m "$mode" -w stop >/dev/null
  fi
}

# Creates the database when missing, then applies backend/local, the
# migrations and (with "seed") the seed content.
pgc_setup() {
  local dir=$1 with_seed=${2:-} admin
  admin=$(pgc_admin_url "$dir")
  local maintenance
  maintenance=$(pgc_admin_url "$dir" postgres)
  if [ "$(psql -X -At -d "$maintenance" -c "select count(*) from pg_database where datname = 'quillavar'")" = 0 ]; then
    psql -X -q -d "$maintenance" -c "create database quillavar"
  fi
  local args=(--local)
  [ "$with_seed" = seed ] && args+=(--seed)
  DATABASE_URL=$admin QUILLAVAR_STORAGE_ROOT="$dir/storage" "$pgc_root/backend/migrate" "${args[@]}"
}
