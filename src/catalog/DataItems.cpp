/*
 * Edits the items table with boxes laid out in four columns, two search boxes that exclude each
 * other, and a link to the main window's item information. The number in a box's object name
 * decides whether an ordinary user may write in it, so ApplyAdminMode and OpenToUser depend on the
 * names given in the constructor. Searches and moves through the records pass through ShowInfo,
 * which refreshes the information if it is already visible.
 */
#include "catalog/DataItems.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>

#include "app/engine/AppState.h"
#include "app/widgets/MainServices.h"
#include "catalog/engine/EditorSetups.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_DataItems* F_DataItems = nullptr;

namespace {

// The boxes an ordinary user may type in: operation times, unit and surface
// prices, optimisation parameters.
bool OpenToUser(int box) {
    // The numbers are those of the DBEdit names: 19 to 23 and 38 to 42 are ITEM_OP1 to ITEM_OP10,
    // 25 is the unit price, 26 to 35 are the surface prices, 5 and 37 the optimising parameters.
    // The gaps matter: 24 (stock) and 36 (ITEM_CONTIN) stay closed. Renumbering a box changes who
    // may edit it.
    return (box >= 19 && box <= 23) || (box >= 25 && box <= 35) || (box >= 38 && box <= 42) || box == 5 ||
           box == 37;
}

}  // namespace

TF_DataItems::TF_DataItems(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_DataItems"), QStringLiteral("Items"), ItemsEditorSetup(), AdminMode::Own) {
    AddField("DBEdit1", QStringLiteral("ITEM_NO"), QStringLiteral("Item-No (old)"));
    AddField("DBEdit2", QStringLiteral("ITEM_COD_FABRICA"), QStringLiteral("Item-No (new)"));
    AddField("DBEdit3", QStringLiteral("ITEM_MATCHCODE"), QStringLiteral("Matchcode"));
    AddField("DBEdit4", QStringLiteral("ITEM_DESIGNATION"), QStringLiteral("Designation"));
    AddField("DBEdit43", QStringLiteral("ITEM_DESIGN_1"), QStringLiteral("English designation"));
    AddField("DBEdit6", QStringLiteral("ITEM_GROUP"), QStringLiteral("Item-Group"));
    AddField("DBEdit7", QStringLiteral("ITEM_UNIT"), QStringLiteral("Unit (S=piece/M=lm/Q=sm)"));
    AddField("DBEdit5", QStringLiteral("ITEM_OPTIMISE"), QStringLiteral("Optimizing parameter"));
    AddField("DBEdit37", QStringLiteral("ITEM_OPTIMISE2"), QStringLiteral("(V)"));
    AddHeading("Label44", QStringLiteral("Sortcode"));
    AddField("DBEdit8", QStringLiteral("ITEM_SC_CALC"), QStringLiteral("Calculation"));
    AddField("DBEdit9", QStringLiteral("ITEM_SC_PARTS"), QStringLiteral("List of parts"));
    AddField("DBEdit10", QStringLiteral("ITEM_SC_OPTIMISE"), QStringLiteral("Optimise"));
    AddField("DBEdit11", QStringLiteral("ITEM_SC_MAT"), QStringLiteral("List of Mat."));

    AddField("DBEdit12", QStringLiteral("ITEM_WEIGHT"), QStringLiteral("Weight"), 1);
    AddField("DBEdit13", QStringLiteral("ITEM_DEV_CHEM"), QStringLiteral("Development chem. (mm)"), 1);
    AddField("DBEdit14", QStringLiteral("ITEM_DEV_MECH"), QStringLiteral("Development mech. (mm)"), 1);
    AddField("DBEdit15", QStringLiteral("ITEM_DEV_MECH1"), QString(), 1);
    AddField("DBEdit16", QStringLiteral("ITEM_DEV_MECH2"), QString(), 1);
    AddField("DBEdit17", QStringLiteral("ITEM_QUANTITY"), QStringLiteral("Quantity / Sales unit"), 1);
    AddField("DBEdit18", QStringLiteral("ITEM_PRICE"), QStringLiteral("Price / Sales unit"), 1);
    AddField("DBEdit24", QStringLiteral("ITEM_STOCK"), QStringLiteral("Stock (W1,W3,W4)"), 1);
    AddField("DBEdit36", QStringLiteral("ITEM_CONTIN"), QStringLiteral("Contin. Item"), 1);
    AddField("DBEdit25", QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("Price per unit"), 1);

    QLabel* surfaces = AddHeading("Label45", QStringLiteral("Price/Im surf."), 2);
    for (int i = 1; i <= 10; ++i) {
        // Surface price i sits in box 25 + i: price 1 in DBEdit26, price 10 in DBEdit35. The tenth
        // is captioned "Price 2" instead of by its number.
        const QByteArray name = "DBEdit" + QByteArray::number(25 + i);
        AddField(name.constData(), QStringLiteral("ITEM_PRICE_SURF%1").arg(i),
                 i < 10 ? QStringLiteral("%1.").arg(i) : QStringLiteral("Price 2"), 2);
    }
    QLabel* times = AddHeading("Label46", QStringLiteral("Operations Times:"), 3);
    for (int i = 1; i <= 10; ++i) {
        // The times use two separate runs of box numbers: i = 5 gives 18 + 5 = 23, i = 6 gives 32
        // + 6 = 38.
        const int box = i <= 5 ? 18 + i : 32 + i;
        const QByteArray name = "DBEdit" + QByteArray::number(box);
        AddField(name.constData(), QStringLiteral("ITEM_OP%1").arg(i), QStringLiteral("%1.").arg(i), 3);
    }

    auto* label2 = Named<QLabel>(SearchBox, "Label_Search2", QStringLiteral("Item-No (new)"));
    Edit2 = Named<QLineEdit>(SearchBox, "Edit2");
    AddSearchBox(label2, Edit2);
    // textEdited answers typing but not clear(), so emptying this box in SearchChanged does not
    // start a second search.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
        // Done before the search, so that whatever the emptied box sets off comes first and the
        // search by the new number has the last word.
        if (!t.isEmpty()) Edit1->clear();
        Editor().Search(QStringLiteral("item_cod_fabrica"), t);
        ShowInfo(true);
    });

    SpeedButton1 = Named<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    SpeedButton1->setToolTip(QStringLiteral("Item information"));
    BottomRow()->addWidget(SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ShowInfo(false); });

    FinishForm(QStringLiteral("ITEM_NO"), QStringLiteral("Item-No (old )"));
    AttachItemsCheck(Editor());
    // A surface price or an operation time is labelled by its number alone
    // ("3."): a message names it with its heading ("Operations Times 3.").
    Data().FieldCaption = [base = Data().FieldCaption, surfaces, times](const QString& column) {
        // base is the function that was installed before, captured before the assignment replaces
        // it.
        const QString caption = base ? base(column) : QString();
        // Matches digits and a dot and nothing else: "3." gets a heading, while "Price 2" is
        // returned as it is.
        static const QRegularExpression numbered(QStringLiteral("^\\d+\\.$"));
        if (!numbered.match(caption).hasMatch()) return caption;
        QLabel* heading = column.startsWith(QLatin1String("ITEM_PRICE_SURF"), Qt::CaseInsensitive) ? surfaces : times;
        // The heading loses its mnemonic mark and colon, so "Operations Times:" and "3." become
        // "Operations Times 3.".
        return QString(heading->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed() +
               QLatin1Char(' ') + caption;
    };
}

