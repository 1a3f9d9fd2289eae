#pragma once

class QLineEdit;

// A one-line box holds all of what it is given or typed: Qt cuts a line
// box's text at 32,767 characters by default, and the program's fields (an
// address field, an event message) have no limit, so a stored text saved
// back through a box would come out shorter without a word. Every one-line
// box of the program goes through here.
QLineEdit *keepWholeText(QLineEdit *box);
