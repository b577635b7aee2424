#include "projects/engine/Projects.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <functional>
#include <memory>
#include <tuple>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/CompanyStore.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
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

void TellError(MessageSink& messages, const QString& text) { messages.Message(text, MsgIcon::Error); }

QString Text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A stored number as the header shows it: its shortest decimal text.
QString NumberText(const QVariant& v) {
    if (v.isNull()) return QString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return v.toString();
    return QString::number(d, 'g', 15);
}

const char* const kGeneralColumns =
    "PG_NR, PG_DESIGN, PG_DATE, PG_REF, PG_SYS, PG_SER, PG_REM, PG_NAME, PG_Pv, PG_L, Executed";

ProjectRow RowFrom(const QSqlQuery& q) {
    ProjectRow r;
    r.PG_NR = q.value(0).toInt();
    r.PG_DESIGN = Text(q.value(1));
    r.PG_DATE = Text(q.value(2));
    r.PG_REF = Text(q.value(3));
    r.PG_SYS = Text(q.value(4));
    r.PG_SER = Text(q.value(5));
    r.PG_REM = Text(q.value(6));
    r.PG_NAME = Text(q.value(7));
    r.PG_Pv = Text(q.value(8));
    r.PG_L = Text(q.value(9));
    r.Executed = q.value(10).toInt() != 0;
    return r;
}

// The per-project lists a copy carries, each with the project number first.
const QStringList& ProjectLists() {
    static const QStringList t{QStringLiteral("Proj_GlazingSets"), QStringLiteral("Proj_Items"),
                               QStringLiteral("Proj_Profiles"),    QStringLiteral("Proj_Sets"),
                               QStringLiteral("Proj_SetsHelp"),    QStringLiteral("Proj_SeriesSets"),
                               QStringLiteral("Proj_OptParam")};
    return t;
}

// Copies the rows of `table` whose first column is `from` under the key `to`
// (every other column as it is). `table` is one of the fixed names above.
bool CopyRowsWithKey(Database& db, const QString& table, int32_t from, int32_t to, int* copied = nullptr) {
    const QStringList cols = db.Columns(table);
    if (cols.isEmpty()) return false;
    const QStringList rest = cols.mid(1);
    const QString key = cols.first();
    QString sql = QStringLiteral("INSERT INTO %1 (%2%3) SELECT ?%4 FROM %1 WHERE %2 = ?")
                      .arg(table, key, rest.isEmpty() ? QString() : QStringLiteral(", ") + rest.join(QStringLiteral(", ")),
                           rest.isEmpty() ? QString() : QStringLiteral(", ") + rest.join(QStringLiteral(", ")));
    if (!db.Exec(sql, {to, from})) return false;
    if (copied) {
        const auto n = db.Scalar(QStringLiteral("SELECT changes()"));
        *copied = n ? n->toInt() : 0;
    }
    return true;
}

// Numbers the header keeps as text but the preferences table as numbers.
// The percentages of the costs (waste, VAT, transport, profit, charge, the
// execution costs' share) and the amounts (a currency's rate, the costs of a
// work time) are never below 0, and never beyond what a price can hold.
constexpr NumberRange kPercentRange{0, 1000, false};
constexpr NumberRange kAmountRange{0, 1e9, false};
// The second currency's rate multiplies every price shown in it: a rate of 0
// or less would show every such price as 0 or below.
constexpr NumberRange kExchangeRateRange{0.0001, 1000000, false};

struct NumberField {
    const char* column;
    const char* component;  // the input that shows it, in the header and in its defaults
    QString ProjectPreferences::*member;
    const char* caption;
    NumberRange range;
};
const NumberField kNumberFields[] = {
    {"PP_COST_EXEC_VAL", "Edit10", &ProjectPreferences::PP_COST_EXEC_VAL, "Execution Costs", kPercentRange},
    {"PP_CUT_P", "Edit11", &ProjectPreferences::PP_CUT_P, "profiles", kPercentRange},
    {"PP_CUT_A", "Edit7", &ProjectPreferences::PP_CUT_A, "accesories", kPercentRange},
    {"PP_CUT_G", "Edit9", &ProjectPreferences::PP_CUT_G, "glass", kPercentRange},
    {"PP_GEN", "Edit12", &ProjectPreferences::PP_GEN, "TVA %", kPercentRange},
    {"PP_TRANSP_MP", "Edit13", &ProjectPreferences::PP_TRANSP_MP, "Transport Row Materials", kPercentRange},
    {"PP_TRANSP_PR", "Edit14", &ProjectPreferences::PP_TRANSP_PR, "Transport Products", kPercentRange},
    {"PP_PR", "Edit15", &ProjectPreferences::PP_PR, "Profit", kPercentRange},
    {"PP_CHARGE", "Edit16", &ProjectPreferences::PP_CHARGE, "Additional charge", kPercentRange},
    {"PP_CRRV", "Edit22", &ProjectPreferences::PP_CRRV, "1 EUR =", kExchangeRateRange},
    {"PP_c_manufactura", "Edit25", &ProjectPreferences::PP_c_manufactura, "Manufacturing", kAmountRange},
    {"PP_c_montaj", "Edit24", &ProjectPreferences::PP_c_montaj, "Fitting", kAmountRange},
    {"PP_c_op_sup", "Edit8", &ProjectPreferences::PP_c_op_sup, "Other operations", kAmountRange},
};

// An empty text stores NULL; a number its value; anything else nothing.
std::optional<QVariant> NumberValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QVariant();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return QVariant(d);
}

