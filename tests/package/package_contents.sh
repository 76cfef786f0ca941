#!/usr/bin/env bash
# Builds the Debian package of a built tree with cpack into a temporary folder and checks it as
# dpkg sees it: its control fields, the files it installs with their modes, the menu entry, the
# MIME type, the manual pages, the copyright file, and the unpacked korvent-cli writing RTF and PDF
# reports with the pictures and the PDF module it finds from /usr/bin.
# Usage: package_contents.sh BUILD_FOLDER VERSION
set -euo pipefail

build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
deb=$work/out/korvent_${version}_amd64.deb
[[ -f $deb ]] || {
    echo "FAIL: cpack did not write korvent_${version}_amd64.deb" >&2
    ls "$work/out" >&2
    exit 1
}

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == korvent ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == amd64 ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == science ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
# The description names every kind of file the programs write, not only text and RTF.
description=$(field Description)
for output in texto RTF PDF XLSX CSV PNG imprimen "ficheros de diseño" lotes korvent-cli; do
    [[ $description == *"$output"* ]] || fail "the Description does not mention $output"
done
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 zlib1g fonts-dejavu-core; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
        fail "Depends lacks $library: $depends"
done

# No maintainer scripts: dpkg keeps a package with a postrm listed after apt-get remove.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort >"$work/control"
diff <(printf '%s\n' control md5sums) "$work/control" ||
    fail "the package's control members differ from control and md5sums (> packaged)"

# The files, as dpkg-deb lists them: every one a regular file under /usr, owned by root, the
# programs executable and the rest read-only data.
expected=(
    usr/bin/korvent
    usr/bin/korvent-cli
    usr/lib/korvent/korvent-pdf.so
    usr/share/applications/korvent.desktop
    usr/share/mime/packages/korvent.xml
    usr/share/man/man1/korvent.1.gz
    usr/share/doc/korvent/copyright
)
for side in 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${side}x${side}/apps/korvent.png")
done
# The manual page comes with the build's target korvent-cli-man.
manPage=$build/cli/korvent-cli.1
if [[ -f $manPage ]]; then
    expected+=(usr/share/man/man1/korvent-cli.1.gz)
