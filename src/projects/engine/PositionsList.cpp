#include "projects/engine/PositionsList.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/engine/NameLookup.h"
#include "app/engine/ProjectCommands.h"
#include "designer/engine/PositionSave.h"
#include "model/Helpers.h"
#include "model/KeptFiles.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

QString Text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

const char* const kColumnNames[kPositionColumns] = {"POS_NAME", "POS_SURF", "POS_SERIES", "POS_DESIGN", "Pos_nr",
                                                    "POS_PIECES"};

// Whether `names` holds `name` in any letter case, with or without end blanks.
template <typename Names>
bool HoldsName(const Names& names, const QString& name) {
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return SameNameOrCode(n, name); });
}

const QString kCopyAddedMaterials = QStringLiteral(
    "INSERT INTO mat_add (pos_nr, item, diez, designation, dim1, dim2, quantity, angle1, n1, angle2, n2, text) "
    "SELECT ?, item, diez, designation, dim1, dim2, quantity, angle1, n1, angle2, n2, text FROM mat_add "
    "WHERE pos_nr = ?");

}  // namespace

QList<PositionRow> ListTopLevelPositions(Database& projects, int32_t pgNr, MessageSink& messages, bool* failed) {
    if (failed) *failed = false;
    QList<PositionRow> rows;
    QSqlQuery q = projects.Query(QStringLiteral("SELECT POS_NR, POS_NAME, POS_SURF, POS_SERIES, POS_DESIGN, "
                                                "POS_PIECES, POS_TYPE FROM POSITIONS WHERE PG_NR = ? AND "
                                                "Parent = -1"),
                                 {pgNr});
    while (q.next()) {
        PositionRow r;
        r.PosNr = q.value(0).toInt();
        r.Name = Text(q.value(1));
        r.Surf = Text(q.value(2));
        r.Series = Text(q.value(3));
        r.Design = Text(q.value(4));
        r.Pieces = q.value(5).isNull() ? 1 : q.value(5).toInt();
        r.Type = q.value(6).toInt();
        rows.append(r);
    }
    // Some of the positions are never shown as all of them (a report of the
    // list would leave the rest out).
    if (projects.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("POSITIONS"), projects.LastError());
        if (failed) *failed = true;
        return {};
    }
    SortPositionRows(rows, QStringLiteral("POS_NAME ASC"));
    return rows;
}

QString NextSortText(const QString& current, int column) {
    if (column < 0 || column >= kPositionColumns || column == kHiddenNumberColumn) return QString();
    // The letter three places before the end: "D" of " DESC", " " of " ASC".
    const QChar c = current.size() >= 4 ? current.at(current.size() - 4) : QChar();
    const bool ascending = column == 0 ? c == QLatin1Char('D') : (c == QLatin1Char('D') || c == QLatin1Char('N'));
    return QString::fromLatin1(kColumnNames[column]) + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}

void SortPositionRows(QList<PositionRow>& rows, const QString& sortText) {
    const QStringList parts = sortText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int column = 0;
    bool descending = false;
    if (parts.size() == 2) {
        for (int c = 0; c < kPositionColumns; ++c)
            if (parts[0].compare(QLatin1String(kColumnNames[c]), Qt::CaseInsensitive) == 0) column = c;
        descending = parts[1] == QLatin1String("DESC");
    }
    auto key = [column](const PositionRow& r) -> QString {
        switch (column) {
        case 1: return r.Surf;
        case 2: return r.Series;
        case 3: return r.Design;
        default: return r.Name;
        }
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const PositionRow& a, const PositionRow& b) {
        int c = 0;
        if (column == 5) c = a.Pieces < b.Pieces ? -1 : (a.Pieces > b.Pieces ? 1 : 0);
        else if (column == kHiddenNumberColumn) c = a.PosNr < b.PosNr ? -1 : (a.PosNr > b.PosNr ? 1 : 0);
        else c = key(a).compare(key(b));
        if (descending) c = -c;
        if (c != 0) return c < 0;
        if (const int n = a.Name.compare(b.Name); n != 0) return n < 0;
        return a.PosNr < b.PosNr;
    });
}

