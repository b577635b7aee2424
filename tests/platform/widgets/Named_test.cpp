/*
 * Checks that Named builds a widget of the asked type under a parent, gives it an object name and
 * passes on a text or other constructor arguments. Each test makes widgets on a fresh form and
 * sends them through FoundUnder, which checks parent and name and hands the widget back for checks
 * of its own type.
 */
#include "platform/widgets/Named.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace kesto {
namespace {

// Every widget is made under the parent and found there by its name.
template <class W>
W* FoundUnder(QWidget& parent, W* made, const QString& name) {
    EXPECT_EQ(made->parent(), &parent) << name.toStdString();
    EXPECT_EQ(made->objectName(), name);
    // findChild returns a single match by type and name, so a second widget of the same type and
    // name on the form could be found instead.
    EXPECT_EQ(parent.findChild<W*>(name), made) << name.toStdString();
    return made;
}

TEST(Named, ATextIsShownAsTextOrTitleAndIgnoredByAWidgetWithNeither) {
    QWidget form;
    EXPECT_EQ(FoundUnder(form, Named<QLabel>(&form, "Label1", QStringLiteral("Width")), QStringLiteral("Label1"))->text(),
              QStringLiteral("Width"));
    EXPECT_EQ(FoundUnder(form, Named<QPushButton>(&form, "Button1", QStringLiteral("OK")), QStringLiteral("Button1"))
                  ->text(),
              QStringLiteral("OK"));
    EXPECT_EQ(FoundUnder(form, Named<QGroupBox>(&form, "GroupBox1", QStringLiteral(" Measures ")),
                         QStringLiteral("GroupBox1"))
                  ->title(),
              QStringLiteral(" Measures "));
    // A combo box has neither text nor title; a count of 0 shows the text did not become an item
    // either.
    EXPECT_EQ(FoundUnder(form, Named<QComboBox>(&form, "ComboBox1", QStringLiteral("ignored")),
                         QStringLiteral("ComboBox1"))
                  ->count(),
              0);
    EXPECT_TRUE(FoundUnder(form, Named<QLineEdit>(&form, "Edit1"), QStringLiteral("Edit1"))->text().isEmpty());
}

TEST(Named, AComposedNameIsKeptAsItIs) {
    QWidget form;
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("Image%1").arg(i);
        FoundUnder(form, Named<QLabel>(&form, name), name);
    }
    // Image1, Image2 and Image3 stay three separate labels under the form.
    EXPECT_EQ(form.findChildren<QLabel*>().size(), 3);
}

TEST(Named, OtherConstructorArgumentsComeBeforeTheParent) {
    QWidget form;
    // 4 and 2 reach the table's constructor as rows and columns, with the form following as
    // parent.
    const auto* grid = FoundUnder(form, Named<QTableWidget>(&form, "DBGrid1", 4, 2), QStringLiteral("DBGrid1"));
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->columnCount(), 2);
    const QDate day(2024, 2, 29);
    EXPECT_EQ(FoundUnder(form, Named<QDateEdit>(&form, "DTP1", day), QStringLiteral("DTP1"))->date(), day);
}

}  // namespace
}  // namespace kesto
