#!/usr/bin/env bash
# Makes a release of the commit checked out: every file a user downloads, into build/dist/, and nothing else
# there (docs/releasing.md says what each is for). The same commit gives the same bytes from any clone,
# unless the Windows files are signed.
# It refuses, before it builds or writes anything under build/, a tree whose tracked files are changed and a
# version that CHANGELOG.md has no section for.
# Usage: tools/release.sh [CMAKE_OPTION...]   (make release passes the signing options make windows takes)
set -euo pipefail
cd "$(dirname "$0")/.."
refuse() { echo "make release: $*" >&2; exit 1; }

git rev-parse --verify -q HEAD >/dev/null || refuse "not a git clone: a release is made of a commit"
changed=$(git status --porcelain --untracked-files=no)
[[ -z $changed ]] || refuse "tracked files are changed; commit or restore them first:"$'\n'"$changed"
version=$(cmake -P cmake/version_text.cmake)
python3 packaging/changelog.py CHANGELOG.md check "$version" || refuse "no release of $version without its notes"
epoch=$(git log -1 --format=%ct)

bash tools/install-deps.sh build fonts qt suites package windows web
cmake --preset release
cmake --build --preset release
(cd build/release && cpack)
for preset in win64 win32; do
    cmake --preset "$preset" "$@"
    cmake --build --preset "$preset" --target windows_packages
done
cmake --preset web
cmake --build --preset web --target web_page

dist=build/dist
rm -rf "$dist"
mkdir -p "$dist"
cp "build/release/ringcalc_${version}_$(dpkg --print-architecture).deb" "$dist/"
for arch in win64 win32; do
    cp "build/$arch/packaging/windows/ringcalc-$version-$arch.msi" "build/$arch/packaging/windows/ringcalc-$version-$arch.zip" \
        "$dist/"
done
# The web server's folder as it is, its files at the archive's top, each with the commit's time (Info-ZIP
# without its extra fields, which would carry each file's change time).
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
cp build/web/site/* "$site/"
touch -d "@$epoch" "$site"/*
(cd "$site" && find . -type f -printf '%P\n' | LC_ALL=C sort | TZ=UTC zip -q -X -D "$OLDPWD/$dist/ringcalc-$version-web.zip" -@)
# The commit's files as a clone has them; git archive gives each the commit's time and writes that time into
# cmake/commit_time.txt, which a build outside git reads instead of the history.
git archive --format=tar --prefix="ringcalc-$version/" HEAD | gzip -9n >"$dist/ringcalc-$version.tar.gz"
python3 packaging/changelog.py CHANGELOG.md notes "$version" >"$dist/ringcalc-$version-notes.md"
(cd "$dist" && sha256sum -- * >"$site/SHA256SUMS" && mv "$site/SHA256SUMS" .)
echo "The release of ringcalc $version, in $dist:"
(cd "$dist" && ls -l)