void TF_DataItems::SearchChanged(const QString& text) {
    // The test for empty text matters: when a search by the new number empties Edit1, an empty
    // text arriving here must not wipe what is being typed in Edit2.
    if (!text.isEmpty()) Edit2->clear();
    Editor().Search(QStringLiteral("ITEM_NO"), text);
    ShowInfo(true);
}

// With onlyWhenVisible set, it updates information that is already showing but never opens it; the
// button passes false and opens it. Without a current record nothing happens.
void TF_DataItems::ShowInfo(bool onlyWhenVisible) {
    if (onlyWhenVisible && !Main().ItemInfoVisible()) return;
    if (!Data().IsOpen() || Data().CurrentRow() < 0) return;
    Main().ShowItemInfo(Data().Text(QStringLiteral("ITEM_NO")));
    // Brings the focus back to this form, so that typing or moving on can continue.
    activateWindow();
}

void TF_DataItems::AfterButton(Button b, bool) {
    if (b == Button::First || b == Button::Prior || b == Button::Next || b == Button::Last) ShowInfo(true);
}

// Ordinary users get no Insert or Delete button, only moving, Post and Cancel, and of the boxes
// only those OpenToUser admits.
void TF_DataItems::ApplyAdminMode() {
    const bool admin = App().AdministratorMode;
    SButton->setVisible(admin);
    if (admin) {
        ShowNavButtons(TDBNavigator::AllButtons());
    } else {
        ShowNavButtons({Button::First, Button::Prior, Button::Next, Button::Last, Button::Post, Button::Cancel});
    }
    for (QLineEdit* e : FieldEdits()) {
        // "DBEdit" has six characters, so "DBEdit37" gives 37. A name without a number there gives
        // 0, which OpenToUser refuses, and the box stays read-only for ordinary users.
        const int box = e->objectName().mid(6).toInt();
        SetBoxWritable(e, admin || OpenToUser(box));
    }
}

}  // namespace kesto
