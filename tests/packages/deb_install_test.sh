#!/usr/bin/env bash
# The Debian package installs with apt-get, its menu entry starts the calculator, and it removes leaving no file
# of it and no trace in dpkg.
# Usage: deb_install_test.sh PATH/TO/ringcalc_VERSION_ARCH.deb   (as root, or with sudo)
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
sudo=()
(( EUID == 0 )) || sudo=(sudo)
installed_before=$(dpkg-query -W -f='${db:Status-Status}' ringcalc 2>/dev/null || true)

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "$deb" >/dev/null
entry=/usr/share/applications/org.ringcalc.RingCalc.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net /usr/share/metainfo/org.ringcalc.RingCalc.metainfo.xml >/dev/null
command=$(sed -n 's/^Exec=//p' "$entry")
program=$(command -v "$command")
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$here/../real/real_window_test.sh" "$program" "$window_class"

if [[ $installed_before == installed ]]; then
    echo "PASS: the package installs, its menu entry starts the calculator (left installed, as it was before)"
    exit 0
fi
# Removed, nothing of it is left: no file it installed, and dpkg no longer knows it.
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -q ringcalc >/dev/null
left=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$' | while read -r file; do
    [[ ! -e $file ]] || echo "$file"
done)
[[ -z $left ]] || { echo "FAIL: left after removal: $left"; exit 1; }
status=$(dpkg-query -W -f='${db:Status-Status}' ringcalc 2>/dev/null || true)
[[ -z $status || $status == not-installed ]] || { echo "FAIL: dpkg still has ringcalc as $status"; exit 1; }
echo "PASS: the package installs, its menu entry starts the calculator, and removes leaving nothing"