// The message that refuses the first of the header's number boxes whose text
// is no number (or, for the exchange rate, none above 0); empty when every
// one is taken. `text` gives a box's text (nothing for a box not given),
// `caption` what names it; `refused`, when given, is set to the box refused.
QString RefusedHeaderNumber(const std::function<std::optional<QString>(const NumberField&)>& text,
                            const std::function<QString(const NumberField&)>& caption,
                            const NumberField** refused = nullptr) {
    for (const NumberField& f : kNumberFields) {
        const std::optional<QString> t = text(f);
        if (!t) continue;
        // A text that is no number is refused as one out of the range: one
        // message names the box and says what it takes.
        if (!t->trimmed().isEmpty() && (!NumberValue(*t) || !ReadNumberBox(*t, f.range))) {
            if (refused) *refused = &f;
            return NumberBoxRefusal(caption(f), *t, f.range);
        }
    }
    return QString();
}

// A general discount is a whole percentage of the price, or (the fixed kind)
// a whole amount taken from the total: never below 0, never beyond the price.
constexpr NumberRange kPercentDiscountRange{0, 100, true};
constexpr NumberRange kFixedDiscountRange{0, 1e9, true};

const NumberRange& GeneralDiscountRange(int32_t generalType) {
    return generalType == 1 ? kFixedDiscountRange : kPercentDiscountRange;
}

// The message refusing a general discount's text; empty when it is taken: a
// blank text (no discount) or one GeneralDiscountValue reads, as it is stored.
QString RefusedGeneralDiscount(const QString& text, int32_t generalType, const QString& caption) {
    if (text.trimmed().isEmpty() || GeneralDiscountValue(text, generalType)) return QString();
    return NumberBoxRefusal(caption, text, GeneralDiscountRange(generalType));
}

}  // namespace

// ---------------------------------------------------------------------------
// Search and open
// ---------------------------------------------------------------------------

QList<ProjectRow> FindProjects(Database& db, bool byNumber, const QString& text, QString* failure) {
    if (failure) failure->clear();
    QString where = QStringLiteral("PG_NR <> 0");
    QVariantList params;
    const QString t = text.trimmed();
    if (byNumber) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok) {
            where = QStringLiteral("PG_NR = ?");
            params << n;
        }
    } else if (!text.isEmpty()) {
        // The typed text is the beginning of the name, taken literally.
        where = FoldedLike(QStringLiteral("PG_NAME")) + QStringLiteral(" AND PG_NR <> 0");
        params << BeginningPattern(text);
    }
    QList<ProjectRow> out;
    QSqlQuery q = db.Query(
        QStringLiteral("SELECT %1 FROM PROJ_GENERAL WHERE %2 ORDER BY PG_NR").arg(QLatin1String(kGeneralColumns), where),
        params);
    while (q.next()) out << RowFrom(q);
    // A read refused (at its start or half-way) lists no project.
    if (db.ReadFailed(q)) {
        if (failure) *failure = db.LastError();
        return {};
    }
    return out;
}

std::optional<ProjectRow> LoadProjectRow(Database& db, int32_t pgNr, bool* failed) {
    QSqlQuery q = db.Query(
        QStringLiteral("SELECT %1 FROM PROJ_GENERAL WHERE PG_NR = ?").arg(QLatin1String(kGeneralColumns)), {pgNr});
    const bool found = q.next();
    const bool unread = db.ReadFailed(q);
    if (failed) *failed = unread;
    if (!found || unread) return std::nullopt;
    return RowFrom(q);
}

std::optional<ProjectPreferences> LoadProjectPreferences(Database& db, int32_t pgNr, bool* failed) {
    QSqlQuery q = db.Query(QStringLiteral("SELECT * FROM PROJ_PREFERENCES WHERE PG_NR = ?"), {pgNr});
    const bool found = q.next();
    const bool unread = db.ReadFailed(q);
    if (failed) *failed = unread;
    if (!found || unread) return std::nullopt;
    const QSqlRecord r = q.record();
    auto v = [&](const char* c) { return q.value(r.indexOf(QLatin1String(c))); };
    ProjectPreferences p;
    p.PP_SURF = Text(v("PP_SURF"));
    p.PP_GLASS = Text(v("PP_GLASS"));
    p.PP_GLAZ_B = Text(v("PP_GLAZ_B"));
    p.PP_CORNER = v("PP_CORNER").toInt();
    p.PP_COST_EXEC = v("PP_COST_EXEC").toInt();
    p.PP_GEN_COST_CFG = v("PP_GEN_COST_CFG").toInt();
    p.PP_SCHEME1 = Text(v("PP_SCHEME1"));
    p.PP_SCHEME2 = Text(v("PP_SCHEME2"));
    p.PP_CRR = Text(v("PP_CRR"));
    for (const NumberField& f : kNumberFields) p.*f.member = NumberText(v(f.column));
    return p;
}

void ApplyOpenedProject(AppState& s, const ProjectRow& row, const std::optional<ProjectPreferences>& prefs) {
    s.CurrentProject = row.PG_NR;
    s.ProjectDirName = row.PG_NAME;
    s.ProjectDesign = row.PG_DESIGN;
    s.ProjectDate = row.PG_DATE;
    s.ProjectRef = row.PG_REF;
    s.ProjectSystem = row.PG_SYS;
    s.ProjectSeries = row.PG_SER;
    s.ProjectRemarks = row.PG_REM;
    s.ProjectPv = row.PG_Pv;
    s.ProjectHeight = row.PG_L;
    s.ProjectExecuted = row.Executed;
    s.LastPositionNr.clear();
    s.ParentPositionName.clear();
    // A project without a preferences row opens with the defaults, never with
    // what the previous project left.
    const ProjectPreferences p = prefs.value_or(ProjectPreferences());
    s.ProjectColour = p.PP_SURF;
    s.ProjectGlass = p.PP_GLASS;
    s.ProjectGlazingBead = p.PP_GLAZ_B;
    s.ProjectCurrency2 = p.PP_CRR;
    s.ProjectExchangeRate = p.PP_CRRV.toDouble();
    s.ProjectCornerType = p.PP_CORNER;
    s.ProjectExecutionCostMode = p.PP_COST_EXEC;
}