int FindPositionRow(const QList<PositionRow>& rows, const QString& text) {
    // The closest row first: rows stored before names were one in any letter
    // case or without end blanks may differ only so. Of equally close rows
    // the first shown.
    ClosestName closest(text);
    int found = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (closest.Offer(rows[i].Name, i)) found = i;
    return found;
}

QList<NamedPosition> TopLevelPositionsNamed(Database& projects, int32_t pgNr, const QString& name, bool* failed) {
    QList<std::pair<NameMatch, NamedPosition>> named;
    QSqlQuery q = projects.Query(QStringLiteral("SELECT POS_NR, POS_NAME, POS_TYPE FROM POSITIONS WHERE PG_NR = ? AND "
                                                "Parent = -1 ORDER BY POS_NR"),
                                 {pgNr});
    while (q.next()) {
        const NamedPosition p{q.value(0).toInt(), Text(q.value(1)), q.value(2).toInt()};
        if (const NameMatch m = MatchName(p.Name, name); m != NameMatch::None) named.append({m, p});
    }
    const bool unread = projects.ReadFailed(q);
    if (failed) *failed = unread;
    if (unread) return {};
    // The closest first, each group by number.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<NamedPosition> found;
    for (const auto& n : named) found.append(n.second);
    return found;
}

int FindPositionRowByNr(const QList<PositionRow>& rows, int32_t posNr) {
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].PosNr == posNr) return i;
    return -1;
}

QList<PositionCopyPair> PairCopyNames(const QString& sources, const QString& targets) {
    QString s = sources, n = targets;
    if (!s.isEmpty() && !s.endsWith(QLatin1Char(';'))) s += QLatin1Char(';');
    if (!n.isEmpty() && !n.endsWith(QLatin1Char(';'))) n += QLatin1Char(';');
    QList<PositionCopyPair> pairs;
    // Both next names must be non-empty: an empty element ends the list.
    for (;;) {
        const qsizetype a = s.indexOf(QLatin1Char(';'));
        const qsizetype b = n.indexOf(QLatin1Char(';'));
        if (a <= 0 || b <= 0) break;
        pairs.append({s.left(a), n.left(b)});
        s.remove(0, a + 1);
        n.remove(0, b + 1);
    }
    return pairs;
}

QStringList ClashingCopyNames(Database& projects, int32_t pgNr, const QList<PositionCopyPair>& pairs) {
    QStringList clashes, targets;
    for (const PositionCopyPair& p : pairs) {
        // A name given again is not copied again (CopyPositions).
        if (HoldsName(targets, p.Target)) continue;
        targets.append(p.Target);
        const QList<NamedPosition> existing = TopLevelPositionsNamed(projects, pgNr, p.Target);
        if (!existing.isEmpty() && !clashes.contains(existing.first().Name)) clashes.append(existing.first().Name);
    }
    return clashes;
}

