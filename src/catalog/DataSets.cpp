/*
 * Builds the editor form for table SETS on the catalog editor base and keeps a caption beside each
 * set line in step with that line's number. The constructor first registers header fields and line
 * boxes with AddField, then calls FinishForm, and after that moves the line boxes into a table of
 * their own. Captions are worked out from the typed text while the user types, and from the
 * dataset after a change of record, a search, a button or a copy. Navigation and searching also
 * bring the picture up to date, provided the item information is already on view. Closing in
 * administrator mode rebuilds the expanded sets.
 */
#include "catalog/DataSets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/widgets/MainServices.h"
#include "catalog/engine/SetLineMeaning.h"
#include "catalog/engine/SetsRebuild.h"
#include "platform/MessageSink.h"
#include "platform/widgets/Named.h"

namespace kesto {

// Null at start, and the constructor does not set it, so test it before use.
TF_DataSets* F_DataSets = nullptr;

TF_DataSets::TF_DataSets(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_DataSets"), QStringLiteral("Sets"), SetsEditorSetup(),
                       AdminMode::Standard) {
    AddField("DBEdit1", QStringLiteral("SETS_NR"), QStringLiteral("Set"))->setMinimumWidth(160);
    AddField("DBEdit2", QStringLiteral("SETS_MATCHCODE"), QStringLiteral("Matchcode"))->setMinimumWidth(160);
    AddField("DBEdit3", QStringLiteral("SETS_DESIGNATION"), QStringLiteral("Designation"))->setMinimumWidth(260);
    AddField("DBEdit13", QStringLiteral("SETS_OPENCODE"), QStringLiteral("Opening-Code"))->setMinimumWidth(160);
    AddField("DBEdit4", QStringLiteral("SETS_NUMCA"), QStringLiteral("Num.Ca."), 1);
    AddField("DBEdit5", QStringLiteral("SETS_CAYN"), QStringLiteral("CA Y/N"), 1);
    AddField("DBEdit15", QStringLiteral("SETS_APYN"), QStringLiteral("AP Y/N"), 1);
    AddField("DBEdit6", QStringLiteral("SETS_KPYN"), QStringLiteral("KP Y/N"), 1);
    AddField("DBEdit7", QStringLiteral("SETS_MRYN"), QStringLiteral("MR Y/N"), 2);
    AddField("DBEdit8", QStringLiteral("SETS_IA"), QStringLiteral("I/A"), 2);
    AddField("DBEdit9", QStringLiteral("SETS_DS"), QStringLiteral("dS"), 2);
    AddField("DBEdit10", QStringLiteral("SETS_DU"), QStringLiteral("dU"), 2);
    AddField("DBEdit11", QStringLiteral("SETS_DW"), QStringLiteral("dW"), 3);
    AddField("DBEdit12", QStringLiteral("SETS_DH"), QStringLiteral("dH"), 3);

    // The line boxes are edit boxes of the frame (bound, refreshed and opened
    // or closed with the administrator mode like the others), laid out below
    // the header in rows of their own.
    constexpr int kLineGridColumn = 9;
    for (int k = 0; k < kSetLines * kSetLineParts; ++k) {
        const int line = k / kSetLineParts;
        const auto part = SetLinePart(k % kSetLineParts);
        const QByteArray edit = "LineEdit" + QByteArray::number(k);
        const QByteArray label = "LineEditLabel" + QByteArray::number(k);
        QLineEdit* e = AddField(edit.constData(), SetLineColumn(line, part), QString(), kLineGridColumn,
                                label.constData());
        // eventFilter reads this tag to learn which box an arrow key was pressed in, so it must
        // stay equal to the box's index in LineEdits.
        e->setProperty("Tag", k);
        e->installEventFilter(this);
        LineEdits[size_t(k)] = e;
        // textEdited fires for the user's typing but not for setText, so numbers loaded with a
        // record reach their captions through ShowMeanings instead. The label is looked up when
        // the signal arrives, because LineMeaningLabels is filled further down.
        if (part == SetLinePart::Number)
            connect(e, &QLineEdit::textEdited, this,
                    [this, line](const QString& t) { ShowLineMeaning(LineMeaningLabels[size_t(line)], t); });
    }

    SpeedButton1 = Named<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    SpeedButton1->setToolTip(QStringLiteral("Set picture"));
    BottomRow()->addWidget(SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ShowPicture(false); });

    FinishForm(QStringLiteral("SETS_NR"));
    AttachSetHeaderCheck(Editor());

