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

# Quotes a value for a POSIX shell: '...', each ' inside written '\''.
pgc_shell_quote() {
  local q="'\\''"
  printf "'%s'" "${1//\'/$q}"
}

# The socket folder as one element of the server's list of socket folders (-k,
# unix_socket_directories): in double quotes, a " inside doubled, so that a comma,
# a blank or a quote in the backend folder's path keeps it one folder.
pgc_socket_dir_item() {
  local d="$1/run"
  printf '"%s"' "${d//\"/\"\"}"
}

# The URL the application uses (role authenticator) and the owner's URL.
pgc_url() { echo "postgresql://authenticator@/quillavar?host=$(pgc_urlencode "$1/run")"; }
pgc_admin_url() { echo "postgresql://postgres@/${2:-quillavar}?host=$(pgc_urlencode "$1/run")"; }

pgc_is_initialised() { [ -f "$1/pgdata/PG_VERSION" ]; }

# The number in the cluster's pid file, if that file exists.
pgc_server_pid() {
  local line
  [ -f "$1/pgdata/postmaster.pid" ] || return 1
  read -r line < "$1/pgdata/postmaster.pid" || return 1
  [[ "$line" =~ ^[0-9]+$ ]] || return 1
  echo "$line"
}

# Whether the cluster's server runs: its pid file names a live process whose
# working folder is this cluster (the server works inside its data folder), so
# a number reused by another process after a crash or a reboot does not count.
pgc_is_running() {
  local pid
  pgc_is_initialised "$1" || return 1
  pid=$(pgc_server_pid "$1") || return 1
  [ /proc/"$pid"/cwd -ef "$1/pgdata" ]
}

# Removes what a server that is gone left behind (its pid file and the socket's
# lock file), so that a new one can start. Call only when pgc_is_running fails.
pgc_recover_stale() {
  local dir=$1 waited=0
  pgc_grant_traverse "$dir" || return 1
  # The processes of a server that died (its postmaster killed, say) end a
  # moment after it; a new server refuses to start while they hold its memory.
  # They all work inside the data folder.
  while pgc_orphans_left "$dir" && ((waited < 200)); do
    sleep 0.05
    waited=$((waited + 1))
  done
  if [ -f "$dir/pgdata/postmaster.pid" ]; then
    echo "local-backend: the server of $dir is gone; removing its stale pid file" >&2
    pgc_as_server rm -f "$dir/pgdata/postmaster.pid"
  fi
  pgc_as_server find "$dir/run" -maxdepth 1 -name '.s.PGSQL.*.lock' -delete 2>/dev/null || true
}

# Whether some process still works inside the data folder of $1.
pgc_orphans_left() {
  local cwd
  for cwd in /proc/[0-9]*/cwd; do
    [ "$cwd" -ef "$1/pgdata" ] 2>/dev/null && return 0
  done
  return 1
}

