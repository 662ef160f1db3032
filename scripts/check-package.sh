#!/usr/bin/env bash
# Builds the Debian package from build/ (after scripts/setup.sh), installs it with apt-get as a
# user would, runs `tavro-tlx --help`, `tavro-tlx show-rml` on an Access project file (through
# the installed helper program) and an offscreen start of `tavro` from the installed
# files, and removes the package again. Needs root (or sudo) for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

(cd build && cpack -G DEB >/dev/null)
deb=$(ls -t build/tavro_*.deb | head -n 1)
echo "Package: $deb"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6network6 libsqlite3-0 libmdb3; do
    grep -q "\b$needed\b" <<<"$depends" || { echo "the package does not depend on $needed" >&2; exit 1; }
done

remove() { DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq tavro >/dev/null; }
# A package that an interrupted earlier check left installed would hide what this one does.
if dpkg-query -W -f='${Status}' tavro 2>/dev/null | grep -q "install ok installed"; then
    remove
fi
trap remove EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null

home=$(mktemp -d)
trap 'remove; rm -rf "$home"' EXIT

[ "$(command -v tavro-tlx)" = /usr/bin/tavro-tlx ] && [ "$(command -v tavro)" = /usr/bin/tavro ]
/usr/bin/tavro-tlx --help >"$home/help.txt"
grep -q '^Usage: tavro-tlx' "$home/help.txt"
cp tests/golden/rf-ip-maps/expected.tlx "$home/maps.tlx"
# An Access project file, read by the installed helper program.
[ -x /usr/libexec/tavro/tavro-jet-reader ]
/usr/bin/tavro-tlx show-rml tests/data/legacy-rml/gen38.rml >"$home/project.txt"
grep -qx '\[1 0 255\] 12 Mapped RF Channels' "$home/project.txt"
mkdir -m 700 "$home/runtime"
(cd "$home" && env -u TAVRO_APP_DIR HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen TAVRO_QUIT_AFTER_START_UP=1 \
    timeout 120 /usr/bin/tavro "$home/maps.tlx") | tee "$home/started.txt"
grep -qx 'TAVRO started; TLX file "maps.tlx": 2 items' "$home/started.txt"
[ -f "$home/.local/share/TAVRO/tavro.mdb" ]
# The user guide that Help opens.
[ -f /usr/share/tavro/help/index.html ]

# Removed again: nothing the package installed is left.
files=$(dpkg-query -L tavro | while read -r f; do [ -d "$f" ] || echo "$f"; done)
remove
trap 'rm -rf "$home"' EXIT
if dpkg-query -W -f='${Status}' tavro 2>/dev/null | grep -q "install ok installed"; then
    echo "the package is still installed" >&2
    exit 1
fi
for f in $files /usr/share/tavro; do
    [ ! -e "$f" ] || { echo "$f is left after removing the package" >&2; exit 1; }
done
echo "Package installed, started and removed: $deb"