PositionCopyResult CopyPositions(AppState& s, const QString& sourceProject, const QList<PositionCopyPair>& pairs,
                                 const QSet<QString>& replace) {
    PositionCopyResult result;
    if (pairs.isEmpty()) return result;
    Database& db = s.ADOConnection1;
    const int32_t target = s.CurrentProject;

    // The project in any letter case and without end blanks; its positions'
    // files lie in the folder of the name it is stored under.
    const std::optional<StoredProject> source = FindStoredProject(db, sourceProject);
    if (!source) {
        result.Failures.append(ProjectsNotRead(db));
        return result;
    }
    if (source->Nr == -1) {
        result.SourceProjectFound = false;
        return result;
    }
    const int32_t sourceNr = source->Nr;
    const QString sourceFolder = s.ProjectFolder(source->Name);

    // The copies go to the open project's folder.
    const QString targetFolder = s.PositionFilesFolder();
    const PositionFileLocation topLevel{targetFolder, QString(), s.ProjectDirName};
    const bool hasAddedMaterials = db.HasTable(QStringLiteral("mat_add"));
    QSet<QString> copiedNames;
    auto position = std::make_unique<WDPosition>();

    for (const PositionCopyPair& pair : pairs) {
        // Names are one in any letter case and without end blanks, the very
        // name typed first; the files are named as the positions are stored.
        // The copy is stored under its name without end blanks.
        const QString targetName = pair.Target.trimmed();
        // A pair whose positions cannot be read is told as a read that
        // failed, never as a source missing or a name free to take.
        const auto notRead = [&]() {
            result.Failures.append(AsSentence(
                QStringLiteral("\"%1\" -> \"%2\": %3")
                    .arg(pair.Source, pair.Target,
                         AsCause(TableNotRead(QStringLiteral("POSITIONS"), db.LastError())))));
        };
        bool failed = false;
        const QList<NamedPosition> sources = TopLevelPositionsNamed(db, sourceNr, pair.Source, &failed);
        if (failed) {
            notRead();
            continue;
        }
        if (sources.isEmpty()) {
            result.MissingSources.append(pair.Source);
            continue;
        }
        const NamedPosition& src = sources.first();
        if (src.Type == kSpecialPosition) continue;  // special positions are not copied
        if (HoldsName(copiedNames, targetName)) {
            result.SkippedTargets.append(targetName);
            continue;
        }
        // The position of the target name that is there already, found by
        // the name as typed (as ClashingCopyNames finds it): only the one the
        // question named goes, never another whose name differs from it only
        // in letter case or end blanks.
        const QList<NamedPosition> named = TopLevelPositionsNamed(db, target, pair.Target, &failed);
        if (failed) {
            notRead();
            continue;
        }
        const std::optional<NamedPosition> replaced =
            named.isEmpty() ? std::nullopt : std::optional<NamedPosition>(named.first());
        if (replaced && !replace.contains(replaced->Name)) {
            result.SkippedTargets.append(targetName);
            continue;
        }
        // The copy takes the name without end blanks, unless another position
        // that stays is stored under that very name: then it takes the name
        // of the one it replaces, so no two positions end up named alike.
        QString storedName = targetName;
        if (replaced && replaced->Name != targetName) {
            for (const NamedPosition& other : named)
                if (other.Nr != replaced->Nr && other.Name == targetName) storedName = replaced->Name;
        }

        // The nested positions of the source, by number.
        struct Child {
            int32_t nr;
            QString name;
        };
        QList<Child> children;
        {
            QSqlQuery q = db.Query(QStringLiteral("SELECT POS_NR, POS_NAME FROM POSITIONS WHERE Parent = ? "
                                                  "ORDER BY POS_NR"),
                                   {src.Nr});
            while (q.next()) children.append({q.value(0).toInt(), Text(q.value(1))});
            // Nested positions not read would be missing from the copy.
            if (db.ReadFailed(q)) {
                notRead();
                continue;
            }
        }

        // The pair lands whole or not at all: its rows in one transaction, its
        // files kept to be put back. The steps tell `told`; the user hears of
        // a failure once, after the rollback (the caller shows the failures).
        KeptPositionFiles files;
        // A project without a folder yet (or without the projects folder)
        // gets it with its first file: a pair that fails takes it away again.
        files.KeepFolder(QFileInfo(targetFolder).absolutePath());
        files.KeepFolder(targetFolder);
        CollectedMessages told;
        int32_t newNr = -1;
        bool curtainWall = false;
        const auto toldText = [&]() { return AsCause(told.Texts); };
        const std::optional<QString> why = WhyNotStored(db, [&](QString& refused) {
            if (replaced) {
                position->Reset();
                position->POS_NR = replaced->Nr;
                position->POS_NAME = replaced->Name;
                position->Parent = -1;
                QList<WDPosition::KeptFile> removed;
                QString notDeleted;
                QStringList notPutBack;
                const bool deleted = position->TryDelete(db, topLevel, &removed, notDeleted, notPutBack);
                files.KeepRemoved(removed);
                if (!deleted) {
                    refused = GetMessageOr(kMsgReplacedPositionNotDeleted,
                                           QStringLiteral("the position \"%1\" it replaces could not be deleted: %2"))
                                  .arg(replaced->Name, AsCause(QStringList{notDeleted} << notPutBack));
                    return false;
                }
                // A file of it that stays would be loaded in place of the copy's rows.
                if (const QString left = files.KeptFileStillThere(); !left.isEmpty()) {
                    refused = OldPositionFileNotRemoved(left);
                    return false;
                }
            }

            // The holder first, so that its children point at its copy.
            position->Reset();
            told.Texts.clear();
            if (!position->Load(src.Nr, sourceFolder, src.Name, db, &told)) {
                refused = GetMessageOr(kMsgPositionNotRead, QStringLiteral("the position \"%1\" could not be read: %2"))
                              .arg(src.Name, toldText());
                return false;
            }
            curtainWall = position->CurtainWall == 1;
            position->PG_NR = target;
            position->POS_NR = -1;
            position->Parent = -1;
            position->POS_NAME = storedName;
            if (QString path; !files.KeepFileOf(*position, topLevel, &path)) {
                refused = PositionFileNotRead(path);
                return false;
            }
            told.Texts.clear();
            if (!position->Save(db, topLevel, nullptr, &told)) {
                refused = toldText();
                return false;
            }
            newNr = position->POS_NR;
            if (hasAddedMaterials && !db.Exec(kCopyAddedMaterials, {newNr, src.Nr})) return false;

            // Each nested position's file is named after its holder.
            const PositionFileLocation nested{targetFolder, storedName, s.ProjectDirName};
            for (const Child& c : children) {
                position->Reset();
                told.Texts.clear();
                if (!position->Load(c.nr, sourceFolder, src.Name + QLatin1Char('_') + c.name, db, &told)) {
                    refused = GetMessageOr(kMsgNestedPositionNotRead,
                                           QStringLiteral("its nested position \"%1\" could not be read: %2"))
                                  .arg(c.name, toldText());
                    return false;
                }
                position->PG_NR = target;
                position->POS_NR = -1;
                position->Parent = newNr;
                QString path;
                told.Texts.clear();
                if (!files.KeepFileOf(*position, nested, &path)) told.Texts << PositionFileNotRead(path);
                if (!told.Texts.isEmpty() || !position->Save(db, nested, nullptr, &told)) {
                    refused = GetMessageOr(kMsgNestedPositionNotCopied,
                                           QStringLiteral("its nested position \"%1\" could not be copied: %2"))
                                  .arg(c.name, toldText());
                    return false;
                }
                if (hasAddedMaterials && !db.Exec(kCopyAddedMaterials, {position->POS_NR, c.nr})) return false;
            }
            return true;
        });
        if (why) {
            // The rows are rolled back; the files written for them go, and the
            // files of the position replaced come back where they changed.
            const QStringList notPutBack = files.PutBack();
            QString cause = AsCause(*why);
            if (cause.isEmpty()) cause = GetMessageOr(kMsgNoReasonGiven, QStringLiteral("no reason was given"));
            QStringList text{AsSentence(QStringLiteral("\"%1\" -> \"%2\": %3").arg(pair.Source, pair.Target, cause))};
            text << notPutBack;
            result.Failures.append(text.join(QLatin1Char('\n')));
            continue;
        }
        copiedNames.insert(targetName);
        ++result.Copied;
        result.LastPosNr = newNr;
        result.LastIsCurtainWall = curtainWall;
    }
    return result;
}

}  // namespace kesto