# Waits until the server accepts connections (up to $2 seconds, default 60).
# Reads the pid file's status line rather than polling with a client, so that
# the wait ends within a few milliseconds of the server being ready; fails at
# once when the server has gone. $3: the size its log had when it was started;
# given, a server that gave up before it wrote its pid file (a data folder with
# wrong permissions, say) fails the wait as soon as its log says so.
pgc_wait_ready() {
  local dir=$1 limit=${2:-60} log_from=${3:-} lines start=$SECONDS
  while ((SECONDS - start <= limit)); do
    if [ -f "$dir/pgdata/postmaster.pid" ] && mapfile -t lines < "$dir/pgdata/postmaster.pid" 2>/dev/null; then
      if [[ "${lines[7]:-}" == ready* ]] && [ -S "$dir/run/.s.PGSQL.${lines[3]:-5432}" ]; then
        return 0
      fi
      [[ "${lines[0]:-}" =~ ^[0-9]+$ ]] && ! [ -d "/proc/${lines[0]}" ] && return 1
    elif [ -n "$log_from" ] && tail -c +$((log_from + 1)) "$dir/log/server.log" 2>/dev/null | grep -qE '(FATAL|PANIC): '; then
      return 1 # the server ended before it wrote its pid file
    elif ((SECONDS - start > 10)); then
      return 1 # no pid file after ten seconds: the server never came up
    fi
    sleep 0.02
  done
  return 1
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

# pgc_check_room <dir> <MiB>: whether <dir> (made when missing) can take the backend's files:
# a file can be written in it and its disk has at least <MiB> free. When not, says why
# and where, in the system's own words ("No space left on device", "Read-only file
# system", "Permission denied"), at once: a server or initdb that cannot write its own
# log would otherwise fail without a word.
pgc_check_room() {
  local dir=$1 need=$2 err avail probe
  if ! [ -d "$dir" ] && ! err=$(mkdir -p -m 700 -- "$dir" 2>&1); then
    echo "local-backend: cannot create $dir: ${err##*: }" >&2
    return 1
  fi
  probe=$dir/.room-check.$$
  if ! err=$( (head -c 1048576 /dev/zero > "$probe") 2>&1); then
    rm -f -- "$probe"
    echo "local-backend: cannot write in $dir: ${err##*: }" >&2
    return 1
  fi
  rm -f -- "$probe"
  avail=$(df -Pk -- "$dir" 2>/dev/null | awk 'NR == 2 { print $4 }')
  if [[ "$avail" =~ ^[0-9]+$ ]] && ((avail < need * 1024)); then
    echo "local-backend: No space left on device in $dir: $((avail / 1024)) MiB free, about $need MiB needed" >&2
    return 1
  fi
}

# pgc_init <dir> <fast: true|false>: a new cluster in <dir>. It is made in
# pgdata.new and renamed when complete, so that an interrupted creation leaves
# nothing that looks like a cluster.
pgc_init() {
  local dir=$1 fast=$2 bindir user
  bindir=$(pgc_bindir)
  user=$(pgc_server_user)
  rm -rf "$dir/pgdata.new"
  mkdir -p "$dir/pgdata.new" "$dir/run" "$dir/log" "$dir/storage"
  chmod 700 "$dir" "$dir/pgdata.new" "$dir/run" "$dir/log" "$dir/storage"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$dir/pgdata.new" "$dir/run" "$dir/log"
    pgc_grant_traverse "$dir"
  fi
  pgc_as_server "$bindir/initdb" -D "$dir/pgdata.new" -U postgres --auth-local=peer --auth-host=reject \
    -E UTF8 --locale=C.UTF-8 >"$dir/log/initdb.log" 2>&1 || {
    cat "$dir/log/initdb.log" >&2
    return 1
  }
  local conf
  # A string of the configuration file: a backslash inside doubled, a ' written ''.
  local sockets
  sockets=$(pgc_socket_dir_item "$dir")
  sockets=${sockets//\\/\\\\}
  conf="listen_addresses = ''
unix_socket_directories = '${sockets//\'/\'\'}'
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
  printf '%s\n' "$conf" | pgc_as_server tee -a "$dir/pgdata.new/postgresql.conf" >/dev/null
  # Only the owner of the folder (and root, who runs the server as postgres)
  # may connect, as the owner role or as the application's role.
  printf 'local all all peer map=quillavar\n' | pgc_as_server tee "$dir/pgdata.new/pg_hba.conf" >/dev/null
  {
    for os_user in "$user" $([ "$(id -u)" -eq 0 ] && echo root); do
      printf 'quillavar %s postgres\nquillavar %s authenticator\n' "$os_user" "$os_user"
    done
  } | pgc_as_server tee "$dir/pgdata.new/pg_ident.conf" >/dev/null
  # What an interrupted creation of an older version left is no cluster.
  pgc_is_initialised "$dir" || rm -rf "${dir:?}/pgdata"
  mv "$dir/pgdata.new" "$dir/pgdata"
}

pgc_start() {
  local dir=$1 bindir log_from
  bindir=$(pgc_bindir)
  log_from=$(stat -c %s "$dir/log/server.log" 2>/dev/null || echo 0)
  # A cluster moved or copied into another folder needs the way in again.
  pgc_grant_traverse "$dir" || return 1
  # The server must not inherit the caller's locks (fds 8 and 9), or it would
  # hold them for as long as it runs.
  # The socket folder is given here too: the one in postgresql.conf is where
  # the cluster was created, and the folder may have been moved since.
  # pg_ctl starts the server through a shell, with its -D, -l and -o written into that
  # shell's command line: the data folder goes in PGDATA instead, the server's output into
  # the log through the redirection here, and the socket folder quoted for that shell, so
  # that no character of the backend folder's path is taken apart or run. The log is made
  # by the server's user, who appends to it.
  [ -e "$dir/log/server.log" ] || pgc_as_server touch "$dir/log/server.log"
  pgc_as_server env PGDATA="$dir/pgdata" "$bindir/pg_ctl" \
    -o "-k $(pgc_shell_quote "$(pgc_socket_dir_item "$dir")")" -W start \
    >>"$dir/log/server.log" 2>&1 8>&- 9>&- \
    && pgc_wait_ready "$dir" 60 "$log_from" || {
    echo "local-backend: the server did not start; the end of its log:" >&2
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
# migrations and (with "seed") the seed content. A database that already holds
# data is backed up first whenever something is to be applied.
# Returns 0, or 4 (the database is newer than these files; left unchanged),
# 5 (the backup failed; nothing applied), 6 (a migration failed and was rolled
# back), 8 (the server stopped while the update ran), 1 (anything else).
pgc_setup() {
  local dir=$1 with_seed=${2:-} admin bindir
  bindir=$(pgc_bindir)
  export PSQL="$bindir/psql"
  admin=$(pgc_admin_url "$dir")
  local maintenance
  maintenance=$(pgc_admin_url "$dir" postgres)
  if [ "$("$PSQL" -X -At -d "$maintenance" -c "select count(*) from pg_database where datname = 'quillavar'")" = 0 ]; then
    "$PSQL" -X -q -d "$maintenance" -c "create database quillavar" || return 1
  fi
  local args=(--local)
  [ "$with_seed" = seed ] && args+=(--seed)
  local status code=0
  status=$(DATABASE_URL=$admin "$pgc_root/backend/migrate" --status "${args[@]}") || code=$?
  case $code in
    0) return 0 ;;
    4)
      echo "local-backend: this database was upgraded by a newer version of Quillavar; it is left unchanged" >&2
      grep '^unknown:' <<< "$status" >&2
      return 4
      ;;
    10) ;;
    *) return 1 ;;
  esac
  if ! grep -qx 'state: fresh' <<< "$status"; then
    pgc_backup "$dir" || return 5
  fi
  code=0
  DATABASE_URL=$admin QUILLAVAR_STORAGE_ROOT="$dir/storage" "$pgc_root/backend/migrate" "${args[@]}" || code=$?
  # A server that died under the update rolled nothing back that anyone can
  # go on with: that is no failed migration but a stopped server.
  if [ $code -ne 0 ] && ! pgc_is_running "$dir"; then
    echo "local-backend: the server stopped during the update; the update did not finish" >&2
    return 8
  fi
  case $code in
    0) return 0 ;;
    4) return 4 ;;
    3) return 6 ;;
    *) return 1 ;;
  esac
}

