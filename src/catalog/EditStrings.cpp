#include "catalog/EditStrings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_EditStrings* F_EditStrings = nullptr;

TF_EditStrings::TF_EditStrings(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_EditStrings"));
    setWindowTitle(QStringLiteral("Edit Strings"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Select language:"));
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("Edit here:"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 4);
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Form"), QStringLiteral("Component"), QStringLiteral("Field"), QStringLiteral("Text")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(ComboBox1, 1);
    auto* edit = new QHBoxLayout;
    edit->addWidget(Label2);
    edit->addWidget(Edit1, 1);
    edit->addWidget(Button1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(edit);
    v->addWidget(DBGrid1, 1);
    v->addWidget(MyButton1, 0, Qt::AlignRight);
    resize(506, 403);
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(MyButton1, &QPushButton::clicked, this, [this] { hide(); });
    SetFormKeys(this, nullptr, MyButton1);
}

void TF_EditStrings::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Languages = ReadLanguageList(App().ADOConnection2);
    ComboBox1->clear();
    for (int i = 0; i < Languages.size(); ++i) {
        ComboBox1->addItem(Languages[i].name);
        if (Languages[i].id == StartLangId) ComboBox1->setCurrentIndex(i);
    }
    FillGrid();
}

int32_t TF_EditStrings::ShownLanguage() const {
    const int i = ComboBox1->currentIndex();
    return i >= 0 && i < Languages.size() ? Languages[i].id : -1;
}

void TF_EditStrings::FillGrid() {
    DBGrid1->setRowCount(0);
    const int32_t lang = ShownLanguage();
    if (lang < 0) return;
    QSqlQuery q = App().ADOConnection2.Query(
        QStringLiteral("SELECT Form, Component, Field, [Text] FROM Strings WHERE LangID = ? ORDER BY Form"), {lang});
    while (q.next()) {
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        for (int c = 0; c < 4; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(q.value(c).toString()));
    }
    if (DBGrid1->rowCount() > 0) DBGrid1->selectRow(0);
    KeepColumnsWhole(DBGrid1);
}

void TF_EditStrings::ComboBox1Change() { FillGrid(); }

void TF_EditStrings::Button1Click() {
    const int r = DBGrid1->currentRow();
    const int32_t lang = ShownLanguage();
    if (r < 0 || lang < 0) return;  // no row to write into
    if (!UpdateStringText(App().ADOConnection2, DBGrid1->item(r, 0)->text(), DBGrid1->item(r, 1)->text(),
                          DBGrid1->item(r, 2)->text(), lang, Edit1->text(), DialogsSink()))
        return;
    DBGrid1->item(r, 3)->setText(Edit1->text());
}

}  // namespace kesto
