#!/bin/sh
# Regenerates libreoffice-features.rtf from features.html with LibreOffice
# (package libreoffice-writer-nogui), in a private profile.
set -e
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
timeout 180 soffice -env:UserInstallation=file://"$tmp"/profile --headless \
  --infilter="HTML (StarWriter)" --convert-to rtf --outdir "$tmp" "$here/features.html"
cp "$tmp/features.rtf" "$here/libreoffice-features.rtf"