# A copy of the database in backups/ (pg_dump's custom format, restorable with
# pg_restore) and, beside it, the stored files its rows name (the files of the storage
# buckets, NAME-without-.dump.storage.tar, a plain tar), and the checksums of both
# (NAME.sha256, in sha256sum's format: the dump's line first, then the files').
# Only a copy that would restore is kept:
#   - first, rows whose foreign key names a row that is gone get what the key's
#     own action says (emptied or removed: backup-repair.sql);
#   - the data is then checked as a restore checks it, every foreign key and every
#     check constraint (backup-check.sql), in the very snapshot the copy is taken
#     in: data that a restore would refuse gives no copy, and the update waits;
#   - the stored files named by the object rows of that snapshot are written into
#     the files' archive; a row whose file is missing is reported (the copy goes on:
#     a file lost before cannot be brought back by waiting);
#   - both are written as NAME.partial, read back in full (pg_restore, tar), and
#     only then take their names; an interrupted one is removed (one cut short by
#     SIGKILL at the next backup, start or restore).
# Only the newest $QUILLAVAR_BACKUPS_KEPT (default 5) whole copies are kept: a
# damaged one is set aside as NAME.damaged and never counts among them.
pgc_backup() {
  local dir=$1 keep=${QUILLAVAR_BACKUPS_KEPT:-5} bindir admin name partial files partial_files code=0 saved snapshot
  local line repaired listing
  local problems=() objects=() stored=() missing=()
  bindir=$(pgc_bindir)
  admin=$(pgc_admin_url "$dir")
  [ "${QUILLAVAR_PROGRESS:-}" = 1 ] && echo "@step backup"
  [ -d "$dir/backups" ] || mkdir -m 700 "$dir/backups"
  pgc_remove_partial_backups "$dir"
  name="quillavar-$(date -u +%Y%m%dT%H%M%S.%3NZ).dump"
  partial="$dir/backups/$name.partial"
  files=$(pgc_files_of "$dir/backups/$name")
  partial_files=$files.partial

  if ! repaired=$(PGOPTIONS="-c client_min_messages=notice" "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -d "$admin" \
      -f "$pgc_root/scripts/lib/backup-repair.sql" 2>&1); then
    printf '%s\n' "$repaired" >&2
    echo "local-backend: the backup before the update failed; nothing was changed" >&2
    return 1
  fi
  while IFS= read -r line; do
    [[ "$line" == *NOTICE:* ]] && echo "local-backend: put right before the backup (table|key|rows): ${line##*NOTICE:  }"
  done <<< "$repaired"

  # pg_dump and the session holding the snapshot run in the background, so that a
  # signal reaches the trap at once (bash runs traps only between commands) and
  # nothing is left half written.
  saved=$(trap -p INT TERM HUP PIPE)
  pgc_partial=$partial
  pgc_partial_files=$partial_files
  pgc_dump_pid=
  pgc_snap_pid=
  trap 'kill $pgc_dump_pid $pgc_snap_pid 2>/dev/null; wait $pgc_dump_pid 2>/dev/null; rm -f "$pgc_partial" "$pgc_partial_files"; exit 130' INT TERM HUP
  # A session that ends early must not end this script with it.
  trap '' PIPE
  local to_snap from_snap check_sql=$pgc_root/scripts/lib/backup-check.sql
  # A psql string: a backslash inside doubled, a ' written ''.
  check_sql=${check_sql//\\/\\\\}
  check_sql=${check_sql//\'/\'\'}
  coproc PGC_SNAP { exec "$bindir/psql" -X -q -At -v ON_ERROR_STOP=1 -d "$admin" 2>&1; }
  pgc_snap_pid=$PGC_SNAP_PID
  # Copies of the pipes: bash closes its own when the session ends.
  exec {to_snap}>&"${PGC_SNAP[1]}" {from_snap}<&"${PGC_SNAP[0]}"
  {
    echo "begin transaction isolation level repeatable read, read only;"
    echo "select pg_export_snapshot();"
    echo "\\i '$check_sql'"
    echo "select '@checked';"
    # The stored files that the rows of this snapshot name (a name with a control
    # character is no file the application wrote).
    echo "select bucket_id || '/' || name from storage.objects where bucket_id || '/' || name !~ '[[:cntrl:]]' order by 1;"
    echo "select '@listed';"
  } >&"$to_snap" 2>/dev/null
  snapshot=
  IFS= read -r snapshot <&"$from_snap" || code=1
  while [ $code -eq 0 ]; do
    IFS= read -r line <&"$from_snap" || { code=1; break; }
    [ "$line" = @checked ] && break
    problems+=("$line")
  done
  while [ $code -eq 0 ]; do
    IFS= read -r line <&"$from_snap" || { code=1; break; }
    [ "$line" = @listed ] && break
    objects+=("$line")
  done
  if [ $code -ne 0 ] || ! [[ "$snapshot" =~ ^[0-9A-F-]+$ ]]; then
    echo "local-backend: the data could not be checked before the backup: $snapshot ${problems[*]}" >&2
    code=1
  elif [ ${#problems[@]} -gt 0 ]; then
    echo "local-backend: the database holds rows that a restore would refuse (table|constraint|rows):" >&2
    printf '  %s\n' "${problems[@]}" >&2
    code=1
  else
    # The copy holds everything the learner keeps here: readable by the user alone.
    (umask 077 && exec "$bindir/pg_dump" -Fc --snapshot="$snapshot" -d "$admin" -f "$partial") &
    pgc_dump_pid=$!
    wait $pgc_dump_pid || code=$?
  fi
  # The snapshot is let go once the copy has it all.
  echo "commit;" >&"$to_snap" 2>/dev/null || true
  exec {to_snap}>&- {from_snap}<&-
  # bash's own ends of the pipes, if the session has not ended yet: it ends when its input does.
  if [ -n "${PGC_SNAP[1]:-}" ]; then eval "exec ${PGC_SNAP[1]}>&- ${PGC_SNAP[0]}<&-" 2>/dev/null; fi
  wait "$pgc_snap_pid" 2>/dev/null || true
  if [ $code -eq 0 ]; then
    for line in ${objects[@]+"${objects[@]}"}; do
      if ! pgc_safe_object_path "$line"; then
        : # a name that would reach outside its bucket's folder is no file of the storage
      elif [ -f "$dir/storage/$line" ] && ! [ -L "$dir/storage/$line" ]; then
        stored+=("$line")
      else
        missing+=("$line")
      fi
    done
    # The files, in the background as the dump (a signal ends it at once).
    (
      umask 077
      exec tar -C "$dir/storage" --null --verbatim-files-from --no-recursion -cf "$partial_files" \
        -T <(if [ ${#stored[@]} -gt 0 ]; then printf '%s\0' "${stored[@]}"; fi)
    ) &
    pgc_dump_pid=$!
    wait $pgc_dump_pid || code=$?
    [ $code -eq 0 ] || echo "local-backend: the stored files could not be copied" >&2
  fi
  if [ $code -eq 0 ]; then
    sync -- "$partial" "$partial_files" 2>/dev/null || true
    # Read back from the disk, every block: a copy that cannot be read is none.
    if ! "$bindir/pg_restore" -f /dev/null "$partial"; then
      echo "local-backend: the backup just written cannot be read back" >&2
      code=1
    elif ! listing=$(tar --quoting-style=literal -tf "$partial_files") \
        || [ "$listing" != "$(if [ ${#stored[@]} -gt 0 ]; then printf '%s\n' "${stored[@]}"; fi)" ]; then
      echo "local-backend: the stored files just written cannot be read back" >&2
      code=1
    fi
  fi
  if [ $code -ne 0 ]; then
    rm -f "$partial" "$partial_files"
    trap - INT TERM HUP PIPE
    eval "$saved"
    echo "local-backend: the backup before the update failed; nothing was changed" >&2
    return 1
  fi
  mv "$partial_files" "$files"
  mv "$partial" "$dir/backups/$name"
  pgc_record_checksum "$dir/backups/$name"
  trap - INT TERM HUP PIPE
  eval "$saved"
  echo "local-backend: backed up to $dir/backups/$name (with ${#stored[@]} stored file(s))"
  if [ ${#missing[@]} -gt 0 ]; then
    echo "local-backend: ${#missing[@]} stored file(s) that rows name were missing already and are not in the backup:" >&2
    printf '  %s\n' "${missing[@]}" >&2
  fi
  pgc_prune_backups "$dir" "$keep"
}

# Removes what interrupted backups left (call with the backend's lock held).
pgc_remove_partial_backups() {
  [ -d "$1/backups" ] || return 0
  find "$1/backups" -maxdepth 1 -name 'quillavar-*.partial' -delete
}

# The archive of the stored files that belongs to backup <file>.
pgc_files_of() { printf '%s\n' "${1%.dump}.storage.tar"; }

# Whether <path> is an object name that stays inside its bucket's folder: relative, no
# empty, "." or ".." segment, no backslash (as the application's own check of a key).
pgc_safe_object_path() {
  case "/$1/" in
    //* | *//* | */./* | */../* | *\\*) return 1 ;;
  esac
  return 0
}

# The checksums of backup <file>: its own line, then the line of its stored files when it has them.
pgc_record_checksum() {
  local file=$1 files
  files=$(pgc_files_of "$file")
  (
    cd "$(dirname "$file")" && umask 077
    if [ -f "$files" ]; then
      sha256sum -- "$(basename "$file")" "$(basename "$files")" > "$(basename "$file").sha256"
    else
      sha256sum -- "$(basename "$file")" > "$(basename "$file").sha256"
    fi
  )
}

# pgc_backup_ok <file> [record]: whether <file> is a whole backup, with its stored
# files. With a checksum beside it, the checksum decides, of the dump and of the
# stored files it names (a backup made before the files were kept has none); without
# one (a copy made before checksums were kept, or one from elsewhere) both must read
# back in full, and with "record" they then get their checksum. When it is not,
# pgc_backup_fault says why; when it is, pgc_backup_files names its stored files
# (empty: the backup has none).
pgc_backup_fault=
pgc_backup_files=
pgc_backup_ok() {
  local file=$1 record=${2:-} expected actual files lines=()
  pgc_backup_fault=
  pgc_backup_files=
  files=$(pgc_files_of "$file")
  if ! [ -f "$file" ]; then
    if [ -d "$file" ]; then
      pgc_backup_fault="it is a folder, not a file"
    elif [ -c "$file" ] || [ -b "$file" ]; then
      pgc_backup_fault="it is a device, not a file"
    elif [ -p "$file" ]; then
      pgc_backup_fault="it is a pipe, not a file"
    elif [ -S "$file" ]; then
      pgc_backup_fault="it is a socket, not a file"
    elif [ -e "$file" ]; then
      pgc_backup_fault="it is not a regular file"
    else
      pgc_backup_fault="there is no such file"
    fi
    return 1
  fi
  if [ -f "$file.sha256" ]; then
    if ! mapfile -t lines < "$file.sha256" || [ ${#lines[@]} -eq 0 ]; then
      pgc_backup_fault="its checksum file $file.sha256 cannot be read"
      return 1
    fi
    expected=${lines[0]%% *}
    if ! actual=$(sha256sum < "$file"); then
      pgc_backup_fault="it cannot be read"
      return 1
    fi
    if [ "${actual%% *}" != "$expected" ]; then
      pgc_backup_fault="its contents no longer match the checksum recorded when it was made"
      return 1
    fi
    [ ${#lines[@]} -gt 1 ] || return 0
    expected=${lines[1]%% *}
    if ! [ -f "$files" ]; then
      pgc_backup_fault="its stored files ${files##*/} are missing"
      return 1
    fi
    if ! actual=$(sha256sum < "$files"); then
      pgc_backup_fault="its stored files ${files##*/} cannot be read"
      return 1
    fi
    if [ "${actual%% *}" != "$expected" ]; then
      pgc_backup_fault="its stored files ${files##*/} no longer match the checksum recorded when it was made"
      return 1
    fi
    pgc_backup_files=$files
    return 0
  fi
  if ! "$(pgc_bindir)/pg_restore" -f /dev/null "$file" 2>/dev/null; then
    pgc_backup_fault="pg_restore cannot read it back (damaged or not a backup)"
    return 1
  fi
  if [ -f "$files" ]; then
    if ! tar -tf "$files" >/dev/null 2>&1; then
      pgc_backup_fault="its stored files ${files##*/} cannot be read back (damaged or not an archive)"
      return 1
    fi
    pgc_backup_files=$files
  fi
  [ "$record" = record ] && pgc_record_checksum "$file"
  return 0
}

# Sets the damaged backup <file> aside as NAME.damaged, saying why (pgc_backup_fault).
pgc_set_aside_damaged() {
  local file=$1 verb=${2:-is damaged}
  local files
  files=$(pgc_files_of "$file")
  echo "local-backend: $file $verb: $pgc_backup_fault; set aside as ${file##*/}.damaged" >&2
  mv -f "$file" "$file.damaged"
  if [ -f "$files" ]; then mv -f "$files" "$files.damaged"; fi
  rm -f "$file.sha256"
}

# Keeps the newest <keep> whole backups of <dir>; damaged ones are set aside.
pgc_prune_backups() {
  local dir=$1 keep=$2 file sum good=0
  while read -r file; do
    if ! pgc_backup_ok "$file" record; then
      pgc_set_aside_damaged "$file"
    elif ((good < keep)); then
      good=$((good + 1))
    else
      rm -f "$file" "$file.sha256" "$(pgc_files_of "$file")"
    fi
  done < <(find "$dir/backups" -maxdepth 1 -name 'quillavar-*.dump' | LC_ALL=C sort -r)
  for sum in "$dir"/backups/quillavar-*.dump.sha256; do
    [ -e "$sum" ] && ! [ -e "${sum%.sha256}" ] && rm -f "$sum"
  done
  for sum in "$dir"/backups/quillavar-*.storage.tar; do
    [ -e "$sum" ] && ! [ -e "${sum%.storage.tar}.dump" ] && rm -f "$sum"
  done
  return 0
}

# The newest whole backup of <dir> (nothing when there is none). A newer one
# that is damaged is skipped with its reason on stderr and set aside at once
# as NAME.damaged, so that it is never taken for a backup again.
pgc_latest_backup() {
  local file
  [ -d "$1/backups" ] || return 1
  while read -r file; do
    if pgc_backup_ok "$file" record; then
      echo "$file"
      return 0
    fi
    pgc_set_aside_damaged "$file" "is skipped"
  done < <(find "$1/backups" -maxdepth 1 -name 'quillavar-*.dump' | LC_ALL=C sort -r)
  return 1
}
