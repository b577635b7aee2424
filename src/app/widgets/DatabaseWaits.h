#pragma once
// The waiting notice: while a statement waits (longer than about a second)
// for another program to let go of a database, a small window says so,
// naming the file, in the user's language. It is centred on the screen, in
// front of the program's windows, painted at once, and takes the keys from
// no window; it goes again once the wait is over.

#include "platform/Database.h"

class QWidget;

namespace kesto {

// Shows the database's waits for as long as it lives: the program's owner
// makes one for the whole run.
class DatabaseWaitsShown {
public:
    DatabaseWaitsShown();
    ~DatabaseWaitsShown();
    DatabaseWaitsShown(const DatabaseWaitsShown&) = delete;
    DatabaseWaitsShown& operator=(const DatabaseWaitsShown&) = delete;

private:
    BusyNotice prev_;
};

// The notice's window while it is shown (a wait lasts), else null.
QWidget* DatabaseWaitNotice();

}  // namespace kesto
