#!/usr/bin/env bash
# A new user's road through the Notes window with a document from another
# word processor: LibreOffice writes an RTF with bold, italic, colour and a
# centred line; the real program (empty MALVORIN_HOME, virtual screen, window
# manager) opens it into the viewer, takes it into the editor with Edit,
# types a line, and saves it under a new name through the real dialogs.
# LibreOffice must then read the saved file with the typed line and the
# original formatting.
# Exit 77 (skipped) only when a needed tool is missing.
set -u
prog=$1
. "$(dirname "$0")/../support/desktop.sh"
desktop_need Xvfb openbox xdotool soffice

# LibreOffice's own RTF, made from a small HTML page.
mkdir -p "$work/docs" "$work/lohome"
cat >"$work/docs/letter.html" <<'HTML'
<html><body>
<p><b>Bold start</b> then <i>italic words</i> and <span style="color:#ff0000">red text</span>.</p>
<p align="center">Centered line</p>
</body></html>
HTML
LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$work/lohome" timeout 120 soffice --headless --norestore --infilter="HTML (StarWriter)" \
  --convert-to 'rtf:Rich Text Format' --outdir "$work/docs" "$work/docs/letter.html" >"$work/lo1.log" 2>&1
[ -s "$work/docs/letter.rtf" ] || { cat "$work/lo1.log"; fail "LibreOffice wrote no RTF"; }
rm "$work/docs/letter.html"

desktop_start 1280x1024

desktop_program "$prog"


hub=$(wait_for '^Malvorin$') || fail "hub not shown"
click_at "$hub" 300 172          # the Notes launcher
notes=$(wait_for '^Notes$') || fail "Notes window not shown"
echo "Notes window shown"

click_at "$notes" 92 20          # Open
answer_file_dialog '^Open$' "$work/docs/letter.rtf"
sleep 0.5
xdotool mousemove 0 0
# Edit: the viewer's document into the editor.
click_at "$notes" 416 52
sleep 0.5
# Type a line at the end of the note.
click_at "$notes" 150 300
xdotool key ctrl+End Return
xdotool type --delay 20 "Typed under Xvfb"
sleep 0.3

click_at "$notes" 128 20         # Save
answer_file_dialog '^Save As$' "$work/docs/edited.rtf"
for _ in $(seq 600); do [ -s "$work/docs/edited.rtf" ] && break; sleep 0.1; done
[ -s "$work/docs/edited.rtf" ] || fail "nothing saved"
echo "saved $(wc -c <"$work/docs/edited.rtf") bytes"

# LibreOffice reads it back.
LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$work/lohome" timeout 120 soffice --headless --norestore --convert-to 'html:HTML (StarWriter)' \
  --outdir "$work/out" "$work/docs/edited.rtf" >"$work/lo2.log" 2>&1
html="$work/out/edited.html"
[ -s "$html" ] || { cat "$work/lo2.log"; fail "LibreOffice could not read the saved file"; }
flat=$(tr '\n' ' ' <"$html")
check() { echo "$flat" | grep -Eiq "$1" || { echo "$flat" | head -c 3000; fail "$2"; }; }
check 'Typed under Xvfb' "the typed line is missing"
tags='(<[^>]*>)*'
check "(<b>|font-weight: ?bold[^>]*>)${tags}Bold start" "bold is lost"
check "(<i>|font-style: ?italic[^>]*>)${tags}italic words" "italic is lost"
check "(color=\"?#ff0000\"?|color: ?#ff0000)[^>]*>${tags}red text" "the red colour is lost"
check "(align=\"?center\"?|text-align: ?center)[^>]*>${tags}Centered line" "the centred line is not centred"
# The bold stops where it stopped.
check "Bold start</b>" "bold runs on"
echo "PASS"
