// kesto-mkdb OUT.mdb SCRIPT.sql [SCRIPT.sql ...]
// Creates (or replaces) a database file and runs the scripts on it in order.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "platform/MessageSink.h"
#include "platform/SqlScript.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kesto-mkdb OUT.mdb SCRIPT.sql [SCRIPT.sql ...]\n");
        return 2;
    }
    kesto::StderrMessageSink messages;
    return kesto::CreateDatabaseFromScripts(args[1], args.mid(2), messages) ? 0 : 1;
}