QString ProjectCaption(const AppState& s) {
    return s.BaseCaption + QStringLiteral(" - [ ") + s.ProjectDirName + QStringLiteral(" ]");
}

// ---------------------------------------------------------------------------
// New project and copy
// ---------------------------------------------------------------------------

ProjectNameCheck CheckNewProjectName(Database& db, const QString& name) {
    if (name.trimmed().isEmpty()) return ProjectNameCheck::Empty;
    // A stored name in other letters or with blanks at its ends is that
    // project's: the search for projects could not tell the two apart.
    const std::optional<QString> stored = StoredProjectName(db, name);
    if (!stored) return ProjectNameCheck::NotRead;
    if (!stored->isEmpty()) return ProjectNameCheck::Exists;
    // "_" joins a nested position's name to its holder's; the rest would take
    // the project's folder or preferences file somewhere else.
    if (name.contains(QLatin1Char('_')) || !IsUsableFileName(name) || name.trimmed() != name)
        return ProjectNameCheck::Refused;
    return ProjectNameCheck::Ok;
}

QString EarlierProjectFolderRefusal(const AppState& s, const QString& name) {
    const QString folder = s.ProjectFolder(name);
    if (folder.isEmpty()) return QString();
    // Anything but folders in it or below it.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            return GetMessageOr(kMsgEarlierProjectFolder,
                                QStringLiteral("The folder \"%1\" of an earlier project is still there with its files: "
                                               "remove it or choose another name."))
                .arg(QDir::toNativeSeparators(folder));
    }
    return QString();
}