    // Take the line boxes out of the frame's field grid into the line table.
    auto* fieldGrid = findChild<QGridLayout*>();
    auto* lines = new QGridLayout;
    lines->setHorizontalSpacing(6);
    lines->setVerticalSpacing(2);
    const char* titles[] = {"Number", "Designation", "Piece", "Length", "Condition"};
    const int titleColumns[] = {1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        auto* t = Named<QLabel>(this, QStringLiteral("Label%1").arg(16 + i), QString::fromLatin1(titles[i]));
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        lines->addWidget(t, 0, titleColumns[i]);
    }
    // Captions are two points smaller than the form's font but at least 6: 9 gives 7, and 7 gives
    // 6. The lower limit also covers a font set in pixels, whose point size Qt reports as -1.
    QFont meaningFont = font();
    meaningFont.setPointSizeF(std::max(6.0, meaningFont.pointSizeF() - 2));
    for (int line = 0; line < kSetLines; ++line) {
        auto* n = Named<QLabel>(this, QStringLiteral("LineNumberLabel%1").arg(line + 1), QStringLiteral("%1").arg(line + 1, 2, 10, QLatin1Char('0')));
        n->setProperty("Tag", line);
        QFont bold = n->font();
        bold.setBold(true);
        n->setFont(bold);
        LineNumberLabels[size_t(line)] = n;
        auto* m = Named<QLabel>(this, QStringLiteral("LineMeaningLabel%1").arg(line + 1));
        m->setProperty("Tag", line);
        m->setFont(meaningFont);
        m->setMinimumWidth(220);
        m->setStyleSheet(QStringLiteral("color: #204080;"));
        LineMeaningLabels[size_t(line)] = m;
        lines->addWidget(n, line + 1, 0);
        lines->addWidget(m, line + 1, 2);
        for (int part = 0; part < kSetLineParts; ++part) {
            QLineEdit* e = LineEdits[size_t(line * kSetLineParts + part)];
            if (fieldGrid) {
                // Taken out of the old grid first, so that a single layout places the box.
                fieldGrid->removeWidget(e);
                if (QWidget* l = findChild<QLabel*>(QStringLiteral("LineEditLabel%1").arg(line * kSetLineParts + part))) {
                    fieldGrid->removeWidget(l);
                    // removeWidget only ends the layout's control. The label remains a child of
                    // the form and would stay visible at its old place if it were not hidden.
                    l->hide();
                }
            }
            // Indexed by part. Column 2 is left out because the caption stands there, between
            // number and piece; the titles above follow the same columns.
            static const int kColumns[] = {1, 3, 4, 5};
            static const int kWidths[] = {137, 41, 73, 225};
            e->setFixedWidth(kWidths[part]);
            lines->addWidget(e, line + 1, kColumns[part]);
        }
    }
    // The empty column 6 takes up spare width, which keeps the fixed-width boxes together at the
    // left.
    lines->setColumnStretch(6, 1);
    if (fieldGrid) {
        // Grid columns 18 and 19, worked out from kLineGridColumn = 9, get no stretch, so they
        // claim no share of the spare width.
        fieldGrid->setColumnStretch(kLineGridColumn * 2 + 1, 0);
        fieldGrid->setColumnStretch(kLineGridColumn * 2, 0);
    }
    if (auto* main = qobject_cast<QVBoxLayout*>(layout())) {
        // The line table goes directly below the field grid or, without such a grid, before the
        // last item of the main layout.
        const int at = fieldGrid ? main->indexOf(fieldGrid) + 1 : main->count() - 1;
        main->insertLayout(at, lines);
    }
    // Must come after the line table is inserted, since the size hint has to include its rows.
    setFixedSize(sizeHint());

    TableDataset& d = Data();
    connect(&d, &TableDataset::currentChanged, this, &TF_DataSets::ShowMeanings);
}

void TF_DataSets::ShowLineMeaning(QLabel* label, const QString& number) {
    if (!label) return;
    // The kesto:: prefix is needed: without it the name would find this two-argument member
    // instead of the free function.
    label->setText(kesto::ShowLineMeaning(number, App().ADOConnection2, App().UseEnglishDesignation));
}

// Reads the numbers from the dataset, not from the boxes. With no open table or no current row
// each line is given an empty number, so no caption of an earlier record is kept.
void TF_DataSets::ShowMeanings() {
    const bool open = Data().IsOpen() && Data().CurrentRow() >= 0;
    for (int line = 0; line < kSetLines; ++line) {
        const QString number = open ? Data().Text(SetLineColumn(line, SetLinePart::Number)) : QString();
        ShowLineMeaning(LineMeaningLabels[size_t(line)], number);
    }
}

// With onlyWhenVisible the picture follows the record but is not opened unasked; the picture
// button passes false to open it. This window is activated again afterwards so that work can go on
// in the editor.
void TF_DataSets::ShowPicture(bool onlyWhenVisible) {
    if (onlyWhenVisible && !Main().ItemInfoVisible()) return;
    if (!Data().IsOpen() || Data().CurrentRow() < 0) return;
    Main().ShowSetInfo(Data().Text(QStringLiteral("SETS_NR")));
    activateWindow();
}

void TF_DataSets::SearchChanged(const QString& text) {
    // The base search goes first, so that captions and picture are taken from the row it leaves
    // current.
    TF_CatalogEditor::SearchChanged(text);
    ShowMeanings();
    ShowPicture(true);
}

void TF_DataSets::AfterButton(Button b, bool) {
    ShowMeanings();
    // Only the four moves between records update the picture; the captions are refreshed after any
    // button, whether or not it was carried out.
    if (b == Button::First || b == Button::Prior || b == Button::Next || b == Button::Last) ShowPicture(true);
}

void TF_DataSets::CopyRecord() {
    TF_CatalogEditor::CopyRecord();
    ShowMeanings();
}

bool TF_DataSets::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const QVariant tag = watched->property("Tag");
            if (tag.isValid()) {
                // A negative result means there is no box to go to, and the focus stays. Objects
                // without a tag, and other keys, go on to the base class.
                const int to = SetLineBoxAfterArrow(tag.toInt(), key == Qt::Key_Up);
                if (to >= 0) LineEdits[size_t(to)]->setFocus();
                return true;  // consumed, also where the focus stays
            }
        }
    }
    return TF_CatalogEditor::eventFilter(watched, event);
}

void TF_DataSets::closeEvent(QCloseEvent* e) {
    // The base class handles the close first, so the rebuild works from the state that leaves
    // behind.
    TF_CatalogEditor::closeEvent(e);
    // Only an administrator can have changed sets.
    if (App().AdministratorMode) RebuildExpandedSets(Main().DesignerPosition(), DialogsSink());
}

}  // namespace kesto
