#pragma once
class QDialog;
class QWidget;
class QvCommand;

// The "OK" and "Cancel" pair the program's dialogs place (imgOK, imgCanc).
void MakeOkCancel(QWidget *parent, QvCommand *&ok, QvCommand *&cancel);

// Enter in the dialog clicks `ok`, its default button, wherever the focus
// is, except where the key has a use of its own: a multi-line text box
// takes it as a line break, a focused button clicks itself. (Esc already
// closes every QDialog.)
void AcceptOnEnter(QDialog *dialog, QvCommand *ok);
