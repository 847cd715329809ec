#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a temporary root and checks that every file is
# where it belongs, that the package depends on Qt and its translations, that its version, file
# name and changelog name the release it is built on, and that lintian finds nothing wrong with
# it; that it links nowhere but to the home page the build was given (none when it was given
# none) and names the contact it was given. Then starts the program the way its desktop entry
# does, on a virtual display: its window must appear with the class the entry names, and a click
# on "Изход" must end the program cleanly.
#   debian_package_test.sh BUILD_DIRECTORY APPLICATION_ID [HOMEPAGE [CONTACT]]
set -euo pipefail
build=$1
id=$2
homepage=${3-}
contact=${4-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(find "$work/package" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || { echo "no package was built"; exit 1; }
root=$work/root
dpkg-deb -x "$deb" "$root"

status=0
for file in usr/bin/merabor \
            usr/share/doc/merabor/copyright \
            usr/share/doc/merabor/changelog.gz \
            usr/share/man/man1/merabor.1.gz \
            "usr/share/applications/$id.desktop" \
            "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/32x32/apps/$id.png" \
            "usr/share/icons/hicolor/64x64/apps/$id.png" \
            "usr/share/icons/hicolor/128x128/apps/$id.png" \
            "usr/share/icons/hicolor/256x256/apps/$id.png"; do
    [ -f "$root/$file" ] || { echo "missing from the package: $file"; status=1; }
done
[ -x "$root/usr/bin/merabor" ] || { echo "the program is not executable"; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n; do
    grep -q "$library" <<<"$depends" || { echo "no dependency on $library: $depends"; status=1; }
done
desktop-file-validate "$root/usr/share/applications/$id.desktop" || status=1
# The package is for the Debian release it is built on, and says so in its version, its file
# name and the top of its changelog: 1.0.0.65+deb12u1, for Debian 12 (bookworm).
. /etc/os-release
program_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
version=$(dpkg-deb -f "$deb" Version)
if [ "$ID" = debian ] && [[ ${VERSION_ID:-} =~ ^[0-9]+$ ]]; then
    expected=$program_version+deb${VERSION_ID}u1
    distribution=$VERSION_CODENAME
else
    expected=$program_version
    distribution=unstable
fi
[ "$version" = "$expected" ] || { echo "version $version, not $expected"; status=1; }
name=merabor_${expected}_$(dpkg-deb -f "$deb" Architecture).deb
[ "$(basename "$deb")" = "$name" ] || { echo "file name $(basename "$deb"), not $name"; status=1; }
zcat "$root/usr/share/doc/merabor/changelog.gz" >"$work/changelog"
for field in Version:"$version" Distribution:"$distribution"; do
    said=$(dpkg-parsechangelog -l "$work/changelog" -S "${field%%:*}")
    [ "$said" = "${field#*:}" ] || { echo "the changelog's latest ${field%%:*} is $said"; status=1; }
done

# No link or address that leads nowhere: no placeholder in any field or document.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
documents=$(dpkg-deb -f "$deb"; zcat "$root/usr/share/doc/merabor/changelog.gz"
            cat "$root/usr/share/doc/merabor/copyright" "$metainfo")
if grep -iE 'example\.(org|com|net)|@localhost' <<<"$documents"; then
    echo "a placeholder address in the package"; status=1
fi
links=$({ dpkg-deb -f "$deb" Homepage; grep -oE 'https?://[^<"]*' "$metainfo" || true; } |
        sed '/^$/d')
if [ -z "$homepage" ]; then
    [ -z "$links" ] || { echo "links with no home page given: $links"; status=1; }
else
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" ||
        { echo "the metainfo does not name the home page $homepage"; status=1; }
    [ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] ||
        { echo "the package's Homepage is not $homepage"; status=1; }
    while read -r link; do
        case "$link" in
            "$homepage"*) ;;
            *) echo "a link elsewhere than the home page: $link"; status=1 ;;
        esac
    done <<<"$links"
fi
if [ -n "$contact" ]; then
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "$contact" ] ||
        { echo "the maintainer is not $contact"; status=1; }
    grep -qxF "Upstream-Contact: $contact" "$root/usr/share/doc/merabor/copyright" ||
        { echo "the copyright names no Upstream-Contact $contact"; status=1; }
fi
# Debian's rules, as lintian knows them: no error and no warning.
lintian --fail-on error,warning "$deb" || status=1
[ "$status" -eq 0 ] || exit "$status"

entry=$root/usr/share/applications/$id.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

# On the virtual display: start from the entry's command, find its window, click "Изход".
export PATH="$root/usr/bin:$PATH" command window_class
export program_window_functions=$(dirname "$0")/program_window.sh
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c '
    set -u
    . "$program_window_functions"
    start_program_window 20 $command || exit 1
    class=$(xprop -id "$window" WM_CLASS)
    case "$class" in
        *"\"$window_class\""*) ;;
        *) echo "window class $class does not match StartupWMClass=$window_class"; kill "$program"; exit 1 ;;
    esac
    # With no window manager the window has no frame: it is the client area, 451 wide, with
    # the menu bar above.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" -ne 451 ] || [ "$HEIGHT" -le 225 ]; then
        echo "the window is $WIDTH x $HEIGHT, not 451 wide with a menu bar above 225"
        kill "$program"; exit 1
    fi
    end_program_through_button
'
