#include "app/widgets/PrintedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>
#include <cstdio>

#include "app/engine/FileCause.h"
#include "app/engine/FileOutput.h"
#include "platform/Files.h"

namespace kesto {

namespace {

// A new, empty file in `folder` named after `name`, made with the
// permissions a new file gets there; empty when none could be made.
QString NewFileBeside(const QString& folder, const QString& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString path = QDir(folder).filePath(
            QStringLiteral(".%1.%2.pdf").arg(name, QString::number(QRandomGenerator::global()->generate(), 36)));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
        if (QFileInfo::exists(path)) continue;
        return QString();
    }
    return QString();
}

}  // namespace

PrintedFile::PrintedFile(QPrinter& printer) : printer_(printer), target_(printer.outputFileName()) {
    if (target_.isEmpty()) return;
    const QFileInfo target(target_);
    if (target.isDir()) {
        ready_ = false;
        return;
    }
    written_ = target.isSymLink() && target.isFile() ? target.canonicalFilePath() : target_;
    // A device is written through a file of the system's temporary folder;
    // anything else through one beside the file it replaces.
    const bool special = IsSpecialFile(target_);
    const QFileInfo written(written_);
    part_ = special ? NewFileBeside(QDir::tempPath(), QStringLiteral("kesto-print"))
                    : NewFileBeside(written.absolutePath(), written.fileName());
    if (part_.isEmpty()) {
        ready_ = false;
        return;
    }
    printer_.setOutputFileName(part_);
}

PrintedFile::~PrintedFile() {
    Discard();
    if (IntoFile()) printer_.setOutputFileName(target_);
}

void PrintedFile::Discard() {
    if (!part_.isEmpty()) QFile::remove(part_);
    part_.clear();
}

bool PrintedFile::PutInPlace(bool ended) {
    if (!IntoFile()) return ended;
    printer_.setOutputFileName(target_);
    bool placed = ready_ && ended && IsWholePdfFile(part_);
    if (placed && IsSpecialFile(target_)) {
        QByteArray bytes;
        placed = ReadWholeFile(part_, bytes) && WriteWholeFile(target_, bytes);
    } else if (placed) {
        if (QFileInfo::exists(written_)) QFile::setPermissions(part_, QFile::permissions(written_));
        placed = std::rename(QFile::encodeName(part_).constData(), QFile::encodeName(written_).constData()) == 0;
        if (placed) part_.clear();
    }
    Discard();
    return placed;
}

QString PrintedFile::Failure() const { return FileNotWritten(target_); }

}  // namespace kesto
