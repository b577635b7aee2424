#include "designer/engine/PositionSave.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>
#include <memory>

#include "app/engine/ExpandedSets.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/engine/NameLookup.h"
#include "calc/Calculate.h"
#include "model/Helpers.h"
#include "model/KeptFiles.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

QString SizeText(double v) { return QString::number(RoundTo2(v), 'g', 15); }

// The name position `nr` is stored under, and whether it is stored.
bool StoredName(Database& projects, int32_t nr, QString& name) {
    QSqlQuery q = projects.Query(QStringLiteral("SELECT POS_NAME FROM POSITIONS WHERE POS_NR=?"), {nr});
    if (!q.next()) return false;
    name = q.value(0).toString();
    return true;
}

}  // namespace

QString OldPositionFileNotRemoved(const QString& path) {
    return GetMessageOr(kMsgOldPositionFileNotRemoved,
                        QStringLiteral("the old position file \"%1\" could not be removed: %2"))
        .arg(path, FileUnwritableCause(path));
}

QString FixedPartWidthText(const WDPosition& p, const std::array<uint8_t, kMaxProfilesPerAxis>& fixed) {
    QString text;
    const int last = std::min(p.NRCOLS() - 2, kMaxProfilesPerAxis - 1);
    for (int i = 0; i <= last; ++i)
        text += fixed[size_t(i)] ? SizeText(p.ColumnWidths[size_t(i)]) + QLatin1Char('/') : QStringLiteral("/");
    text.chop(1);
    return text;
}

QString FixedPartHeightText(const WDPosition& p, const std::array<uint8_t, kMaxProfilesPerAxis>& fixed) {
    QString text;
    for (int i = std::min(p.NRROWS() - 2, kMaxProfilesPerAxis - 1); i >= 0; --i)
        text += fixed[size_t(i)] ? SizeText(p.RowHeights[size_t(i)]) + QLatin1Char('/') : QStringLiteral("/");
    text.chop(1);
    return text;
}

bool PrepareSave(WDPosition& p, DesignerSaveState& state, Database& projects, MessageSink& messages,
                 const SaveTexts& texts) {
    RefreshExpandedSets(p);
    if (p.POS_NAME.trimmed().isEmpty()) {
        messages.Message(texts.EmptyName, MsgIcon::Warning);
        return false;
    }
    if (!p.GridDefined) return false;
    if (!CheckProfiles(p, messages)) return false;
    if (p.Parent == -1) {
        p.PartWidth = FixedPartWidthText(p, state.FixedColumn);
        p.PartHeight = FixedPartHeightText(p, state.FixedRow);
    }
    // Renamed back to the name it is stored under, in any letters: it is that
    // position again, under that name (its files and those of its nested
    // positions are named so), not a copy that would replace it.
    QString stored;
    if (p.POS_NR == -1 && state.OldPosNr != -1 && StoredName(projects, state.OldPosNr, stored) &&
        SameNameOrCode(stored, p.POS_NAME)) {
        p.POS_NAME = stored;
        p.POS_NR = state.OldPosNr;
        state.OldPosNr = -1;
        p.OldPosNr = -1;
    }
    return true;
}

int32_t FindNameClash(const WDPosition& p, const DesignerSaveState& state, Database& projects,
                      QString* storedName, bool* unread) {
    if (unread) *unread = false;
    if (p.POS_NR != -1) return -1;
    // Names are one in any letter case and without end blanks; the closest
    // to the name as typed first.
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT POS_NR, POS_NAME FROM POSITIONS WHERE PG_NR=? AND Parent=? ORDER BY POS_NR"),
        {p.PG_NR, state.ParentPosNr});
    ClosestName closest(p.POS_NAME);
    int32_t clash = -1;
    QString clashName;
    while (q.next()) {
        const QString name = q.value(1).toString();
        if (closest.Offer(name, q.value(0).toLongLong())) {
            clash = q.value(0).toInt();
            clashName = name;
        }
    }
    // Positions not read could hold the name: no clash can be told apart.
    if (projects.ReadFailed(q)) {
        if (unread) *unread = true;
        clash = -1;
        clashName.clear();
    }
    if (storedName) *storedName = clashName;
    return clash;
}

