# Sourced by the local backend's shell tests: PostgreSQL's client and server programs of the
# system's PATH (Debian's version-choosing wrappers, which read the caller's environment and can
# reach another cluster on the machine) fail loudly from here on. The backend's scripts and
# loaders must run the server's own programs, on the backend's own socket.
system_programs_trap=$(mktemp -d "${TMPDIR:-/tmp}/quillavar-no-system-programs.XXXXXX")
for program in psql pg_dump pg_restore pg_ctl initdb postgres createdb dropdb; do
  printf '#!/bin/sh\necho "FAIL: the system'"'"'s %s was run: $*" >&2\nexit 97\n' "$program" > "$system_programs_trap/$program"
  chmod 755 "$system_programs_trap/$program"
done
export PATH="$system_programs_trap:$PATH"