int32_t CopyProject(AppState& s, const QString& sourceName, const QString& newName, MessageSink& messages) {
    Database& db = s.ADOConnection1;
    auto fail = [&](const QString& why) {
        TellError(messages, why);
        return -1;
    };
    // The source in any letter case and without end blanks; its positions'
    // files lie in the folder of the name it is stored under.
    const std::optional<StoredProject> source = FindStoredProject(db, sourceName);
    if (!source) return fail(ProjectsNotRead(db));
    if (source->Nr == -1) return fail(GetMessage(62));
    const int32_t src = source->Nr;
    const QString sourceFolder = s.ProjectFolder(source->Name);

    const QString newFolder = s.ProjectFolder(newName);
    if (newFolder.isEmpty()) return fail(GetMessage(179));

    // The copy lands whole or not at all: the rows in one transaction, the
    // files and folders it makes kept to be taken away again. The steps tell
    // `told`; the user hears of a failure once, after everything is put back.
    KeptPositionFiles files;
    files.KeepFolder(QFileInfo(newFolder).absolutePath());
    files.KeepFolder(newFolder);
    CollectedMessages told;
    int32_t newNr = -1;
    const std::optional<QString> why = WhyNotStored(db, [&](QString& refused) {
        // The project row: every column but the number, then the new name.
        const QStringList cols = db.Columns(QStringLiteral("PROJ_GENERAL")).mid(1);
        const QString list = cols.join(QStringLiteral(", "));
        QSqlQuery q = db.Query(QStringLiteral("INSERT INTO PROJ_GENERAL (%1) SELECT %1 FROM PROJ_GENERAL "
                                              "WHERE PG_NR = ?")
                                   .arg(list),
                               {src});
        if (!q.isActive()) return false;
        newNr = q.lastInsertId().toInt();
        if (newNr <= 0 ||
            !db.Exec(QStringLiteral("UPDATE PROJ_GENERAL SET PG_NAME = ? WHERE PG_NR = ?"), {newName, newNr}))
            return false;

        // Preferences: always one row, only its number when the source has none.
        int copied = 0;
        if (!CopyRowsWithKey(db, QStringLiteral("PROJ_PREFERENCES"), src, newNr, &copied)) return false;
        if (copied == 0 &&
            !db.Exec(QStringLiteral("INSERT INTO PROJ_PREFERENCES (PG_NR) VALUES (?)"), {newNr}))
            return false;

        bool listsOk = true;
        for (const QString& t : ProjectLists())
            if (db.HasTable(t) && !CopyRowsWithKey(db, t, src, newNr)) listsOk = false;
        if (!listsOk) return false;

        // Positions: a holder is copied before what it holds, so every
        // nested position points at the copy of its holder.
        struct Source {
            int32_t nr, parent;
            QString name;
        };
        QList<Source> pending;
        QHash<int32_t, QString> names;
        {
            QSqlQuery p = db.Query(QStringLiteral("SELECT POS_NR, Parent, POS_NAME, POS_TYPE FROM POSITIONS "
                                                  "WHERE PG_NR = ? ORDER BY Parent, POS_NR"),
                                   {src});
            if (!p.isActive()) return false;
            while (p.next()) {
                names.insert(p.value(0).toInt(), Text(p.value(2)));
                if (p.value(3).toInt() == 3) continue;  // special positions are not copied
                pending.append({p.value(0).toInt(), p.value(1).toInt(), Text(p.value(2))});
            }
            // Positions not read would be missing from the copy.
            if (db.ReadFailed(p)) {
                refused = TableNotRead(QStringLiteral("POSITIONS"), db.LastError());
                return false;
            }
        }
        QHash<int32_t, int32_t> renumbered;
        auto position = std::make_unique<WDPosition>();
        bool progress = true;
        while (!pending.isEmpty() && progress) {
            progress = false;
            for (qsizetype i = 0; i < pending.size();) {
                const Source src2 = pending[i];
                const bool top = src2.parent == -1;
                if (!top && !renumbered.contains(src2.parent)) {
                    ++i;
                    continue;
                }
                pending.removeAt(i);
                progress = true;
                const QString parentName = top ? QString() : names.value(src2.parent);
                // What failed of this position: "the position "W1" could
                // not be copied: why" (or "... "A" in "W1" ...").
                const auto notCopied = [&](const QString& cause) {
                    refused = top ? GetMessageOr(kMsgProjectPositionNotCopied,
                                                 QStringLiteral("the position \"%1\" could not be copied: %2"))
                                        .arg(src2.name, AsCause(cause))
                                  : GetMessageOr(kMsgProjectNestedPositionNotCopied,
                                                 QStringLiteral("the position \"%1\" in \"%2\" could not be copied: %3"))
                                        .arg(src2.name, parentName, AsCause(cause));
                    return false;
                };
                position->Reset();
                told.Texts.clear();
                if (!position->Load(src2.nr, sourceFolder,
                                    top ? src2.name : parentName + QLatin1Char('_') + src2.name, db, &told)) {
                    return notCopied(told.Texts.join(QLatin1Char('\n')));
                }
                position->PG_NR = newNr;
                position->POS_NR = -1;
                position->Parent = top ? -1 : renumbered.value(src2.parent);
                const PositionFileLocation at{newFolder, parentName, newName};
                told.Texts.clear();
                if (QString path; !files.KeepFileOf(*position, at, &path)) told.Texts << PositionFileNotRead(path);
                if (!told.Texts.isEmpty() || !position->Save(db, at, nullptr, &told)) {
                    return notCopied(told.Texts.join(QLatin1Char('\n')));
                }
                renumbered.insert(src2.nr, position->POS_NR);
                if (db.HasTable(QStringLiteral("mat_add")) &&
                    !db.Exec(QStringLiteral("INSERT INTO mat_add (pos_nr, item, diez, designation, dim1, dim2, "
                                            "quantity, angle1, n1, angle2, n2, text) "
                                            "SELECT ?, item, diez, designation, dim1, dim2, quantity, angle1, "
                                            "n1, angle2, n2, text FROM mat_add WHERE pos_nr = ?"),
                             {position->POS_NR, src2.nr})) {
                    return notCopied(db.LastError());
                }
            }
        }
        // What is left has no holder in the project (a row whose holder is
        // gone): it has no file name to be read under and is not copied.
        return true;
    });
    if (why) {
        // The rows are rolled back; the files and folders the copy made go.
        const QStringList notPutBack = files.PutBack();
        QString cause = AsCause(*why);
        if (cause.isEmpty()) cause = GetMessageOr(kMsgNoReasonGiven, QStringLiteral("no reason was given"));
        QStringList text{AsSentence(
            GetMessageOr(kMsgProjectNotCopied,
                         QStringLiteral("The project \"%1\" could not be copied; nothing of it was kept: %2"))
                .arg(source->Name, cause))};
        text << notPutBack;
        return fail(text.join(QLatin1Char('\n')));
    }
    return newNr;
}

// ---------------------------------------------------------------------------
// Delete
// ---------------------------------------------------------------------------