SaveResult StorePosition(WDPosition& p, DesignerSaveState& state, Database& projects,
                         const PositionFileLocation& location, int32_t clash, bool replaceClash,
                         MessageSink& messages) {
    SaveResult result;
    result.PosNr = state.PosNrToOpen;
    if (clash >= 0 && !replaceClash) return result;

    // The old name, under which the nested positions' files are kept.
    QString oldName;
    const int32_t oldNr = state.OldPosNr;
    if (oldNr != -1 && !StoredName(projects, oldNr, oldName)) oldName.clear();

    // A save lands whole or not at all, its files included: the rows in one
    // transaction; when any step fails the files it wrote go and those it
    // removed or wrote over come back as they were. Only then is the user
    // told, once, why the save failed: the steps tell `told`, not the user.
    KeptPositionFiles files;
    CollectedMessages told;
    const int32_t nrBefore = p.POS_NR;
    // What the step that failed told.
    const auto toldText = [&]() { return AsCause(told.Texts); };
    const auto unreadable = [](const QString& path) { return PositionFileNotRead(path); };
    const std::optional<QString> why = WhyNotStored(projects, [&](QString& refused) {
        const auto fail = [&](const QString& cause) {
            refused = cause;
            return false;
        };
        if (clash >= 0) {
            // The position of that name goes, with its children and files (named
            // as it is stored); a file of it that stays would be loaded in place
            // of the rows of a position of its name.
            QString otherName;
            if (!StoredName(projects, clash, otherName)) otherName = p.POS_NAME;
            auto other = std::make_unique<WDPosition>();
            other->POS_NR = clash;
            other->POS_NAME = otherName;
            other->Parent = state.ParentPosNr;
            QList<WDPosition::KeptFile> removed;
            QString notDeleted;
            QStringList notPutBack;
            const bool deleted = other->TryDelete(projects, location, &removed, notDeleted, notPutBack);
            files.KeepRemoved(removed);
            if (!deleted)
                return fail(GetMessageOr(kMsgReplacedPositionNotDeleted,
                                         QStringLiteral("the position \"%1\" it replaces could not be deleted: %2"))
                                .arg(otherName, AsCause(QStringList{notDeleted} << notPutBack)));
            if (const QString left = files.KeptFileStillThere(); !left.isEmpty())
                return fail(OldPositionFileNotRemoved(left));
        }

        if (QString path; !files.KeepFileOf(p, location, &path)) return fail(unreadable(path));
        told.Texts.clear();
        if (!p.Save(projects, location, nullptr, &told)) return fail(toldText());

        if (oldNr != -1) {
            // The added materials, as copies; the old position keeps its own.
            if (projects.HasTable(QStringLiteral("mat_add")) &&
                !projects.Exec(QStringLiteral("INSERT INTO mat_add (pos_nr,item,diez,designation,dim1,dim2,quantity,"
                                              "angle1,n1,angle2,n2,text) SELECT ?,item,diez,designation,dim1,dim2,"
                                              "quantity,angle1,n1,angle2,n2,text FROM mat_add WHERE pos_nr=?"),
                               {p.POS_NR, oldNr}))
                return false;
            // The nested positions, as copies under the new holder.
            QList<QPair<int32_t, QString>> children;
            {
                QSqlQuery q = projects.Query(
                    QStringLiteral("SELECT POS_NR, POS_NAME FROM POSITIONS WHERE Parent=? ORDER BY POS_NR"), {oldNr});
                if (!q.isActive())
                    return fail(GetMessageOr(kMsgNestedPositionsNotListed,
                                             QStringLiteral("its nested positions could not be listed: %1"))
                                    .arg(projects.LastError()));
                while (q.next()) children.append({q.value(0).toInt(), q.value(1).toString()});
                // A nested position not listed would lose its file to the rename.
                if (projects.ReadFailed(q))
                    return fail(GetMessageOr(kMsgNestedPositionsNotListed,
                                             QStringLiteral("its nested positions could not be listed: %1"))
                                    .arg(projects.LastError()));
            }
            const PositionFileLocation childLocation{location.Folder, p.POS_NAME, location.ProjectDirName};
            for (const auto& [childNr, childName] : children) {
                auto child = std::make_unique<WDPosition>();
                told.Texts.clear();
                if (!child->Load(childNr, location.Folder, oldName + QLatin1Char('_') + childName, projects, &told))
                    return fail(GetMessageOr(kMsgNestedPositionNotRead,
                                             QStringLiteral("its nested position \"%1\" could not be read: %2"))
                                    .arg(childName, toldText()));
                child->POS_NR = -1;
                child->Parent = p.POS_NR;
                if (QString path; !files.KeepFileOf(*child, childLocation, &path)) return fail(unreadable(path));
                if (!child->Save(projects, childLocation, nullptr, &told))
                    return fail(GetMessageOr(kMsgNestedPositionNotCopied,
                                             QStringLiteral("its nested position \"%1\" could not be copied: %2"))
                                    .arg(childName, toldText()));
            }
        }
        return true;
    });
    if (why) {
        const QStringList notPutBack = files.PutBack();
        p.POS_NR = nrBefore;
        QString cause = AsCause(*why);
        if (cause.isEmpty()) cause = GetMessageOr(kMsgNoReasonGiven, QStringLiteral("no reason was given"));
        QStringList text{AsSentence(
            GetMessageOr(kMsgPositionNotSaved, QStringLiteral("The position \"%1\" was not saved: %2")).arg(p.POS_NAME, cause))};
        text << notPutBack;
        messages.Message(text.join(QLatin1Char('\n')), MsgIcon::Error);
        return result;
    }

    state.PosNrToOpen = p.POS_NR;
    result.Saved = true;
    result.PosNr = p.POS_NR;
    if (oldNr != -1) {
        state.OldPosNr = -1;
        p.OldPosNr = -1;
    }
    return result;
}

