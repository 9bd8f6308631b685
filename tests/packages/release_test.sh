#!/usr/bin/env bash
# make release as a maintainer meets it, each case in clones of the committed tree:
# - refused, with nothing made under build/: a changed tracked file; a version without its CHANGELOG.md section;
# - two clones, in folders of different names and depths, released one after the other, make the same
#   build/dist/ to the byte (and the same stand-alone page), with exactly the files users download, each
#   verified by SHA256SUMS;
# - the source archive is the commit's files with the commit's time, and outside git builds the same package;
# - the version raised in its one place, with its CHANGELOG.md section: every file's name, the .deb, both
#   MSIs, both .exe's version records, AppStream and the Debian changelog follow.
# Usage: release_test.sh [SOURCE_DIR]
set -euo pipefail
source_dir=$(realpath "${1:-$(dirname "$0")/../..}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
release() { (cd "$1" && make release >"$work/release.log" 2>&1); }
version_of() { (cd "$1" && cmake -P cmake/version_text.cmake); }
listing() { (cd "$1" && LC_ALL=C ls); }
commit() { git -C "$1" -c user.name=test -c user.email=test@example.org commit -q -am "$2"; }
expected_files() { # VERSION: what users download, as ls lists it
    printf '%s\n' SHA256SUMS "ringcalc-$1-notes.md" "ringcalc-$1-web.zip" "ringcalc-$1-win32.msi" "ringcalc-$1-win32.zip" \
        "ringcalc-$1-win64.msi" "ringcalc-$1-win64.zip" "ringcalc-$1.tar.gz" "ringcalc_$1_amd64.deb"
}
raise_version() { # FOLDER: the project's minor version one higher, in its one place
    local version major minor rest
    version=$(sed -n -E 's/^project\(ringcalc VERSION ([0-9.]+) .*/\1/p' "$1/CMakeLists.txt")
    IFS=. read -r major minor rest <<<"$version"
    sed -i "s/^project(ringcalc VERSION $version /project(ringcalc VERSION $major.$((minor + 1)).$rest /" "$1/CMakeLists.txt"
}

# --- Refused before anything is made ---
refused=$work/refused
git clone -q "$source_dir" "$refused"
echo >>"$refused/README.md"
release "$refused" && fail "released with a changed tracked file"
grep -q 'README.md' "$work/release.log" || fail "the refusal names no changed file: $(cat "$work/release.log")"
git -C "$refused" checkout -q README.md
raise_version "$refused"
commit "$refused" "A version without its notes"
release "$refused" && fail "released a version that CHANGELOG.md has no section for"
grep -qF "version $(version_of "$refused")" "$work/release.log" || fail "the refusal names no version: $(cat "$work/release.log")"
[[ ! -e $refused/build ]] || fail "a refused release made build/"

# --- The same bytes from two clones ---
first=$work/a
second=$work/second/clone/with/a/longer/path
git clone -q "$source_dir" "$first"
release "$first" || { cat "$work/release.log"; exit 1; }
sleep 2
git clone -q "$source_dir" "$second"
release "$second" || { cat "$work/release.log"; exit 1; }
version=$(version_of "$first")
[[ $(listing "$first/build/dist") == "$(expected_files "$version")" ]] || fail "build/dist holds: $(listing "$first/build/dist")"
(cd "$first/build/dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not verify"
for file in $(listing "$first/build/dist") ../web/ringcalc.html; do
    cmp -s "$first/build/dist/$file" "$second/build/dist/$file" || fail "the two clones' $file differ"
done
echo "ok: two clones released the same $version to the byte"

# --- The source archive ---
epoch=$(git -C "$first" log -1 --format=%ct)
tar -xzf "$first/build/dist/ringcalc-$version.tar.gz" -C "$work"
archived=$work/ringcalc-$version
[[ $(cd "$archived" && find . -type f -printf '%P\n' | LC_ALL=C sort) == "$(git -C "$first" ls-files | LC_ALL=C sort)" ]] ||
    fail "the source archive's files are not the clone's"
[[ $(find "$archived" -printf '%T@\n' | sort -u) == "$epoch.0000000000" ]] || fail "a time in the source archive not the commit's"
(cd "$archived" && make package >"$work/archived.log" 2>&1) || { cat "$work/archived.log"; fail "the source archive does not build"; }
cmp -s "$archived"/build/release/ringcalc_*.deb "$first/build/dist/ringcalc_${version}_amd64.deb" ||
    fail "the source archive, outside git, builds another package"
echo "ok: the source archive is the commit's, and builds the same package"

# --- A version moves with one change and its notes ---
raise_version "$first"
new=$(version_of "$first")
awk -v heading="## [$new] - $(date -u -d "@$epoch" +%F)" '!done && /^## \[[0-9]/ { print heading "\n\n- A release of the test.\n"; done = 1 } 1' \
    "$first/CHANGELOG.md" >"$work/changelog" && cp "$work/changelog" "$first/CHANGELOG.md"
commit "$first" "Version $new"
release "$first" || { cat "$work/release.log"; exit 1; }
dist=$first/build/dist
[[ $(listing "$dist") == "$(expected_files "$new")" ]] || fail "after the raise, build/dist holds: $(listing "$dist")"
deb=$dist/ringcalc_${new}_amd64.deb
[[ $(dpkg-deb -f "$deb" Version) == "$new" ]] || fail "the .deb's version: $(dpkg-deb -f "$deb" Version)"
dpkg-deb -x "$deb" "$work/deb"
grep -m1 '<release ' "$work/deb/usr/share/metainfo/org.ringcalc.RingCalc.metainfo.xml" | grep -qF "version=\"$new\"" ||
    fail "AppStream's newest release is not $new"
zcat "$work/deb/usr/share/doc/ringcalc/changelog.gz" | head -n 1 | grep -qF "ringcalc ($new) " ||
    fail "the Debian changelog's newest entry is not $new"
for arch in win64 win32; do
    property=$(msiinfo export "$dist/ringcalc-$new-$arch.msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
    [[ $property == "$new" ]] || fail "the $arch MSI's ProductVersion: $property"
    unzip -q -o "$dist/ringcalc-$new-$arch.zip" ringcalc.exe -d "$work/$arch"
    # The record's string: the first text after its key.
    record=$(wrestool -x --raw --type=16 "$work/$arch/ringcalc.exe" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
        awk -v key=ProductVersion 'found && $0 != "" { print; exit } substr($0, length($0) - length(key) + 1) == key { found = 1 }')
    [[ $record == "$new" ]] || fail "the $arch .exe's version record: $record"
done
head -n 1 "$dist/ringcalc-$new-notes.md" | grep -qF "$new" || fail "the notes are not those of $new"
echo "ok: the files, packages, version records, AppStream and Debian changelog of $new"

((failures == 0)) || exit 1
echo "PASS: make release refuses, is the same from two clones, and follows the version"