fi
for picture in "$build"/pictures/*; do
    expected+=("usr/share/korvent/pictures/$(basename "$picture")")
done
# The browser edition's site, when the build was given one (./package.sh gives it).
site=$(sed -n 's/^KORVENT_WEB_SITE:PATH=//p' "$build/CMakeCache.txt")
if [[ -n $site ]]; then
    while read -r file; do
        expected+=("usr/share/korvent/web/$file")
    done < <(cd "$site" && find . -type f | sed 's|^\./||')
fi
dpkg-deb -c "$deb" >"$work/contents"
diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents" | sort) ||
    fail "the package's files differ from the expected ones (< expected, > packaged)"
while read -r mode owner _ _ _ path; do
    [[ $owner == root/root ]] || fail "$path is owned by $owner"
    case $mode:$path in
    d*:* | -rwxr-xr-x:./usr/bin/* | -rw-r--r--:./usr/lib/korvent/* | -rw-r--r--:./usr/share/*) ;;
    *) fail "$path has mode $mode" ;;
    esac
done <"$work/contents"

dpkg-deb -x "$deb" "$work/root"
root=$work/root

# The menu entry: valid, starting the packaged program, with the packaged icon and MIME type.
entry=$root/usr/share/applications/korvent.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects korvent.desktop"
entryKey() { sed -n "s/^$1=//p" "$entry"; }
[[ $(entryKey Exec) == "korvent %f" ]] || fail "Exec: $(entryKey Exec)"
[[ $(entryKey Icon) == korvent ]] || fail "Icon: $(entryKey Icon)"
[[ $(entryKey Categories) == "Science;Engineering;" ]] || fail "Categories: $(entryKey Categories)"
[[ $(entryKey MimeType) == "application/x-korvent;" ]] || fail "MimeType: $(entryKey MimeType)"

# The manual pages: the build's pages, compressed as Debian's are.
desktopMan=$root/usr/share/man/man1/korvent.1.gz
gzip -t "$desktopMan" || fail "korvent.1.gz is no gzip file"
cmp -s <(gzip -dc "$desktopMan") "$build/app/korvent.1" ||
    fail "korvent.1.gz does not hold the build's manual page"
if [[ -f $manPage ]]; then
    man=$root/usr/share/man/man1/korvent-cli.1.gz
    gzip -t "$man" || fail "korvent-cli.1.gz is no gzip file"
    cmp -s <(gzip -dc "$man") "$manPage" ||
        fail "korvent-cli.1.gz does not hold the build's manual page"
fi

# The copyright file as Debian's own reader of the machine-readable format reads it: every file
# the program's own, all rights reserved.
/usr/bin/python3 - "$root/usr/share/doc/korvent/copyright" <<'PYTHON' || fail "the copyright file"
import sys
from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
if copyright.header.format != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
    sys.exit(f"Format: {copyright.header.format}")
if copyright.header.upstream_name != "VALDORA KORVENT":
    sys.exit(f"Upstream-Name: {copyright.header.upstream_name}")
paragraph = copyright.find_files_paragraph("usr/bin/korvent")
if paragraph is None or paragraph.files != ("*",):
    sys.exit("no paragraph for every file")
if paragraph.copyright != "2026 VALDORA KORVENT":
    sys.exit(f"Copyright: {paragraph.copyright}")
licence = paragraph.license
text = licence.text or next(
    p.license.text for p in copyright.all_license_paragraphs() if p.license.synopsis == licence.synopsis)
if "Todos los derechos reservados." not in text:
    sys.exit(f"License {licence.synopsis}: {text}")
PYTHON

# The MIME type as the desktop's database reads it: *.korvent files are application/x-korvent.
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/korvent.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 ||
    fail "update-mime-database rejects korvent.xml: $(cat "$work/mime.log")"
grep -qx '50:application/x-korvent:\*\.korvent' "$work/mime/globs2" ||
    fail "the MIME database does not map *.korvent to application/x-korvent"

# The unpacked korvent-cli finds its pictures at ../share/korvent/pictures: the single-case
# report of a three-span R60 slab embeds its seven pictures and names none as left out.
(
    unset KORVENT_PICTURES
    "$root/usr/bin/korvent-cli" caso --chapa 0.8 --fyap 280 --fck 25 --tramos 3 --canto 120 \
        --luz 3 --fuego 60 --edificio AB --fyk 400 --informe "$work/informe.rtf" \
        >/dev/null 2>"$work/cli.err"
) || fail "korvent-cli caso --informe failed: $(cat "$work/cli.err")"
[[ ! -s $work/cli.err ]] || fail "korvent-cli: $(cat "$work/cli.err")"
pictures=$(grep -o '\\pngblip' "$work/informe.rtf" | wc -l)
[[ $pictures == 7 ]] || fail "the report embeds $pictures pictures, not 7"

# ... and its PDF module at ../lib/korvent/: the PDF of the same report embeds the same pictures.
(
    unset KORVENT_PICTURES
    "$root/usr/bin/korvent-cli" caso --chapa 0.8 --fyap 280 --fck 25 --tramos 3 --canto 120 \
        --luz 3 --fuego 60 --edificio AB --fyk 400 --informe "$work/informe.pdf" \
        >/dev/null 2>"$work/cli.err"
) || fail "korvent-cli caso --informe informe.pdf failed: $(cat "$work/cli.err")"
[[ ! -s $work/cli.err ]] || fail "korvent-cli: $(cat "$work/cli.err")"
pictures=$(pdfimages -list "$work/informe.pdf" | tail -n +3 | wc -l)
[[ $pictures == 7 ]] || fail "the PDF report embeds $pictures pictures, not 7"

if ((failures)); then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "korvent_${version}_amd64.deb: fields, files, menu entry, MIME type and pictures as expected"
