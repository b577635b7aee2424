#pragma once
// What "Stocks" and "Input materials" share: their buttons, the messages
// they show, the read-only grid of stock lines, the Help button's pickers
// for the item and colour boxes, and the stock as the answers given before
// they close will leave it.

#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "app/widgets/UnsavedInput.h"
#include "stock/engine/StockRules.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QVariant;
class QWidget;

namespace kesto {

class Database;

// Widgets are made under their names with Named<W>() (platform/widgets/Named.h).
// A push button that Enter in a box does not press.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text);
// The "i" button "SpeedButton1" that shows the typed item's information.
QToolButton* MakeItemInfoButton(QWidget* parent);

// A count or length as the boxes show it: empty when there is none.
QString IntText(const std::optional<qint64>& v);
// The text of one of the stock forms' own messages (kMsgAddLineToDocument
// to kMsgDocumentNeeds, kMsgLinePiece to kMsgDocumentNamedExists), in
// English where the messages lack it (a settings database made before them).
QString StockText(int id);
// A count of pieces as the forms' questions name it, in the grammatical
// number the count takes: "1 piece", "3 pieces" ("1 bucata", "3 bucati",
// "20 de bucati"). A text that is no whole number is named as a plural.
QString PiecesNamed(const QString& count);
// The box `box` as a message names it: its label's text without its
// accelerator and colon (its object name when it has no label).
QString BoxNamed(const QWidget* box);
// Shows message `message` of the program's messages (a stock message with its
// maximum), titled with the form `form` it is about.
void Say(const QWidget* form, int message);

// The boxes of one stock line: item, new item code, pieces, length, colour.
struct StockLineBoxes {
    QLineEdit* item = nullptr;
    QLineEdit* newCode = nullptr;
    QLineEdit* pieces = nullptr;
    QLineEdit* length = nullptr;
    QLineEdit* colour = nullptr;
};
// What the boxes of a line show, in the order above: a line is typed when
// they show other than what the form itself last put in them.
QStringList TextsOf(const StockLineBoxes& boxes);
// The line the boxes hold, as a question names it: its item, then the
// pieces (PiecesNamed), the length and the colour typed ("C50-01, 5 pieces"); a box left
// empty (or a count of "0") is not named.
QString LineNamed(const StockLineBoxes& boxes);
// The box of `boxes` that a typed line's refusal (its message number) is
// about: the item's (45 none, 46 unknown), the length's (50 to 52 and the
// length's limits), else the pieces' box.
QLineEdit* RefusedBox(int refusal, const StockLineBoxes& boxes);
// The stock's refusal `r` of a typed line shown, titled with the form `form`:
// its message, else the line not added to the stock (or not taken out of it,
// `takeOut`) and the database's reason. Its message number (0 when it has none).
int SayStockRefusal(const QWidget* form, const StockResult& r, bool takeOut);
// After a typed line was refused (by its boxes' values or by the stock, its
// message number `refusal`, 0 when none): the focus on the box the refusal
// is about (RefusedBox), whichever way the line was to be moved. False.
bool FocusRefusedBox(int refusal, const StockLineBoxes& boxes);

// Before a document header is stored under the name `doc` and the number
// `nr` for the company `custId` (its name `company`, empty for none): whether
// it may be. When that company has another document (not `exceptId`) of this
// name and number, the user is asked, the other named as it is stored, with
// its date: Yes lets it be stored, No (the default) keeps it to be changed.
// False too when the check failed (said).
bool MayStoreDocumentNamed(const QWidget* form, Database& projects, const QString& doc, qint64 nr,
                           const QVariant& custId, const QString& company, qint64 exceptId);

// What an answer given before a stock form closes does to the stock once it
// is carried out, as the engine makes it on `projects`.
using StockEffect = std::function<StockResult(Database& projects)>;
// `effect` tried on the stock as the answers given and not carried out yet
// will leave it (at the program's end every form answers before any answer
// is carried out, and the answers are carried out in the order they were
// given): their effects, then `effect`, in one transaction that is rolled
// back. Its outcome; nothing is written.
StockResult TryOnAnsweredStock(Database& projects, const StockEffect& effect);
// `answer`, its `effect` counted by TryOnAnsweredStock from now until the
// answer is carried out or dropped. An answer that carries out nothing is
// returned as it is.
CloseAnswer CountedOnTheStock(const CloseAnswer& answer, StockEffect effect);

// The grid "DBGrid1" of stock lines: one row selectable, nothing editable in
// place, the columns `headers` with `widths`.
QTableWidget* MakeStockLineGrid(QWidget* parent, const QStringList& headers, std::initializer_list<int> widths);

// The width a column of `grid` needs to show `text` whole in its cells.
int CellWidthFor(const QTableWidget* grid, const QString& text);
// Keeps every column of `grid` at least as wide as its head needs, also when
// the heads are translated later.
void KeepHeadsWhole(QTableWidget* grid);

// Whether `k` opens a box's chooser, as it drops a drop-down list down: F4,
// Alt+Down or Alt+Up.
bool OpensTheChooser(const QKeyEvent* k);

// The keys `keys` (without a modifier) on a row of `grid` run `act` with the
// current row, as a click or a double click on it does; the grid takes them.
void ActOnRowByKeys(QTableWidget* grid, std::initializer_list<int> keys, std::function<void(int row)> act);

// Runs the picker for `target`, the box last entered: the colour picker for
// the colour box, the item picker for the item or new-code box (a chosen item
// fills both codes and empties pieces, length and colour). Asks nothing when
// `target` is none of those boxes.
void PickForStockLineBox(QWidget* window, QWidget* target, const StockLineBoxes& boxes);

}  // namespace kesto