bool ApplyRename(WDPosition& p, DesignerSaveState& state, const QString& nameBefore,
                 const QString& partWidthBefore, const QString& partHeightBefore) {
    if (p.POS_NAME == nameBefore) return false;
    // A stored position renamed only in letter case or end blanks is not
    // renamed: it keeps the name its files are named by.
    if (p.POS_NR != -1 && SameNameOrCode(p.POS_NAME, nameBefore)) {
        p.POS_NAME = nameBefore;
        return false;
    }
    // A position not stored under the name it had (renamed since its save, or
    // never saved) takes the new name even where it differs from that one only
    // in its letters: it may be another position's name, asked about at the
    // save. A position renamed twice before a save still copies from the
    // stored one.
    if (p.POS_NR != -1) state.OldPosNr = p.POS_NR;
    p.OldPosNr = state.OldPosNr;
    p.POS_NR = -1;
    p.PartWidth = partWidthBefore;
    p.PartHeight = partHeightBefore;
    p.UpdateSpans();
    return true;
}

bool ApplyRename(WDPosition& p, DesignerSaveState& state, Database& projects, const QString& nameBefore,
                 const QString& partWidthBefore, const QString& partHeightBefore) {
    if (!ApplyRename(p, state, nameBefore, partWidthBefore, partHeightBefore)) return false;
    // Back to the name it is stored under, in any letters: that name again.
    QString stored;
    if (state.OldPosNr != -1 && StoredName(projects, state.OldPosNr, stored) && SameNameOrCode(stored, p.POS_NAME))
        p.POS_NAME = stored;
    return true;
}

bool DeletePosition(WDPosition& p, Database& projects, const PositionFileLocation& location) {
    if (p.POS_NR == -1) return true;
    return p.Delete(projects, location);
}

}  // namespace kesto
