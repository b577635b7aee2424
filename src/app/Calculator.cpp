/*
 * Builds a fixed-size calculator dialog and feeds its buttons and the keyboard into one
 * CalculatorEngine, which holds the calculation. A button click runs a handler on the engine and
 * then Refresh; a key press goes through keyPressEvent to Engine.Key, with Refresh following when
 * the engine takes the key. Refresh copies the engine's display text into the label, so a new path
 * that changes Engine has to call it too.
 */
#include "app/Calculator.h"
#include "platform/widgets/Named.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kesto {

TF_Calculator* F_Calculator = nullptr;

TF_Calculator::TF_Calculator(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Calculator"));
    setWindowTitle(QStringLiteral("Calculator"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setFixedSize(209, 208);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(3);
    st = Named<QLabel>(this, "st", QStringLiteral("0"));
    st->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    st->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    st->setAutoFillBackground(true);
    QPalette pal = st->palette();
    pal.setColor(QPalette::Window, Qt::white);
    st->setPalette(pal);
    QFont f = st->font();
    f.setPointSize(f.pointSize() + 5);
    st->setFont(f);
    grid->addWidget(st, 0, 0, 1, 5);

    // The click closure outlives this constructor, so it holds its own copy of handler. Tab focus
    // without click focus keeps a mouse click from moving the keyboard to the button.
    auto button = [this, grid](const char* name, const QString& caption, int row, int col, auto handler) {
        auto* b = Named<QPushButton>(this, name, caption);
        b->setFocusPolicy(Qt::TabFocus);
        grid->addWidget(b, row, col);
        connect(b, &QPushButton::clicked, this, [this, handler] {
            handler();
            Refresh();
        });
        return b;
    };
    // Digit keys: the digit is the button's tag.
    const char* digitNames[] = {"MyButton1", "MyButton2", "MyButton3", "MyButton4", "MyButton5",
                                "MyButton6", "MyButton7", "MyButton8", "MyButton9", "MyButton10"};
    const int digits[] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 0};
    for (int i = 0; i < 10; ++i) {
        const int d = digits[i];
        // The first nine digits fill rows 1 to 3 under the display: i = 4 is digit 5 at row 2,
        // column 1. The tenth, 0, would fall outside that block and is put at row 4, column 0.
        const int row = i < 9 ? 1 + i / 3 : 4;
        const int col = i < 9 ? i % 3 : 0;
        auto* b = button(digitNames[i], QString::number(d), row, col, [this, d] { Engine.Digit(d); });
        b->setProperty("tag", d);
    }
    button("MyButton12", QStringLiteral("."), 4, 1, [this] { Engine.Point(); });
    button("MyButton11", QStringLiteral("+ / -"), 4, 2, [this] { Engine.ChangeSign(); });
    button("MyButton16", QStringLiteral("+"), 1, 3, [this] { Engine.Operator(1); })->setProperty("tag", 1);
    button("MyButton15", QStringLiteral("-"), 2, 3, [this] { Engine.Operator(2); })->setProperty("tag", 2);
    button("MyButton14", QStringLiteral("*"), 3, 3, [this] { Engine.Operator(3); })->setProperty("tag", 3);
    button("MyButton13", QStringLiteral("/"), 4, 3, [this] { Engine.Operator(4); })->setProperty("tag", 4);
    button("MyButton19", QStringLiteral("<-"), 1, 4, [this] { Engine.Backspace(); });
    button("MyButton17", QStringLiteral("C"), 2, 4, [this] { Engine.Clear(); });
    button("MyButton18", QStringLiteral("x\u00B2"), 3, 4, [this] { Engine.Square(); });
    MyButton20 = button("MyButton20", QStringLiteral("="), 4, 4, [this] { Engine.Equals(); });
}

void TF_Calculator::Refresh() {
    st->setText(Engine.Display());
    // Takes the focus back from a button reached by Tab, so that the next Space or Enter comes to
    // keyPressEvent instead of pressing that button again.
    setFocus();
}

void TF_Calculator::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Reopening the window starts a new calculation, as the dialog object and its engine outlive a
    // close.
    Engine.Clear();
    Refresh();
}

void TF_Calculator::keyPressEvent(QKeyEvent* e) {
    QChar key;
    // These keys are matched by code because their text varies: Return usually gives a carriage
    // return, while the engine is handed '='.
    if (e->key() == Qt::Key_Backspace)
        key = QChar(u'\b');
    else if (e->key() == Qt::Key_Escape)
        key = QChar(0x1B);
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        key = QChar(u'=');
    else if (!e->text().isEmpty())
        key = e->text().at(0);
    // A key without text, such as Shift alone, leaves key null and goes to the base class, as does
    // a character the engine refuses.
    if (!key.isNull() && Engine.Key(key)) {
        Refresh();
        return;
    }
    QWidget::keyPressEvent(e);  // not QDialog: Escape must not close the calculator
}

}  // namespace kesto
