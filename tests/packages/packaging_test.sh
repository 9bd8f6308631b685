#!/usr/bin/env bash
# The icon group, the installed desktop files, the manual page, licence and changelog;
# given the Debian package too, what a distribution asks of it: lintian finds no error and no warning, and
# the packaged binary is hardened (PIE, stack protector, fortified functions, full RELRO, immediate binding).
# Usage: packaging_test.sh SOURCE_DIR BUILD_DIR [PATH/TO/ringcalc_VERSION_ARCH.deb]
set -euo pipefail
source_dir=$1
build_dir=$2
deb=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The version as shown, from the project's: the major number and the minor in two digits (1.0.0.0 is "1.00").
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
IFS=. read -r major minor patch tweak <<<"$project_version"
version=$(printf '%d.%02d' "$major" "$minor")

# Exactly three images: 32x32 in 2 colours, 32x32 in 16, 16x16 in 16.
ico=$source_dir/packaging/icons/ringcalc.ico
expected="--icon --index=1 --width=32 --height=32 --bit-depth=1 --palette-size=2
--icon --index=2 --width=32 --height=32 --bit-depth=4 --palette-size=16
--icon --index=3 --width=16 --height=16 --bit-depth=4 --palette-size=16"
[[ $(icotool -l "$ico") == "$expected" ]] || fail "icon images: $(icotool -l "$ico")"

# The committed pictures are what the script draws.
python3 "$source_dir/packaging/icons/make_icons.py" "$work"
for f in ringcalc.ico ringcalc-16.png ringcalc-32.png ringcalc.svg ringcalc-16.rgba ringcalc-32.rgba; do
    cmp -s "$work/$f" "$source_dir/packaging/icons/$f" || fail "$f differs from what make_icons.py draws"
done

# What cmake --install puts on the desktop validates.
DESTDIR=$work/root cmake --install "$build_dir" --prefix /usr >/dev/null
root=$work/root/usr
[[ -x $root/bin/ringcalc ]] || fail "no bin/ringcalc"
desktop-file-validate "$root/share/applications/org.ringcalc.RingCalc.desktop"
appstreamcli validate --no-net "$root/share/metainfo/org.ringcalc.RingCalc.metainfo.xml" >/dev/null
for size in 16 32; do
    file "$root/share/icons/hicolor/${size}x${size}/apps/org.ringcalc.RingCalc.png" | grep -q "$size x $size" ||
        fail "${size}x${size} icon"
done
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/org.ringcalc.RingCalc.svg" || fail "scalable icon"
grep -q "release version=\"$version\"" "$root/share/metainfo/org.ringcalc.RingCalc.metainfo.xml" || fail "release"
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/org.ringcalc.RingCalc.metainfo.xml" ||
    fail "metainfo licence"

# The manual page reads cleanly, and the licence and changelog stand where Debian looks for them.
page=$root/share/man/man1/ringcalc.1.gz
lexgrog "$page" | grep -q 'ringcalc - area of a flat ring' || fail "manual page NAME section"
warnings=$(zcat "$page" | groff -man -ww -Tutf8 -K utf8 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "groff warns about the manual page: $warnings"
zcat "$page" | grep -q '^\.SH EXIT STATUS' || fail "manual page EXIT STATUS"
zcat "$page" | head -n 1 | grep -q -F "\"ringcalc $version\"" || fail "manual page version"
grep -q '^License: Expat' "$root/share/doc/ringcalc/copyright" || fail "copyright file"
zcat "$root/share/doc/ringcalc/changelog.gz" | head -n 1 | grep -q -F "ringcalc ($version) " ||
    fail "the changelog's last entry is not for $version"
# CHANGELOG.md, AppStream and the Debian changelog agree: the same released versions, newest first, the
# newest the project's own.
released=$(python3 "$source_dir/packaging/changelog.py" "$source_dir/CHANGELOG.md" versions)
[[ $(head -n 1 <<<"$released") == "$version" ]] || fail "CHANGELOG.md's newest release is not $version"
[[ $(grep -o '<release version="[^"]*"' "$root/share/metainfo/org.ringcalc.RingCalc.metainfo.xml" | cut -d'"' -f2) == "$released" ]] ||
    fail "AppStream's releases are not CHANGELOG.md's"
[[ $(zcat "$root/share/doc/ringcalc/changelog.gz" | sed -n 's/^ringcalc (\([^)]*\)) .*/\1/p') == "$released" ]] ||
    fail "the Debian changelog's versions are not CHANGELOG.md's"
echo "PASS: icon group, desktop files, manual page, licence and changelog"
[[ -n $deb ]] || exit 0

lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "lintian found errors or warnings"

dpkg-deb -x "$deb" "$work/package"
# Two lines that hardening-check cannot judge on Debian 12 are left to other checks, as for the system's own
# binaries (/usr/bin/ls fails both): control-flow integrity needs C start files built for it, which Debian 12
# does not ship; and every call that fortification could guard was proven safe by the compiler, so no
# checked variant remains for it to find. That the fortification flag reached every compilation is
# checked below.
hardening-check --nocfprotection --nofortify "$work/package/usr/bin/ringcalc" || fail "hardening-check"
commands=$(grep -c '"command":' "$build_dir/compile_commands.json")
fortified=$(grep '"command":' "$build_dir/compile_commands.json" | grep -c -- '-D_FORTIFY_SOURCE=2')
[[ $commands -gt 0 && $commands == "$fortified" ]] || fail "$fortified of $commands compilations fortified"
readelf -d "$work/package/usr/bin/ringcalc" | grep -q -E 'R(UN)?PATH' && fail "the binary carries a run path"
readelf -S "$work/package/usr/bin/ringcalc" | grep -q -E '\.comment|\.note[[:space:]]' && fail "compiler notes left in"
echo "PASS: the package is lintian clean, its binary hardened"
