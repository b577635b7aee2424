#pragma once
// What the fuzz targets share: a Qt application object, scripted answers for
// the messages a reader shows (there is no window here), a scratch folder and
// the input written into it as the file the program would be given.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/UserDialogs.h"

namespace kesto::fuzz {

inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

// Made on the first input and kept for the whole run.
struct Session {
    Session() {
        static int argc = 1;
        static char name[] = "kesto-fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        if (!dir.isValid()) Fail("no scratch folder");
    }
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    // In memory where the system offers it: files written atomically are
    // synced to the disk, which would set the pace of the whole run.
    QTemporaryDir dir{QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                          ? QStringLiteral("/dev/shm/kesto-fuzz-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/kesto-fuzz-XXXXXX")};

    // Writes the input as `name` in the scratch folder and returns its path.
    QString Write(const QString& name, const uint8_t* data, size_t size) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            Fail("cannot write the input file");
        return path;
    }
};

}  // namespace kesto::fuzz
