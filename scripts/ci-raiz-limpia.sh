#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's promise, kept on a machine that has nothing: a minimal Debian 12 root
# (minbase plus build-essential, cmake, git, make and sudo), a fresh clone of this tree inside,
# and the README's two commands run there, first as an ordinary user with sudo (so the
# installer's own sudo path fetches everything), then as root in a clone of its own. Whatever
# it mounts and makes is removed again, also when a step fails. Needs root and mmdebstrap.
#
#   scripts/ci-raiz-limpia.sh [TREE]      TREE: the git tree to clone (default: this checkout)
set -euo pipefail

ARBOL=$(cd "${1:-$(dirname "$0")/..}" && pwd)
SUITE=bookworm
USUARIO=constructor

if [ "$(id -u)" -ne 0 ]; then
  echo "ci-raiz-limpia: needs root (it builds a Debian root with mmdebstrap)" >&2
  exit 1
fi
if ! command -v mmdebstrap >/dev/null 2>&1; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends mmdebstrap
fi

TRABAJO=$(mktemp -d "${TMPDIR:-/tmp}/orvanto-raiz.XXXXXX")
RAIZ=$TRABAJO/raiz
montados=()

limpia() {
  local estado=$?
  set +e
  local i
  for ((i = ${#montados[@]} - 1; i >= 0; i--)); do
    umount -l "${montados[$i]}" 2>/dev/null
  done
  # Only after everything is unmounted, and never across into another file system.
  rm -rf --one-file-system "$TRABAJO"
  exit "$estado"
}
trap limpia EXIT
trap 'exit 130' INT TERM

monta() {  # monta TYPE TARGET [OPTIONS]
  mount -t "$1" ${3:+-o "$3"} "$1" "$2"
  montados+=("$2")
}

paso() { echo "== $(date +%T) $*"; }

paso "minimal Debian 12 root in $RAIZ"
mmdebstrap --variant=minbase --include=build-essential,cmake,git,make,sudo,ca-certificates \
  "$SUITE" "$RAIZ" \
  "deb http://deb.debian.org/debian $SUITE main" \
  "deb http://deb.debian.org/debian $SUITE-updates main" \
  "deb http://deb.debian.org/debian-security $SUITE-security main"

cp /etc/resolv.conf "$RAIZ/etc/resolv.conf"
monta proc "$RAIZ/proc"
monta sysfs "$RAIZ/sys" ro
monta tmpfs "$RAIZ/dev/shm" mode=1777
monta devpts "$RAIZ/dev/pts" newinstance,ptmxmode=0666

# The submitted tree, as a repository anyone inside may clone.
git clone -q --bare "$ARBOL" "$RAIZ/srv/orvanto.git"
chmod -R a+rX "$RAIZ/srv/orvanto.git"
chroot "$RAIZ" git config --system --add safe.directory /srv/orvanto.git

dentro() {  # dentro USER COMMAND: a login shell of USER in the root, with a clean environment
  chroot "$RAIZ" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb CI="${CI:-}" /bin/su - -w CI "$1" -c "$2"
}

chroot "$RAIZ" useradd -m -s /bin/bash "$USUARIO"
echo "$USUARIO ALL=(ALL) NOPASSWD:ALL" >"$RAIZ/etc/sudoers.d/$USUARIO"
chmod 0440 "$RAIZ/etc/sudoers.d/$USUARIO"

for quien in "$USUARIO" root; do
  paso "as $quien: fresh clone, make run, make test"
  inicio=$(date +%s)
  dentro "$quien" 'set -e; git -c safe.directory=\* clone -q /srv/orvanto.git orvanto; cd orvanto; make run; make test'
  paso "as $quien: passed in $(($(date +%s) - inicio)) s"
done
paso "fresh root: both commands passed as $USUARIO and as root"
