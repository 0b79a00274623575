#!/usr/bin/env bash
# Builds the package and tries it as a user does: installs it with apt-get,
# asks its version, starts it once with a fresh home folder (the books are
# made there and pass SQLite's integrity check), starts it again, installs the
# same version again and a newer one, then removes it; the books stay through
# all of it. Lintian must find no error. Leaves the machine without the
# package, as it found it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package-test
scripts/package.sh

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if dpkg-query -W -f='${Status}' tenora 2>/dev/null | grep -q "install ok installed"; then
  echo "tenora is installed on this machine; remove it before testing the package" >&2
  exit 1
fi

version=$(sed -n 's/^project(Tenora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$PWD/build-package/tenora_${version}_amd64.deb"
work=$(mktemp -d)
installed=""
cleanup() {
  [ -z "$installed" ] || $sudo apt-get purge -y -qq tenora >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }

echo "== lintian"
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "== install $deb"
installed=yes
$sudo apt-get install -y -qq "$deb" >/dev/null
[ -x /usr/bin/tenora ] || fail "/usr/bin/tenora is missing"
[ -f /usr/share/applications/tenora.desktop ] || fail "the desktop entry is missing"
out=$(/usr/bin/tenora --version)
[ "$out" = "tenora $version" ] || fail "--version printed '$out'"

# The program as a user with a new home folder starts it: no Database folder
# beside /usr/bin, so the books go to the user's data folder.
home="$work/home"
mkdir -p "$home"
tenora() { env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen /usr/bin/tenora "$@"; }
books="$home/.local/share/Tenora/Database/VezirAziv.accdb"
echo "== first start"
tenora --check
[ -f "$books" ] || fail "the first start made no database at $books"
[ "$(sqlite3 "$books" 'PRAGMA integrity_check')" = ok ] || fail "the new database fails the integrity check"
sqlite3 "$books" "update Info set Vallu='Books of the package test' where NBR=1"
mark() { sqlite3 "$books" "select Vallu from Info where NBR=1"; }
[ "$(mark)" = "Books of the package test" ] || fail "cannot mark the books"

echo "== second start"
tenora --check >/dev/null
[ "$(mark)" = "Books of the package test" ] || fail "the second start overwrote the books"

echo "== the same version again"
$sudo dpkg -i "$deb" >/dev/null
[ "$(mark)" = "Books of the package test" ] || fail "installing again touched the books"

echo "== upgrade"
newer="${version}+1"
(cd build-package && cpack -G DEB -B "$work/newer" -D CPACK_PACKAGE_VERSION="$newer" >/dev/null)
$sudo apt-get install -y -qq "$work/newer/tenora_${newer}_amd64.deb" >/dev/null
[ "$(dpkg-query -W -f='${Version}' tenora)" = "$newer" ] || fail "the upgrade did not install $newer"
[ "$(mark)" = "Books of the package test" ] || fail "the upgrade touched the books"
tenora --check >/dev/null

echo "== removal"
$sudo apt-get purge -y -qq tenora >/dev/null
installed=""
[ ! -e /usr/bin/tenora ] || fail "/usr/bin/tenora is still there"
[ "$(mark)" = "Books of the package test" ] || fail "the removal touched the books"
[ "$(sqlite3 "$books" 'PRAGMA integrity_check')" = ok ] || fail "the books fail the integrity check"
echo "package test passed"