bool DeleteProject(Database& db, int32_t pgNr, MessageSink& messages) {
    // The library and numbers below it are refused there, before anything is read.
    if (pgNr <= 0) return DeleteProjectRows(db, pgNr, messages);
    // A failure names the project not deleted, then the database's reason,
    // once it is rolled back.
    const std::optional<ProjectRow> row = LoadProjectRow(db, pgNr);
    const QString name = row ? row->PG_NAME : QString::number(pgNr);
    const std::optional<QString> why = WhyNotStored(db, [&](QString& cause) {
        QList<int32_t> positions;
        {
            QSqlQuery q = db.Query(QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE PG_NR = ?"), {pgNr});
            while (q.next()) positions.append(q.value(0).toInt());
            if (db.ReadFailed(q)) {
                cause = TableNotRead(QStringLiteral("POSITIONS"), db.LastError());
                return false;
            }
        }
        if (!WDPosition::DeleteRows(db, positions, cause)) return false;
        CollectedMessages told;
        if (!DeleteProjectRows(db, pgNr, told)) {
            cause = told.Texts.join(QLatin1Char('\n'));
            return false;
        }
        return true;
    });
    if (!why) return true;
    TellError(messages, AsSentence(GetMessageOr(kMsgProjectNotDeleted, QStringLiteral("The project \"%1\" was not deleted: %2"))
                                       .arg(name, AsCause(*why))));
    return false;
}

// ---------------------------------------------------------------------------
// Discounts
// ---------------------------------------------------------------------------

int CountDotParts(const QString& text) { return int(text.count(QLatin1Char('.'))) + 1; }

QString DiscountNode::Text() const {
    QString t = code + QLatin1Char(' ') + description;
    if (discount != 0) t += QStringLiteral(" (-%1 %)").arg(discount);
    return t;
}

QList<MatTypeEntry> LoadMatTypes(Database& settings, bool* failed) {
    QList<MatTypeEntry> out;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT MatType, Description FROM MatType ORDER BY rowid"));
    while (q.next()) out.append({Text(q.value(0)), Text(q.value(1))});
    const bool unread = settings.ReadFailed(q);
    if (failed) *failed = unread;
    return unread ? QList<MatTypeEntry>() : out;
}

QList<SeriesChoice> LoadSeriesChoices(Database& settings, bool* failed) {
    QList<SeriesChoice> out;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT DISTINCT Seria, Descriere FROM Serii"));
    while (q.next()) {
        const QString code = q.value(0).toString();
        out.append({code, code + QStringLiteral(" - ") + q.value(1).toString()});
    }
    const bool unread = settings.ReadFailed(q);
    if (failed) *failed = unread;
    return unread ? QList<SeriesChoice>() : out;
}

QList<DiscountNode> BuildDiscountTree(const QList<MatTypeEntry>& types, const QList<DiscountRow>& rows) {
    QList<DiscountNode> nodes;
    for (const MatTypeEntry& t : types) {
        const QString& c = t.code;
        if (CountDotParts(c) > 2) continue;
        DiscountNode n;
        n.code = c;
        for (const DiscountRow& r : rows)
            if (r.MatType == c) {
                n.discount = r.Discount;
                break;
            }
        // The parent: the last node before it whose code begins this one and
        // whose text has fewer parts.
        for (qsizetype i = nodes.size() - 1; i >= 0; --i) {
            const QString text = nodes[i].Text();
            const QString nodeCode = text.section(QLatin1Char(' '), 0, 0);
            if (c.startsWith(nodeCode) && CountDotParts(text) < CountDotParts(c)) {
                n.parent = int(i);
                break;
            }
        }
        n.description = t.description;
        const int32_t id = FindMessageId(t.description);
        if (id >= 0) n.description = GetMessage(id);
        nodes.append(n);
    }
    return nodes;
}

std::optional<int32_t> GeneralDiscountValue(const QString& text, int32_t generalType) {
    const std::optional<double> v = ReadNumberBox(text, GeneralDiscountRange(generalType));
    if (!v) return std::nullopt;
    return int32_t(*v);
}

std::optional<int32_t> ReadMaterialDiscount(const QString& text, int32_t current, const QString& caption,
                                            MessageSink& messages) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    if (t == QString::number(current)) return current;
    const std::optional<double> v = CheckNumberBox(t, caption, kPercentDiscountRange, messages);
    if (!v) return std::nullopt;
    return int32_t(*v);
}

// ---------------------------------------------------------------------------
// The project header
// ---------------------------------------------------------------------------

std::optional<ProjectHeader> LoadProjectHeader(AppState& s, MessageSink& messages, bool* notRead) {
    if (notRead) *notRead = false;
    // A table not read whole is told, and nothing is shown of the header: its
    // defaults in the place of what is stored would be saved over it.
    const auto fails = [&](bool failed, Database& db, const char* table) {
        if (!failed) return false;
        TellTableNotRead(messages, QLatin1String(table), db.LastError());
        if (notRead) *notRead = true;
        return true;
    };
    ProjectHeader h;
    QList<DiscountRow> rows;
    bool failed = false;
    if (s.CurrentProject == -1) {
        h.general.PG_NAME = s.ProjectDirName;
    } else {
        const auto row = LoadProjectRow(s.ADOConnection1, s.CurrentProject, &failed);
        if (fails(failed, s.ADOConnection1, "PROJ_GENERAL") || !row) return std::nullopt;
        h.general = *row;
        const auto p = LoadProjectPreferences(s.ADOConnection1, s.CurrentProject, &failed);
        if (fails(failed, s.ADOConnection1, "PROJ_PREFERENCES")) return std::nullopt;
        if (p) h.prefs = *p;
        rows = LoadDiscountRows(s.ADOConnection1, s.CurrentProject, &failed);
        if (fails(failed, s.ADOConnection1, "Discounts")) return std::nullopt;
        if (!rows.isEmpty()) {
            const DiscountRow& first = rows.first();
            if (first.Type == 2) {
                h.discountKind = DiscountKind::Explicit;
            } else {
                h.discountKind = DiscountKind::General;
                h.generalType = first.Type == 11 ? 1 : 0;
                h.generalValue = QString::number(first.Discount);
            }
        }
    }
    // The tree is the shown project's own from the start, so a save writes its
    // discounts whether or not the page was visited.
    const QList<MatTypeEntry> types = LoadMatTypes(s.ADOConnection2, &failed);
    if (fails(failed, s.ADOConnection2, "MatType")) return std::nullopt;
    h.tree = BuildDiscountTree(types, rows);
    h.series = LoadSeriesChoices(s.ADOConnection2, &failed);
    if (fails(failed, s.ADOConnection2, "Serii")) return std::nullopt;
    return h;
}

QString PreferencesFilePath(const AppState& s, const QString& projectName) {
    return s.AppDir + QStringLiteral("Preferences/") + projectName + QStringLiteral(".pref");
}

