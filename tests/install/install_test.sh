#!/usr/bin/env bash
# Installs the build into a temporary prefix (DESTDIR) and uses the installed files as a user of
# an installed TAVRO would, from outside the build folder: the desktop entry, AppStream
# metadata and MIME type pass their validators, tavro-tlx lists a TLX file, its completion
# offers what its --help names, and tavro starts offscreen with its own HOME over an install
# folder it cannot write, writes only under that HOME and opens the TLX file it is given.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

root=$tmp/root
prefix=$root/usr
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

echo "-- what is installed"
expected="bin/tavro
bin/tavro-tlx
libexec/tavro/tavro-jet-reader
share/applications/org.example.tavro.desktop
share/bash-completion/completions/tavro-tlx
share/icons/hicolor/scalable/apps/tavro.svg
share/man/man1/tavro-tlx.1.gz
share/man/man1/tavro.1.gz
share/metainfo/org.example.tavro.metainfo.xml
share/mime/packages/tavro.xml
share/tavro/TLX.mdb
share/tavro/defaults.mdb
share/tavro/empty.mdb
share/tavro/help/guide-1-channel-map.png
share/tavro/help/guide-2-map-editor.png
share/tavro/help/guide-3-template.png
share/tavro/help/guide-4-installer-menu.png
share/tavro/help/guide-5-list.png
share/tavro/help/guide-6-saved.png
share/tavro/help/guide-7-compare.png
share/tavro/help/index.html
share/tavro/report.mdb"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"

echo "-- desktop entry, metainfo, icon, MIME type, manual pages"
desktop=$prefix/share/applications/org.example.tavro.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.tavro.metainfo.xml"
grep -qx 'Exec=tavro %f' "$desktop" || fail "the desktop entry does not hand tavro the file"
# The window class (the application name) names the entry on X11; on Wayland the entry's own
# name does (the program's desktop file name is org.example.tavro).
grep -qx 'StartupWMClass=TAVRO' "$desktop" || fail "the desktop entry does not name the windows' class"
# Every picture the user guide shows is installed with it.
for picture in $(grep -o 'src="[^"]*"' "$prefix/share/tavro/help/index.html" | sed 's/^src="//; s/"$//'); do
    [ -f "$prefix/share/tavro/help/$picture" ] || fail "the user guide's picture $picture is not installed"
done
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon.svg"
mime=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$desktop")
cp -r "$prefix/share/mime" "$tmp/mime"
update-mime-database "$tmp/mime" 2>/dev/null || fail "update-mime-database rejects the MIME type"
grep -q "^[0-9]*:$mime:\*\.tlx$" "$tmp/mime/globs2" || fail "*.tlx is not $mime"
grep -aq "$mime" "$tmp/mime/magic" || fail "no magic for $mime"
grep -aq 'TLX' "$tmp/mime/magic" || fail "the magic of $mime lacks \"TLX\""
for page in tavro tavro-tlx; do
    warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
done

# Everything below runs outside the build folder, with no setting that points at it.
unset TAVRO_APP_DIR
work=$tmp/work
home=$tmp/home
out=$tmp/out
mkdir -p "$work" "$home" "$out"
cd "$work"
cp "$source/tests/golden/profile-bonus-wifi/expected.tlx" lodge.tlx

echo "-- tavro-tlx"
"$prefix/bin/tavro-tlx" list lodge.tlx >"$out/listed.txt"
diff "$source/tests/golden/profile-bonus-wifi/list.txt" "$out/listed.txt" || fail "tavro-tlx list differs"
# show and diff read the installed empty database besides the reference one.
"$prefix/bin/tavro-tlx" show lodge.tlx >"$out/shown.txt" || fail "tavro-tlx show fails installed"
grep -q '^  #7 Start Volume: ' "$out/shown.txt" || fail "tavro-tlx show gives no menu items installed"
"$prefix/bin/tavro-tlx" diff lodge.tlx lodge.tlx || fail "tavro-tlx diff of a file with itself is not 0"
# An Access project file goes through the installed helper program.
"$prefix/bin/tavro-tlx" show-rml "$source/tests/data/legacy-rml/gen38.rml" >"$out/project.txt" ||
    fail "tavro-tlx show-rml fails installed"
grep -q '^\[1 0 255\] 12 Mapped RF Channels$' "$out/project.txt" || fail "tavro-tlx show-rml shows no RF map installed"

echo "-- bash completion"
help=$("$prefix/bin/tavro-tlx" --help)
commands=$(sed -n '/^Commands:/,/^$/p' <<<"$help" | awk '/^  [a-z]/ {print $1}' | xargs)
options=$(sed -n '/^Options:/,/^$/p' <<<"$help" | awk '/^  --/ {print $1}' | xargs)
completions() {
    # The words of a command line, the last one being completed.
    (
        set +eu
        source "$prefix/share/bash-completion/completions/tavro-tlx"
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMPREPLY=()
        _tavro_tlx
        echo "${COMPREPLY[*]}"
    )
}
[ -n "$commands" ] && [ -n "$options" ] || fail "cannot read the commands and options of --help"
[ "$(completions tavro-tlx '')" = "$commands" ] || fail "completion offers '$(completions tavro-tlx '')', --help names '$commands'"
[ "$(completions tavro-tlx --app-dir /tmp '')" = "$commands" ] || fail "no commands after --app-dir DIR"
[ "$(completions tavro-tlx -)" = "$options" ] || fail "completion offers '$(completions tavro-tlx -)', --help names '$options'"
[ "$(completions tavro-tlx list lo)" = "lodge.tlx" ] || fail "list does not complete a TLX file"
[ -z "$(completions tavro-tlx dump lodge.tlx '')" ] || fail "dump takes one file"

echo "-- tavro, installed, with its own HOME"
chmod -R a-w "$root"
mkdir -m 700 "$home/runtime"
before=$(find "$tmp" -path "$home" -prune -o -path "$out" -prune -o -printf '%p %s %T@ %m\n' | LC_ALL=C sort)
run_tavro() {
    env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
        TAVRO_QUIT_AFTER_START_UP=1 timeout 120 "$prefix/bin/tavro" "$@"
}
for start in first second; do
    run_tavro "$work/lodge.tlx" >"$out/started.txt" 2>"$out/stderr.txt" || {
        cat "$out/stderr.txt" >&2
        fail "the $start start failed"
    }
    items=$(wc -l <"$source/tests/golden/profile-bonus-wifi/list.txt")
    grep -qx "TAVRO started; TLX file \"lodge.tlx\": $items items" "$out/started.txt" ||
        fail "the $start start shows: $(cat "$out/started.txt")"
done
after=$(find "$tmp" -path "$home" -prune -o -path "$out" -prune -o -printf '%p %s %T@ %m\n' | LC_ALL=C sort)
[ "$before" = "$after" ] || fail "written outside HOME:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
mine=$home/.local/share/TAVRO
for f in tavro.mdb TLX.mdb report.mdb; do
    [ -f "$mine/$f" ] || fail "no $f in $mine"
done
[ ! -e "$mine/tavro.lock" ] || fail "the lock outlived the run"
[ "$(stat -c %a "$mine")" = 700 ] || fail "$mine can be read by others"
echo "install test passed"
