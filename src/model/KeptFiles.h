#pragma once
// What a store that lands whole or not at all keeps to undo its files. The
// rows roll back with their transaction; the files are put back here: the
// bytes of every position file before it is written or removed, the files
// written and the folders made.

#include <QList>
#include <QString>
#include <QStringList>

#include "app/engine/FileOutput.h"
#include "model/Structures.h"

namespace kesto {

// "the position file "PATH" could not be read: " why, and the way out (a
// cause: no capital, no full stop): something at `path` that could not be
// put back once written over.
QString PositionFileNotRead(const QString& path);

class KeptPositionFiles {
public:
    // Notes the file at `path` before it is written: its bytes when it is
    // there. False (nothing noted) when something is there that cannot be
    // read: it could not be put back, so it must not be written.
    bool KeepBeforeWriting(const QString& path);
    // The same for the position file of `p` at `at`; `path` takes its path
    // (empty when the position has no file there: nothing to note).
    bool KeepFileOf(const WDPosition& p, const PositionFileLocation& at, QString* path = nullptr);
    // The files a delete removed (WDPosition::Delete's `removedFiles`).
    void KeepRemoved(const QList<WDPosition::KeptFile>& removed);
    // A kept file still there after its delete: the path, else empty.
    QString KeptFileStillThere() const;
    // Notes a folder the store may make: it goes again when it was not there.
    void KeepFolder(const QString& path);

    // Once the rows are rolled back: the files written that were not there
    // go, each kept file whose bytes changed or that is gone is written back
    // (one whose bytes are as they were is left alone), then the folders that
    // were not there go. What could not be put back, one message each in the
    // user's language.
    QStringList PutBack();

private:
    // Position files are kept by their bytes, as a delete hands them over:
    // no second name of a file appears in a project's folder.
    FilesKept files_{FilesKept::Hold::Bytes};
    QStringList foldersMade_;
};

}  // namespace kesto
