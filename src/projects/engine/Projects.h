#pragma once
// Projects in the PROJECTS database: finding and opening a project, checking
// the name of a new one, copying a project whole, and the project header (its
// general row, its preferences, its discounts, the preferences file and the
// header defaults). No widgets: the forms of the projects folder call these.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "app/engine/DiscountStore.h"

namespace kesto {

class MessageSink;

class Database;
struct AppState;

// One row of PROJ_GENERAL (its columns in their fixed order).
struct ProjectRow {
    int32_t PG_NR = -1;
    QString PG_DESIGN, PG_DATE, PG_REF, PG_SYS, PG_SER, PG_REM, PG_NAME, PG_Pv, PG_L;
    bool Executed = false;
};

// One row of PROJ_PREFERENCES as the header shows it: texts for the edits,
// integers for the choices.
struct ProjectPreferences {
    QString PP_SURF, PP_GLASS, PP_GLAZ_B;
    int32_t PP_CORNER = 4;
    int32_t PP_COST_EXEC = 1;
    QString PP_COST_EXEC_VAL = QStringLiteral("0");
    QString PP_CUT_P = QStringLiteral("0"), PP_CUT_A = QStringLiteral("0"), PP_CUT_G = QStringLiteral("0");
    QString PP_GEN = QStringLiteral("19");
    QString PP_TRANSP_MP = QStringLiteral("0"), PP_TRANSP_PR = QStringLiteral("0");
    QString PP_PR = QStringLiteral("0"), PP_CHARGE = QStringLiteral("0");
    int32_t PP_GEN_COST_CFG = 0;
    QString PP_SCHEME1, PP_SCHEME2;
    QString PP_CRRV = QStringLiteral("1"), PP_CRR = QStringLiteral("EUR");
    QString PP_c_manufactura = QStringLiteral("0"), PP_c_montaj = QStringLiteral("0"),
            PP_c_op_sup = QStringLiteral("0");
};

// --- search and open ---

// The projects a search lists, by PG_NR: by the beginning of the name (an empty
// text lists all), or by number (a text that is not a number lists all).
// Project 0, the predefined structures, is listed only when asked by its number.
// A database that cannot be read lists nothing; `failure` (when given) then
// receives its reason, else it is left empty.
QList<ProjectRow> FindProjects(Database& db, bool byNumber, const QString& text, QString* failure = nullptr);
// The project's row, its preferences row: nothing without one, or when the
// table cannot be read (`failed`, when given, then set; LastError() says why).
std::optional<ProjectRow> LoadProjectRow(Database& db, int32_t pgNr, bool* failed = nullptr);
std::optional<ProjectPreferences> LoadProjectPreferences(Database& db, int32_t pgNr, bool* failed = nullptr);

// Makes the project the open one: the project fields of the state, and its
// preferences (the defaults above when it has no preferences row).
void ApplyOpenedProject(AppState& s, const ProjectRow& row, const std::optional<ProjectPreferences>& prefs);
// The main window's caption with a project open.
QString ProjectCaption(const AppState& s);

// --- new project ---

enum class ProjectNameCheck { Empty, Refused, Exists, Ok, NotRead };
// Empty (no name, or blanks alone): the name is needed. Refused (message 179): "_", path separators, "." or
// "..", control or reserved characters, a name that could not name a folder.
// Exists (message 61, asked first): a project of that name is there, also
// when the names differ only by letter case or blanks at their ends.
// NotRead: the projects cannot be read, so whether one has the name is not
// known (ProjectsNotRead tells why).
ProjectNameCheck CheckNewProjectName(Database& db, const QString& name);
// A folder left by a project deleted before (its folder could not be
// removed) may still hold that project's files, which the positions of a
// new project of its name would take for their own: the message refusing
// `name` for a new project (File > New, or a project taken in) while its
// folder holds a file, else empty. Empty folders alone hold nothing to lose.
QString EarlierProjectFolderRefusal(const AppState& s, const QString& name);

// Copies the project `sourceName` (found as FindStoredProject finds it, in
// any letter case and without end blanks) whole as the new project `newName`: its
// PROJ_GENERAL row (under the new name), preferences, the seven per-project
// lists, its positions (special ones excepted) with their grids, position files
// and added materials, nested positions pointing at the copies of their
// holders. One unit of work: on any failure nothing is left behind (rows rolled
// back, the files it wrote and the folders it made removed) and only then is
// `messages` told, once, in the user's language, what was not copied and why
// (the steps tell nothing of their own). Returns
// the new project's number, or -1. The state's ProjectDirName and
// ParentPositionName are put back as they were.
int32_t CopyProject(AppState& s, const QString& sourceName, const QString& newName, MessageSink& messages);

// --- delete ---

// Deletes the rows of project `pgNr` in one transaction: its positions (those
// nested in others too, which carry the project's number as well) from every
// table that keeps rows of a position, and every row keyed by the project's
// number (DeleteProjectRows). All of them go, or none; other projects' rows
// stay. The project folder is not touched. False (`messages` told why) when
// nothing was deleted; project 0 and numbers below it are refused.
bool DeleteProject(Database& db, int32_t pgNr, MessageSink& messages);

// --- discounts ---

// Number of "." in the text plus one.
int CountDotParts(const QString& text);

// The project's rows: DiscountRow and LoadDiscountRows (app/engine/DiscountStore.h).

// One node of the discount tree: a material type of the first or second level.
struct DiscountNode {
    QString code;
    QString description;  // in the current language
    int32_t discount = 0;
    int parent = -1;  // index of the parent node, -1 for a top-level one
    QString Text() const;
};
struct MatTypeEntry {
    QString code, description;
};
// The material types, in their stored order; none when the table cannot be
// read whole (`failed`, when given, then set; LastError() says why).
QList<MatTypeEntry> LoadMatTypes(Database& settings, bool* failed = nullptr);
struct SeriesChoice {
    QString code, text;  // text: "code - description"
};
// The series a project may take; none when the table cannot be read whole
// (`failed` as above).
QList<SeriesChoice> LoadSeriesChoices(Database& settings, bool* failed = nullptr);
// The tree of `types` (deeper than two levels left out) with the discounts of
// `rows`; descriptions translated through the message table when a message
// holds exactly that text.
QList<DiscountNode> BuildDiscountTree(const QList<MatTypeEntry>& types, const QList<DiscountRow>& rows);
// The general discount a text gives, as the header's check and its save both
// read it: a whole number inside the range of the kind (`generalType` 1 a fixed
// amount, else a percentage), read as a number is ("5.0" is 5, "1e1" 10);
// nothing for any other text.
std::optional<int32_t> GeneralDiscountValue(const QString& text, int32_t generalType);
// The discount typed for a material type whose discount is `current`: a whole
// percentage from 0 to 100, a blank text 0 (no discount), `current` typed again
// kept as it is; anything else is refused, told to `messages` naming
// `caption` (the material type) and the text typed, and gives nothing.
std::optional<int32_t> ReadMaterialDiscount(const QString& text, int32_t current, const QString& caption,
                                            MessageSink& messages);

// --- the project header ---

enum class DiscountKind { None = 0, General = 1, Explicit = 2 };

struct ProjectHeader {
    ProjectRow general;  // PG_NR ignored: the project is AppState::CurrentProject
    ProjectPreferences prefs;
    DiscountKind discountKind = DiscountKind::None;
    int32_t generalType = 0;  // 0 percent, 1 fixed amount
    QString generalValue = QStringLiteral("0");
    QList<DiscountNode> tree;  // the explicit discounts, built for this project
    QList<SeriesChoice> series;  // the series it may take (LoadSeriesChoices)
    // What the form's labels show for the number fields and the customer, by
    // column (PG_Pv, PG_L, PP_..., PG_REF): a refusal names the field by it,
    // by its built-in caption where the form gives none.
    QHash<QString, QString> captions;
};

// What the header shows for the open project (CurrentProject), or for a new
// one (-1): its rows, its discounts, its tree and the series. Nothing when
// the project's PROJ_GENERAL row is missing; nothing either when one of these
// tables cannot be read whole: that is told to `messages` once, naming the
// table and the database's reason, and `notRead` (when given) set.
std::optional<ProjectHeader> LoadProjectHeader(AppState& s, MessageSink& messages, bool* notRead = nullptr);

// Saves the header of the open project (CurrentProject; -1 creates the
// project under ProjectDirName) as one unit: PROJ_GENERAL, PROJ_PREFERENCES
// (created when missing), its Discounts rows; then the preferences file; then
// the state takes the saved project. Refused with a message, nothing written:
// a customer that is not a company, a number field that is not a number, an
// existing project whose PROJ_GENERAL row is missing. A preferences file that
// cannot be written does not stop the save: `messages` is told, and the
// project's number returned all the same. Returns the project's number, or -1;
// `refused`, when given, is set as ProjectHeaderMayBeSaved sets it.
int32_t SaveProjectHeader(AppState& s, const ProjectHeader& h, MessageSink& messages, QString* refused = nullptr);
// Whether SaveProjectHeader would take `h`: its refusals checked (and
// `messages` told), nothing written. `refused`, when given, is set to the
// value a refusal is about, by its key in `h.captions` (PG_REF, PG_Pv, PG_L,
// a preferences column, Discount for the general discount).
bool ProjectHeaderMayBeSaved(AppState& s, const ProjectHeader& h, MessageSink& messages,
                             QString* refused = nullptr);
// The input (its name) that shows the header's number column `column` (a
// preferences column), in the header and in its defaults; empty for another
// column.
QString HeaderNumberInput(const QString& column);

// The preferences file's bytes: records of a 32-bit little-endian byte count
// and that many bytes of text.
QByteArray EncodePreferencesFile(int32_t pgNr, const ProjectPreferences& p, const QList<DiscountRow>& discounts,
                                 const QString& generalValueText);
QString PreferencesFilePath(const AppState& s, const QString& projectName);

// --- header defaults (SETTINGS table ProjectHeader) ---

using HeaderDefault = QPair<QString, QString>;  // component name, value
// Nothing, `failed` set, when the rows cannot be read whole: defaults read in
// part, stored back, would replace the rest.
QList<HeaderDefault> LoadHeaderDefaults(Database& settings, bool* failed = nullptr);
// Tells that the header defaults could not be read, and why.
void TellHeaderDefaultsNotRead(Database& settings, MessageSink& messages);
// The message refusing the first number of `rows` that the project header's
// box of the same name refuses (a text that is no number; an exchange rate
// of 0 or less), the box named by `captions` (by input name) where it has a
// caption; empty when every value is taken. `refusedInput`, when given, is
// set to the name of the input refused.
QString RefusedHeaderDefault(const QList<HeaderDefault>& rows, const QHash<QString, QString>& captions = {},
                             QString* refusedInput = nullptr);
// Replaces the table's rows with `rows`, in one unit of work. False
// (`messages` told why) when a value is refused (RefusedHeaderDefault:
// nothing is written) or the database refuses.
bool SaveHeaderDefaults(Database& settings, const QList<HeaderDefault>& rows, MessageSink& messages,
                        const QHash<QString, QString>& captions = {});

}  // namespace kesto
