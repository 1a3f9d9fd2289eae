#pragma once
class QWidget;
class QvCommand;

// The "OK" and "Cancel" pair the program's dialogs place (imgOK, imgCanc).
void MakeOkCancel(QWidget *parent, QvCommand *&ok, QvCommand *&cancel);
