#pragma once

class QComboBox;

// Makes an editable drop-down list keep exactly what the user typed: no
// completion from its items (typing "5" in a minute box stays 5, not 50),
// no change of letter case when it loses the focus or on Enter ("lee" stays
// lee), and Enter never adds the text to the list. Every editable combo box
// of the program goes through here.
void makeTypedComboBox(QComboBox *box);
