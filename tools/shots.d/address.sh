#!/usr/bin/env bash
# Pictures of the Address window taken from the real program on a virtual
# screen: an entry on show, and the toolbar's hover look. Args: <build dir>
# <out dir>.
set -euo pipefail
source "$(dirname "$0")/../shots-lib.sh"
field() { printf '"%s"\r\n' "$1"; }
{
  field "Ann"; field "Lee"; field "Friends"; printf '"12 High Street\r\nSpringfield 4021"\r\n'
  field "Town"; field "Pin"; field "District"; field "State"; field "Country"
  field "+1 555 0100"; field "+1 555 0101"; field "ann.lee@example.org"; field "http://www.example.org"
  printf '"Birthday: 4 May\r\nLikes jazz and long walks."\r\n'; field ""
  field "Bob"; field "Kay"; field "Co-Workers"; field ""; field ""; field ""; field ""; field ""; field ""
  field ""; field ""; field ""; field ""; field ""; field ""
} >"$work/home/address1.dat"
shots_start

hub=$(window Malvorin)
read -r hx hy _ _ < <(geom "$hub")
xdotool mousemove $((hx + $(sc 300))) $((hy + $(sc 264))) click 1   # the Address launcher
addr=$(window Address)
xdotool mousemove 5 5
shoot "$addr" address-window.png
read -r ax ay _ _ < <(geom "$addr")
xdotool mousemove $((ax + $(sc 70))) $((ay + $(sc 66)))              # onto "Add Item"
sleep 0.2
xdotool mousemove $((ax + $(sc 75))) $((ay + $(sc 68)))
# The window's own contents: the tooltip is a window of its own and stays out.
sleep 0.3
xwd -id "$addr" -silent | convert xwd:- "$out/address-hover.png"
echo "saved $out/address-hover.png"