QByteArray EncodePreferencesFile(int32_t pgNr, const ProjectPreferences& p, const QList<DiscountRow>& discounts,
                                 const QString& generalValueText) {
    QByteArray out;
    auto record = [&out](const QString& text) {
        const QByteArray b = text.toUtf8();
        const uint32_t n = uint32_t(b.size());
        const char count[4] = {char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char((n >> 24) & 0xFF)};
        out.append(count, 4);
        out.append(b);
    };
    const QString nr = QString::number(pgNr);
    record(nr);
    record(p.PP_SURF);
    record(p.PP_GLASS);
    record(p.PP_GLAZ_B);
    record(QString::number(p.PP_CORNER));
    record(QString::number(p.PP_COST_EXEC));
    record(QString::number(p.PP_GEN_COST_CFG));
    record(p.PP_CUT_P);
    record(p.PP_CUT_A);
    record(p.PP_CUT_G);
    record(p.PP_GEN);
    record(p.PP_TRANSP_MP);
    record(p.PP_TRANSP_PR);
    record(p.PP_PR);
    record(p.PP_CHARGE);
    record(p.PP_SCHEME1);
    record(p.PP_SCHEME2);
    record(p.PP_CRRV);
    record(p.PP_CRR);
    record(p.PP_c_manufactura);
    record(p.PP_c_montaj);
    record(p.PP_c_op_sup);
    record(p.PP_COST_EXEC_VAL);
    for (const DiscountRow& d : discounts) {
        if (d.Type == 2) {
            record(QStringLiteral("2"));
            record(nr);
            record(d.MatType);
            record(QString::number(d.Discount));
            record(QStringLiteral("2"));
        } else {
            record(QStringLiteral("1"));
            record(nr);
            record(generalValueText);
            record(QString::number(d.Type));
        }
    }
    return out;
}

