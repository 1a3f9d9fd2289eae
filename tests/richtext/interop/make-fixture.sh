#!/bin/sh
# Regenerates the LibreOffice fixtures with LibreOffice (package
# libreoffice-writer-nogui), in a private profile:
#   libreoffice-features.rtf     from features.html (HTML import)
#   libreoffice-notes-lists.rtf  from notes-lists.fodt (flat OpenDocument text:
#     footnotes, an endnote, a two-column section, a page break, superscript,
#     subscript, highlighting, paragraph spacing, nested and numbered lists)
#   libreoffice-list-numbers.rtf from list-numbers.fodt (lists that start at 5
#     and at "c", a list going on over a plain paragraph, two lists in a row,
#     a disc at the second level, wide hanging indents)
set -e
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
office() {
  LC_ALL=C.UTF-8 LANG=C.UTF-8 timeout 300 soffice -env:UserInstallation=file://"$tmp"/profile --headless --norestore "$@"
}
office --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" "$here/features.html"
cp "$tmp/features.rtf" "$here/libreoffice-features.rtf"
office --convert-to rtf --outdir "$tmp" "$here/notes-lists.fodt"
cp "$tmp/notes-lists.rtf" "$here/libreoffice-notes-lists.rtf"
office --convert-to rtf --outdir "$tmp" "$here/list-numbers.fodt"
cp "$tmp/list-numbers.rtf" "$here/libreoffice-list-numbers.rtf"
