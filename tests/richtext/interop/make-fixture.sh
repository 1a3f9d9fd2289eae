#!/bin/sh
# Regenerates the LibreOffice fixtures with LibreOffice (package
# libreoffice-writer-nogui), in a private profile:
#   libreoffice-features.rtf     from features.html (HTML import)
#   libreoffice-notes-lists.rtf  from notes-lists.fodt (flat OpenDocument text:
#     footnotes, an endnote, a two-column section, a page break, superscript,
#     subscript, highlighting, paragraph spacing, nested and numbered lists)
#   libreoffice-page-header.rtf  from page-header.fodt (an A5 landscape page
#     with its own margins, a header and a footer)
#   libreoffice-tables.rtf       from tables.fodt (a table of unequal column
#     widths with a cell merged across two columns and one down two rows)
#   libreoffice-shapes.rtf       from shapes.fodt (an inline and a floating picture)
#   libreoffice-hyperlink.rtf    from hyperlink.html (HTML import: a link)
#   libreoffice-hidden-rtl.rtf   from hidden-rtl.fodt (hidden text, a right-to-left paragraph)
#   libreoffice-list-numbers.rtf from list-numbers.fodt (lists that start at 5
#     and at "c", a list going on over a plain paragraph, two lists in a row,
#     a disc at the second level, wide hanging indents)
#   libreoffice-sections.rtf     from sections.fodt (a two-column section that
#     runs on, a section that starts a new page, a page break)
#   libreoffice-paste.html       from paste-spacing.fodt (HTML export with the
#     pictures inside, as LibreOffice puts a copy on the clipboard: paragraphs
#     6 pt above and 3 pt below, a picture)
#   libreoffice-list-labels.rtf  from list-labels.fodt (lists labelled "c)",
#     "(II)", "1)", a list started again at five, one with no left indent,
#     two plain numbered lists apart)
#   libreoffice-section-pages.rtf from section-pages.fodt (sections on a
#     letter, a landscape and a narrow page, each with its own margins)
#   libreoffice-bookmarks.rtf    from bookmarks.html (HTML import: named
#     places and links to them)
#   libreoffice-table-pictures.rtf from table-pictures.fodt (a table with a
#     picture in a cell, and a picture below it)
#   libreoffice-docx.rtf         from word-processor.docx, which make-docx.py
#     writes (lists with their own labels, a landscape section, bookmarks)
#   libreoffice-table-borders.rtf from table-borders.fodt (an indented table:
#     a row framed, a row without borders, a double bottom border)
#   libreoffice-docx-table.rtf   from word-table.docx, which make-docx.py
#     writes with --table (a table in Word's form: grid, widths, borders)
#   libreoffice-nested-tables.rtf from nested-tables.fodt (a table in a cell
#     of another, between two paragraphs of that cell)
# word-style-lists.rtf, word-style-pages-bookmarks.rtf and word-style-tables.rtf
# are written by hand in the form Word writes (list tables with their
# overrides, the older paragraph numbering, sections with their own pages,
# bookmarks; tables nested three deep, each row defined after its cells,
# borders named side by side, shading).
# browser-paste.html is written by hand in the form a web browser puts a
# copied part of a page on the clipboard (spacing in points and centimetres,
# a picture sized by its style).
set -e
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A home of its own too: LibreOffice writes settings and caches there.
office() {
  LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_CACHE_HOME="$tmp/home/.cache" \
    XDG_DATA_HOME="$tmp/home/.local/share" XDG_STATE_HOME="$tmp/home/.local/state" \
    timeout 300 soffice -env:UserInstallation=file://"$tmp"/profile --headless --norestore "$@"
}
office --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" "$here/features.html"
cp "$tmp/features.rtf" "$here/libreoffice-features.rtf"
office --convert-to rtf --outdir "$tmp" "$here/notes-lists.fodt"
cp "$tmp/notes-lists.rtf" "$here/libreoffice-notes-lists.rtf"
office --convert-to rtf --outdir "$tmp" "$here/page-header.fodt"
cp "$tmp/page-header.rtf" "$here/libreoffice-page-header.rtf"
office --convert-to rtf --outdir "$tmp" "$here/tables.fodt"
cp "$tmp/tables.rtf" "$here/libreoffice-tables.rtf"
office --convert-to rtf --outdir "$tmp" "$here/shapes.fodt"
cp "$tmp/shapes.rtf" "$here/libreoffice-shapes.rtf"
office --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" "$here/hyperlink.html"
cp "$tmp/hyperlink.rtf" "$here/libreoffice-hyperlink.rtf"
office --convert-to rtf --outdir "$tmp" "$here/hidden-rtl.fodt"
cp "$tmp/hidden-rtl.rtf" "$here/libreoffice-hidden-rtl.rtf"
office --convert-to rtf --outdir "$tmp" "$here/list-numbers.fodt"
cp "$tmp/list-numbers.rtf" "$here/libreoffice-list-numbers.rtf"
office --convert-to rtf --outdir "$tmp" "$here/sections.fodt"
cp "$tmp/sections.rtf" "$here/libreoffice-sections.rtf"
office --convert-to 'html:HTML (StarWriter):EmbedImages' --outdir "$tmp" "$here/paste-spacing.fodt"
cp "$tmp/paste-spacing.html" "$here/libreoffice-paste.html"
office --convert-to rtf --outdir "$tmp" "$here/list-labels.fodt"
cp "$tmp/list-labels.rtf" "$here/libreoffice-list-labels.rtf"
office --convert-to rtf --outdir "$tmp" "$here/section-pages.fodt"
cp "$tmp/section-pages.rtf" "$here/libreoffice-section-pages.rtf"
office --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" "$here/bookmarks.html"
cp "$tmp/bookmarks.rtf" "$here/libreoffice-bookmarks.rtf"
office --convert-to rtf --outdir "$tmp" "$here/table-pictures.fodt"
cp "$tmp/table-pictures.rtf" "$here/libreoffice-table-pictures.rtf"
python3 "$here/make-docx.py" "$tmp/word-processor.docx"
cmp -s "$tmp/word-processor.docx" "$here/word-processor.docx" || cp "$tmp/word-processor.docx" "$here/word-processor.docx"
office --convert-to rtf --outdir "$tmp" "$here/word-processor.docx"
cp "$tmp/word-processor.rtf" "$here/libreoffice-docx.rtf"
office --convert-to rtf --outdir "$tmp" "$here/table-borders.fodt"
cp "$tmp/table-borders.rtf" "$here/libreoffice-table-borders.rtf"
python3 "$here/make-docx.py" "$tmp/word-table.docx" --table
cmp -s "$tmp/word-table.docx" "$here/word-table.docx" || cp "$tmp/word-table.docx" "$here/word-table.docx"
office --convert-to rtf --outdir "$tmp" "$here/word-table.docx"
cp "$tmp/word-table.rtf" "$here/libreoffice-docx-table.rtf"
office --convert-to rtf --outdir "$tmp" "$here/nested-tables.fodt"
cp "$tmp/nested-tables.rtf" "$here/libreoffice-nested-tables.rtf"
