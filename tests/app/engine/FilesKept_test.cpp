#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/engine/FileOutput.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

QByteArray Bytes(const QString& path) {
    QByteArray b;
    return ReadWholeFile(path, b) ? b : QByteArray("(unread)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

ino_t Inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// What a set of files held comes back as it was, whichever way the files are
// kept: a file written over, one removed (its bytes read before), one made new
// (it goes), a folder in a file's place (left alone); a file left as it was is
// not touched; nothing of the keeping is left beside the files.
TEST(FilesKept, PutsBackWhatTheSetChangedAndTouchesNothingElse) {
    for (const FilesKept::Hold hold : {FilesKept::Hold::LinkWherePossible, FilesKept::Hold::Bytes}) {
        SCOPED_TRACE(hold == FilesKept::Hold::Bytes ? "kept by bytes" : "kept by links");
        test::ProgramFolder dir;
        const QString changed = dir.File(QStringLiteral("changed.txt")), removed = dir.File(QStringLiteral("removed.txt")),
                      same = dir.File(QStringLiteral("same.txt")), made = dir.File(QStringLiteral("made.txt")),
                      folder = dir.File(QStringLiteral("folder.txt"));
        Write(changed, "old changed");
        Write(removed, "old removed");
        Write(same, "same");
        ASSERT_TRUE(QDir().mkpath(folder));
        const ino_t sameInode = Inode(same);
        {
            FilesKept kept(hold);
            EXPECT_TRUE(kept.Keep(changed));
            kept.KeepBytes(removed, "old removed");
            EXPECT_TRUE(kept.Keep(same));
            EXPECT_TRUE(kept.Keep(made));
            EXPECT_TRUE(kept.Keep(folder));
            EXPECT_EQ(kept.FilesThere(), (QStringList{changed, removed, same}));
            CollectedMessages ignored;
            ASSERT_TRUE(WriteFileAtomically(changed, "new changed", ignored));
            // Kept again once written: it still comes back as it was first.
            EXPECT_TRUE(kept.Keep(changed));
            ASSERT_TRUE(QFile::remove(removed));
            ASSERT_TRUE(WriteFileAtomically(made, "made", ignored));

            EXPECT_EQ(kept.PutBack(), QStringList());
        }
        EXPECT_EQ(Bytes(changed), "old changed");
        EXPECT_EQ(Bytes(removed), "old removed");
        EXPECT_EQ(Bytes(same), "same");
        EXPECT_EQ(Inode(same), sameInode);
        EXPECT_FALSE(QFileInfo::exists(made));
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("changed.txt"), QStringLiteral("removed.txt"), QStringLiteral("same.txt")}));
    }
}

// A file that cannot be put back is named; the others still come back.
TEST(FilesKept, AFileThatCannotBePutBackIsNamed) {
    test::ProgramFolder dir;
    const QString blocked = dir.File(QStringLiteral("blocked.txt")), other = dir.File(QStringLiteral("other.txt"));
    Write(blocked, "old blocked");
    Write(other, "old other");
    FilesKept kept(FilesKept::Hold::Bytes);
    ASSERT_TRUE(kept.Keep(blocked));
    ASSERT_TRUE(kept.Keep(other));
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));  // a folder where the file was
    Write(other, "new other");
    EXPECT_EQ(kept.PutBack(), QStringList{blocked});
    EXPECT_EQ(Bytes(other), "old other");
}
