#pragma once
// A drop-down list that its window opens by Alt+Up as well as by F4 and
// Alt+Down: each of the three keys that opens the list closes it again.

class QComboBox;

namespace kesto {

void CloseListByTheKeysThatOpenIt(QComboBox* box);

}  // namespace kesto
