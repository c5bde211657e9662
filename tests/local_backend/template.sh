#!/usr/bin/env bash
# The local backend's tests start from copies of one stopped, filled cluster:
#   template.sh make TOOLS DIR   creates it in DIR with TOOLS/scripts/local-backend
#                                (as a developer's first start would), then stops it
#   template.sh remove TOOLS DIR removes it
set -euo pipefail
action=${1:?make or remove}
tools=${2:?tools folder}
dir=${3:?template folder}
remove() {
  if [ -d "$dir" ]; then
    QUILLAVAR_BACKEND_DIR=$dir "$tools/scripts/local-backend" stop >/dev/null 2>&1 || true
    rm -rf "$dir"
  fi
}
case $action in
  make)
    # Made as a developer's first start makes it, with nothing but the server's own programs.
    source "$(dirname "$0")/no_system_programs.sh"
    trap 'rm -rf "$system_programs_trap"' EXIT
    remove
    mkdir -p "$(dirname "$dir")"
    QUILLAVAR_BACKEND_DIR=$dir "$tools/scripts/local-backend" start
    QUILLAVAR_BACKEND_DIR=$dir "$tools/scripts/local-backend" stop ;;
  remove) remove ;;
  *) echo "make or remove" >&2; exit 2 ;;
esac
