/*
 * Lets the user enter percentages for twelve prices and applies them to the database in one run. A
 * click on Modify makes Request collect the boxes as plain text, BuildPriceStatement turns that
 * into a statement or a refusal, and RunPriceChange carries the statement out. The dialog hides
 * only after a successful run, so a refusal or failure leaves the input in place to be corrected.
 * Percentages and their names share one index: 0 is the unit price, 1 to 10 the surface prices and
 * 11 the price.
 */
#include "catalog/ModifyPrice.h"

#include "app/widgets/Translate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/widgets/FormMessages.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_ModifyPrice* F_ModifyPrice = nullptr;

TF_ModifyPrice::TF_ModifyPrice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ModifyPrice"));
    setWindowTitle(QStringLiteral("Modify Price"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* g = new QGridLayout(this);
    // A text after a box stands apart from it (it names the next box).
    g->setHorizontalSpacing(10);
    // Returns the label so that a caller can align it or keep it; the three kept as members are
    // read again by Request.
    auto label = [&](const char* name, const QString& text, int row, int col, int span = 1) {
        auto* l = Named<QLabel>(this, name, text);
        g->addWidget(l, row, col, 1, span);
        return l;
    };
    auto edit = [&](const QString& name, const QString& text, int row, int col) {
        auto* e = Named<QLineEdit>(this, name, text);
        e->setMinimumWidth(60);
        e->setMaximumWidth(80);
        g->addWidget(e, row, col);
        return e;
    };
    label("Label1", QStringLiteral("Rounding:"), 0, 0);
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    // The order of these entries is part of the logic, because Request casts the chosen index
    // straight to PriceRounding. An entry added or moved here needs the same change in that enum.
    ComboBox1->addItems({QStringLiteral("None"), QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Nearest")});
    ComboBox1->setProperty(kTranslatedItems, true);
    ComboBox1->setCurrentIndex(0);
    g->addWidget(ComboBox1, 0, 1);
    label("Label2", QStringLiteral("to multiples of"), 0, 2);
    Edit1 = edit(QStringLiteral("Edit1"), QStringLiteral("0.01"), 0, 3);
    label("Label3", QStringLiteral("Item-groups"), 1, 0);
    label("Label4", QStringLiteral("("), 1, 1)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // at its box
    Edit2 = Named<QLineEdit>(this, "Edit2");
    g->addWidget(Edit2, 1, 2, 1, 3);
    label("Label5", QStringLiteral(")"), 1, 5);
    label("Label6", QStringLiteral("Percentage to add (or subtract if negative)"), 2, 0, 6);
    unitPriceLabel_ = label("Label7", QStringLiteral("Unit price"), 3, 0);
    Edit3 = edit(QStringLiteral("Edit3"), QStringLiteral("0"), 3, 1);
    priceLabel_ = label("Label8", QStringLiteral("Price"), 3, 2);
    Edit13 = edit(QStringLiteral("Edit13"), QStringLiteral("0"), 3, 3);
    surfacePricesLabel_ = label("Label9", QStringLiteral("Surface prices:"), 4, 0, 2);
    for (int i = 1; i <= 10; ++i) {
        // Five prices go on each row, and each takes two grid columns, one for the number and one
        // for the box. Price 7 gives row 5 + 6 / 5 = 6 and column (6 % 5) * 2 = 2, so its box
        // stands in column 3.
        const int row = 5 + (i - 1) / 5, col = ((i - 1) % 5) * 2;
        // Each number beside its own box, away from the box before it.
        auto* l = new QLabel(QString::number(i), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(l, row, col);
        if (col > 0) g->setColumnMinimumWidth(col, 30);
        // Prices 1 to 9 get the names Edit4 to Edit12. Price 10 becomes Edit14, because Edit13 is
        // already the box of the plain price.
        SurfaceEdits[i] = edit(QStringLiteral("Edit%1").arg(i <= 9 ? i + 3 : 14), QStringLiteral("0"), row, col + 1);
    }
    label("Label10", QStringLiteral("It is a good idea to make a backup copy of the database first"), 7, 0, 8);
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Modify"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    g->addWidget(MyButton1, 8, 6);
    g->addWidget(MyButton2, 8, 8);
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(); });
    // Hiding keeps the dialog and what was typed in it; nothing here resets the boxes.
    connect(MyButton2, &QPushButton::clicked, this, [this] { hide(); });
    SetFormKeys(this, nullptr, MyButton2);
}

// Copies the texts as they stand, without parsing or checking them; that is left to
// BuildPriceStatement. SurfaceEdits[0] is never filled, so both loops must start at 1.
PriceChangeRequest TF_ModifyPrice::Request() const {
    PriceChangeRequest r;
    r.rounding = PriceRounding(ComboBox1->currentIndex());
    r.multiple = Edit1->text();
    r.groups = Edit2->text();
    r.percentages[0] = Edit3->text();
    for (int i = 1; i <= 10; ++i) r.percentages[size_t(i)] = SurfaceEdits[i]->text();
    r.percentages[11] = Edit13->text();
    // A refusal names the box as the form shows it, in the user's language.
    const auto shown = [](const QLabel* l) {
        // Strips the shortcut mark and the colon from a caption, so "Surface prices:" becomes
        // "Surface prices" and the third box is named "Surface prices 3".
        return QString(l->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
    };
    r.names[0] = shown(unitPriceLabel_);
    for (int i = 1; i <= 10; ++i) r.names[size_t(i)] = shown(surfacePricesLabel_) + QLatin1Char(' ') + QString::number(i);
    r.names[11] = shown(priceLabel_);
    return r;
}

// A numbered message is looked at before a refusal text, and either one ends the click before the
// database is touched.
void TF_ModifyPrice::MyButton1Click() {
    const PriceStatement s = BuildPriceStatement(Request());
    if (s.messageId) {
        Dialogs().Message(GetMessage(s.messageId), windowTitle());
        return;
    }
    if (!s.refusal.isEmpty()) {
        Dialogs().Message(s.refusal, windowTitle());
        return;
    }
    FormMessageSink messages(this);
    if (!RunPriceChange(App().ADOConnection2, s, messages)) return;
    hide();
}

}  // namespace kesto
