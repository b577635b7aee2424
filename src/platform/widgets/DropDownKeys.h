#pragma once
// The drop-down lists of the program close by the keys that open them: F4
// and Alt+Down, which a list takes itself, and Alt+Up, with which the program
// opens a list too (the list itself would take it for a move up).

class QComboBox;

namespace kesto {

// Sees to it for every drop-down list of the program (once; every call after
// the first does nothing). Every form that says which keys it takes
// (SetFormKeys) calls it.
void CloseListsByTheKeysThatOpenThem();

// The same, called by a form for a box of its own.
void CloseListByTheKeysThatOpenIt(QComboBox* box);

}  // namespace kesto