namespace {

// SaveProjectHeader; with `store` false only its checks (0 when they pass).
int32_t CheckAndSaveProjectHeader(AppState& s, const ProjectHeader& h, MessageSink& messages, bool store,
                                  QString* refusedColumn = nullptr) {
    const auto refuse = [refusedColumn](const QString& column) {
        if (refusedColumn) *refusedColumn = column;
        return -1;
    };
    Database& db = s.ADOConnection1;
    const ProjectRow& g = h.general;
    const ProjectPreferences& p = h.prefs;

    // The customer must be a company, whatever the customer list shows.
    if (!FindCompany(s.ADOConnection2, g.PG_REF)) {
        const QString label = h.captions.value(QStringLiteral("PG_REF"), QStringLiteral("Customer"));
        messages.Message(GetMessage(15) + QLatin1Char(' ') + label + QLatin1Char(' ') + g.PG_REF + QLatin1Char(' ') +
                         GetMessage(2));
        return refuse(QStringLiteral("PG_REF"));
    }
    // The wind pressure and the building height are kept as typed, but only
    // numbers are taken. Both are number boxes with a range: empty, or a number of 0 up to the
    // highest that makes sense, refused as every number box refuses.
    for (const auto& [text, column, caption, range] :
         {std::tuple{g.PG_Pv, "PG_Pv", "Pv (kN/cm2)", kWindPressureRange},
          std::tuple{g.PG_L, "PG_L", "Building height (m)", kBuildingHeightRange}})
        if (!text.trimmed().isEmpty() && !ReadNumberBox(text, range)) {
            messages.Message(
                NumberBoxRefusal(h.captions.value(QLatin1String(column), QLatin1String(caption)), text, range),
                MsgIcon::Warning);
            return refuse(QLatin1String(column));
        }
    // A value stored before is kept as it is: only a changed one is checked.
    const std::optional<ProjectPreferences> stored =
        s.CurrentProject == -1 ? std::nullopt : LoadProjectPreferences(db, s.CurrentProject);
    const NumberField* refusedField = nullptr;
    const QString refused = RefusedHeaderNumber(
        [&p, &stored](const NumberField& f) -> std::optional<QString> {
            const QString text = (p.*f.member).trimmed();
            if (stored && ((*stored).*f.member).trimmed() == text && NumberValue(text)) return std::nullopt;
            return p.*f.member;
        },
        [&h](const NumberField& f) { return h.captions.value(QLatin1String(f.column), QLatin1String(f.caption)); },
        &refusedField);
    if (!refused.isEmpty()) {
        messages.Message(refused, MsgIcon::Warning);
        return refuse(QLatin1String(refusedField->column));
    }
    // The general discount as it is stored: nothing for a blank text (no
    // discount), else the number the check reads from the text.
    std::optional<int32_t> generalDiscount;
    if (h.discountKind == DiscountKind::General) {
        // The general discount stored before is kept as it is, as the numbers
        // are: the same value of the same kind. A value whose kind is switched
        // is a new one, checked against the range of its new kind.
        const QList<DiscountRow> before =
            s.CurrentProject == -1 ? QList<DiscountRow>() : LoadDiscountRows(db, s.CurrentProject);
        const bool kept = !before.isEmpty() && before.first().Type != 2 &&
                          (before.first().Type == 11 ? 1 : 0) == (h.generalType == 1 ? 1 : 0) &&
                          QString::number(before.first().Discount) == h.generalValue.trimmed();
        if (kept) {
            generalDiscount = before.first().Discount;
        } else if (!h.generalValue.trimmed().isEmpty()) {
            generalDiscount = GeneralDiscountValue(h.generalValue, h.generalType);
            if (!generalDiscount) {
                messages.Message(
                    RefusedGeneralDiscount(h.generalValue, h.generalType,
                                           h.captions.value(QStringLiteral("Discount"), QStringLiteral("Value:"))),
                    MsgIcon::Warning);
                return refuse(QStringLiteral("Discount"));
            }
        }
    }
    QVariantList numbers;
    for (const NumberField& f : kNumberFields) numbers << *NumberValue(p.*f.member);
    const bool isNew = s.CurrentProject == -1;
    if (!isNew && !LoadProjectRow(db, s.CurrentProject)) {
        TellError(messages, GetMessageOr(kMsgProjectGoneHeaderNotSaved,
                                         QStringLiteral("The project %1 is no longer in the database; its header "
                                                        "was not saved."))
                                .arg(s.CurrentProject));
        return -1;
    }
    if (!store) return 0;
    const bool executed = isNew ? false : g.Executed;
    const QString name = isNew ? s.ProjectDirName : g.PG_NAME;

    QList<DiscountRow> discounts;
    if (generalDiscount) {
        discounts.append({QString(), *generalDiscount, 10 + (h.generalType == 1 ? 1 : 0)});
    } else if (h.discountKind == DiscountKind::Explicit) {
        for (const DiscountNode& n : h.tree)
            if (n.discount != 0) discounts.append({n.code, n.discount, 2});
    }

    int32_t nr = s.CurrentProject;
    // Why the database refused the header: told once it is rolled back.
    const std::optional<QString> notSaved = WhyNotStored(db, [&](QString&) {
        bool ok = true;
        const QVariantList general{g.PG_DESIGN, g.PG_DATE, g.PG_REF, g.PG_SYS, g.PG_SER, g.PG_REM,
                                   g.PG_Pv,     g.PG_L,    executed ? 1 : 0};
        if (isNew) {
            QSqlQuery q = db.Query(QStringLiteral("INSERT INTO PROJ_GENERAL (PG_NAME, PG_DESIGN, PG_DATE, PG_REF, "
                                                  "PG_SYS, PG_SER, PG_REM, PG_Pv, PG_L, Executed) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                   QVariantList{name} + general);
            ok = q.isActive();
            if (ok) nr = q.lastInsertId().toInt();
            ok = ok && nr > 0;
        } else {
            ok = db.Exec(QStringLiteral("UPDATE PROJ_GENERAL SET PG_DESIGN = ?, PG_DATE = ?, PG_REF = ?, PG_SYS = ?, "
                                        "PG_SER = ?, PG_REM = ?, PG_Pv = ?, PG_L = ?, Executed = ? WHERE PG_NR = ?"),
                         general + QVariantList{nr});
        }
        if (ok) {
            QStringList cols{QStringLiteral("PP_SURF"),         QStringLiteral("PP_GLASS"),
                             QStringLiteral("PP_GLAZ_B"),       QStringLiteral("PP_CORNER"),
                             QStringLiteral("PP_COST_EXEC"),    QStringLiteral("PP_GEN_COST_CFG"),
                             QStringLiteral("PP_SCHEME1"),      QStringLiteral("PP_SCHEME2"),
                             QStringLiteral("PP_CRR")};
            // The schemes have no box of their own in the window: an empty one
            // stays NULL, as a project is made with it.
            const auto scheme = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
            QVariantList values{p.PP_SURF,         p.PP_GLASS,           p.PP_GLAZ_B,          p.PP_CORNER,
                                p.PP_COST_EXEC,    p.PP_GEN_COST_CFG,    scheme(p.PP_SCHEME1), scheme(p.PP_SCHEME2),
                                p.PP_CRR};
            for (const NumberField& f : kNumberFields) cols << QLatin1String(f.column);
            values += numbers;
            // A project whose preferences row is missing gets one.
            const auto exists = db.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROJ_PREFERENCES WHERE PG_NR = ?"),
                                          {nr});
            if (!exists) {
                ok = false;
            } else if (exists->toInt() == 0) {
                QStringList marks;
                for (int i = 0; i <= cols.size(); ++i) marks << QStringLiteral("?");
                ok = db.Exec(QStringLiteral("INSERT INTO PROJ_PREFERENCES (PG_NR, %1) VALUES (%2)")
                                 .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                             QVariantList{nr} + values);
            } else {
                ok = db.Exec(QStringLiteral("UPDATE PROJ_PREFERENCES SET %1 = ? WHERE PG_NR = ?")
                                 .arg(cols.join(QStringLiteral(" = ?, "))),
                             values + QVariantList{nr});
            }
        }
        if (ok) ok = db.Exec(QStringLiteral("DELETE FROM Discounts WHERE PG_NR = ?"), {nr});
        for (const DiscountRow& d : discounts) {
            if (!ok) break;
            ok = db.Exec(QStringLiteral("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (?, ?, ?, ?)"),
                         {nr, d.MatType, d.Discount, d.Type});
        }
        return ok;
    });
    if (notSaved) {
        TellError(messages, GetMessageOr(kMsgProjectHeaderNotSaved, QStringLiteral("The project header could not be saved: %1"))
                                .arg(*notSaved));
        return -1;
    }
    // The preferences file is written for other programs; nothing here reads
    // it. The header is stored whether or not it can be written: the user is
    // told of a file that could not be.
    const QString prefPath = PreferencesFilePath(s, name);
    QDir().mkpath(QFileInfo(prefPath).absolutePath());
    CollectedMessages why;  // the message below names the file
    if (!IsUsableFileName(name) ||
        !WriteFileAtomically(prefPath,
                             EncodePreferencesFile(nr, p, discounts, QString::number(generalDiscount.value_or(0))),
                             why))
        messages.Message(GetMessageOr(kMsgPreferencesFileNotWritten,
                                      QStringLiteral("The project header was saved, but the preferences file \"%1\" "
                                                     "could not be written: %2."))
                             .arg(prefPath, FileUnwritableCause(prefPath)),
                         MsgIcon::Warning);

    s.ProjectDesign = g.PG_DESIGN;
    s.ProjectDate = g.PG_DATE;
    s.ProjectRef = g.PG_REF;
    s.ProjectSystem = g.PG_SYS;
    s.ProjectSeries = g.PG_SER;
    s.ProjectRemarks = g.PG_REM;
    s.ProjectPv = g.PG_Pv;
    s.ProjectHeight = g.PG_L;
    s.ProjectColour = p.PP_SURF;
    s.ProjectGlass = p.PP_GLASS;
    s.ProjectGlazingBead = p.PP_GLAZ_B;
    s.CurrentProject = nr;
    s.ProjectExecutionCostMode = p.PP_COST_EXEC;
    s.LastPositionNr.clear();
    s.ParentPositionName.clear();
    s.ProjectExecuted = executed;
    s.ProjectCurrency2 = p.PP_CRR;
    s.ProjectExchangeRate = p.PP_CRRV.toDouble();
    s.ProjectCornerType = p.PP_CORNER;
    return nr;
}

}  // namespace

int32_t SaveProjectHeader(AppState& s, const ProjectHeader& h, MessageSink& messages, QString* refused) {
    return CheckAndSaveProjectHeader(s, h, messages, true, refused);
}

bool ProjectHeaderMayBeSaved(AppState& s, const ProjectHeader& h, MessageSink& messages, QString* refused) {
    return CheckAndSaveProjectHeader(s, h, messages, false, refused) >= 0;
}

QString HeaderNumberInput(const QString& column) {
    for (const NumberField& f : kNumberFields)
        if (column == QLatin1String(f.column)) return QLatin1String(f.component);
    return QString();
}

// ---------------------------------------------------------------------------
// Header defaults
// ---------------------------------------------------------------------------

QList<HeaderDefault> LoadHeaderDefaults(Database& settings, bool* failed) {
    QList<HeaderDefault> out;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT Component, Value FROM ProjectHeader ORDER BY rowid"));
    while (q.next()) out.append({Text(q.value(0)), Text(q.value(1))});
    const bool notRead = settings.ReadFailed(q);
    if (failed) *failed = notRead;
    return notRead ? QList<HeaderDefault>() : out;
}

void TellHeaderDefaultsNotRead(Database& settings, MessageSink& messages) {
    TellTableNotRead(messages, QStringLiteral("ProjectHeader"), settings.LastError());
}

namespace {

// The stored value of the default of `component`; nothing without a row.
std::optional<QString> HeaderDefaultValue(const QList<HeaderDefault>& rows, QLatin1String component) {
    for (const HeaderDefault& r : rows)
        if (r.first == component) return r.second;
    return std::nullopt;
}

}  // namespace

QString RefusedHeaderDefault(const QList<HeaderDefault>& rows, const QHash<QString, QString>& captions,
                             QString* refusedInput) {
    const auto value = [&rows](const char* component) { return HeaderDefaultValue(rows, QLatin1String(component)); };
    // The general value counts only with the general kind, the one that shows it.
    if (const auto kind = value("tipd"), general = value("Edit21");
        kind && general && kind->trimmed() == QLatin1String("1")) {
        const QString label = captions.value(QStringLiteral("Edit21"));
        const QString refused = RefusedGeneralDiscount(*general, value("gdtip").value_or(QString()).trimmed().toInt(),
                                                       label.isEmpty() ? QStringLiteral("Value:") : label);
        if (!refused.isEmpty()) {
            if (refusedInput) *refusedInput = QStringLiteral("Edit21");
            return refused;
        }
    }
    const NumberField* refusedField = nullptr;
    const QString refused = RefusedHeaderNumber(
        [&rows](const NumberField& f) -> std::optional<QString> {
            for (const HeaderDefault& r : rows)
                if (r.first == QLatin1String(f.component)) return r.second;
            return std::nullopt;
        },
        [&captions](const NumberField& f) {
            const QString label = captions.value(QLatin1String(f.component));
            return label.isEmpty() ? QString::fromLatin1(f.caption) : label;
        },
        &refusedField);
    if (refusedInput && refusedField) *refusedInput = QLatin1String(refusedField->component);
    return refused;
}

bool SaveHeaderDefaults(Database& settings, const QList<HeaderDefault>& rows, MessageSink& messages,
                        const QHash<QString, QString>& captions) {
    if (const QString refused = RefusedHeaderDefault(rows, captions); !refused.isEmpty()) {
        messages.Message(refused, MsgIcon::Warning);
        return false;
    }
    // A general discount is stored as the number the check read from it, as
    // the project header stores it.
    const auto value = [&rows](const char* component) {
        return HeaderDefaultValue(rows, QLatin1String(component)).value_or(QString());
    };
    const bool general = value("tipd").trimmed() == QLatin1String("1");
    const std::optional<int32_t> discount = GeneralDiscountValue(value("Edit21"), value("gdtip").trimmed().toInt());
    // Why the database refused the defaults: told once they are rolled back.
    const std::optional<QString> why = WhyNotStored(settings, [&](QString&) {
        if (!settings.Exec(QStringLiteral("DELETE FROM ProjectHeader"))) return false;
        for (const HeaderDefault& r : rows) {
            const bool read = general && discount && r.first == QLatin1String("Edit21");
            if (!settings.Exec(QStringLiteral("INSERT INTO ProjectHeader (Component, Value) VALUES (?, ?)"),
                               {r.first, read ? QString::number(*discount) : r.second}))
                return false;
        }
        return true;
    });
    if (why)
        messages.Message(AsSentence(GetMessageOr(kMsgHeaderDefaultsNotSaved, QStringLiteral("The header defaults could not be saved: %1"))
                                        .arg(*why)),
                         MsgIcon::Error);
    return !why;
}

}  // namespace kesto
