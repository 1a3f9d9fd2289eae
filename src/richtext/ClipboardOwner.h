#pragma once

// The system clipboard (or the X11 selection that a middle click pastes) as
// the X server tells of it, asked on a connection of our own. The server answers at once, whatever the program that holds the
// clipboard does; that program itself is asked only by `answers`, with a
// limit. Without an X11 display nothing is known.
namespace clipboardowner {

enum State { Unknown, Nobody, Someone };
enum Which { Clipboard, Selection };

// Whether any program holds the clipboard (ours included).
State owner(Which which = Clipboard);

// Whether the program holding the clipboard answers a request for the list
// of its formats within `ms` milliseconds. True where nothing need be asked:
// without an X11 display, or with nobody holding the clipboard.
bool answers(int ms, Which which = Clipboard);

} // namespace clipboardowner
