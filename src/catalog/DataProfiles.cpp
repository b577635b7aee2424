/*
 * Edits the profiles in nine columns: single values first, then widths and depths, then seven
 * kinds of numbered material. Most of the boxes are made in loops that derive the box name, the
 * database column and the caption from an index, so the tables and the starting numbers have to
 * agree. The constructor also wraps the caption function, because widths and depths share
 * captions. Searching and moving through the records go on to ShowInfo, which keeps an open item
 * information on the current profile.
 */
#include "catalog/DataProfiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "app/widgets/MainServices.h"
#include "catalog/engine/SetsEditor.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_DataProfiles* F_DataProfiles = nullptr;

namespace {

// Returns the array by value; the temporary lives until the end of the full expression, so
// constData() on it is valid for the duration of an AddField call but must not be kept in a
// pointer.
QByteArray BoxName(int n) { return "DBEdit" + QByteArray::number(n); }

}  // namespace

TF_DataProfiles::TF_DataProfiles(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_DataProfiles"), QStringLiteral("Profiles"), ProfilesEditorSetup(),
                       AdminMode::Standard) {
    // Column 0: the profile and its single values.
    AddField("DBEdit1", QStringLiteral("PROF_NR"), QStringLiteral("Profil-Nr"));
    AddField("DBEdit20", QStringLiteral("PROF_TYPE_CODE"), QStringLiteral("Typ-Code"));
    AddField("DBEdit21", QStringLiteral("PROF_GLAS_GRUPPE"), QStringLiteral("Glasleisten-Gruppe"));
    AddField("DBEdit22", QStringLiteral("PROF_SEITE"), QStringLiteral("Seite (I/A)"));
    AddField("DBEdit23", QStringLiteral("PROF_OFLTY"), QStringLiteral("Ofl-Typ (/0/1/2/I/A)"));
    AddField("DBEdit24", QStringLiteral("PROF_TGR"), QStringLiteral("TGr"));
    AddField("DBEdit74", QStringLiteral("PROF_ARMG1"), QStringLiteral("Armg 1"));
    AddField("DBEdit75", QStringLiteral("PROF_ARMG2"), QStringLiteral("Armg 2"));
    AddField("DBEdit76", QStringLiteral("PROF_ABBR"), QStringLiteral("Abbrand"));
    AddField("DBEdit77", QStringLiteral("PROF_CORR"), QStringLiteral("Corr"));
    AddField("DBEdit78", QStringLiteral("PROF_CORR2"), QString());
    AddField("DBEdit79", QStringLiteral("PROF_CORR3"), QString());
    AddField("DBEdit80", QStringLiteral("PROF_DIFF4"), QStringLiteral("Diff-45"));
    AddField("DBEdit81", QStringLiteral("PROF_DIFF9"), QStringLiteral("Diff-90"));
    AddHeading("Label90", QStringLiteral("Statikwerte"));
    AddField("DBEdit18", QStringLiteral("PROF_JXW"), QStringLiteral("JXw"));
    AddField("DBEdit19", QStringLiteral("PROF_JYW"), QStringLiteral("JYw"));

    // Column 1: widths and depths.
    QLabel* widthHeading = AddHeading("Label91", QStringLiteral("Breite"), 1);
    // Paired by index with widthCaptions, so an entry added to one needs its partner in the other
    // and a new loop limit. The nine widths take boxes 2 to 10.
    const char* widths[] = {"INT", "INT1", "INT2", "AEX", "AINT", "AU1", "AU2", "IN1", "IN2"};
    const char* widthCaptions[] = {"Int.", "Int.1", "Int.2", "AEx", "AInt", "Au-1", "Au-2", "In-1", "In-2"};
    for (int i = 0; i < 9; ++i)
        AddField(BoxName(2 + i).constData(), QStringLiteral("PROF_BREITE_") + QLatin1String(widths[i]),
                 QString::fromLatin1(widthCaptions[i]), 1);
    QLabel* depthHeading = AddHeading("Label92", QStringLiteral("Tiefe"), 1);
    // The seven depths take boxes 11 to 17. The captions do not follow the column names here:
    // PROF_TIEFE_AU1 is shown as "Ins dX" and PROF_TIEFE_IN1 as "PNr dX".
    const char* depths[] = {"INT", "AEX", "AINT", "AU1", "AU2", "IN1", "IN2"};
    const char* depthCaptions[] = {"Int.", "AEx", "AInt", "Ins dX", "Ins dY", "PNr dX", "PNr dY"};
    for (int i = 0; i < 7; ++i)
        AddField(BoxName(11 + i).constData(), QStringLiteral("PROF_TIEFE_") + QLatin1String(depths[i]),
                 QString::fromLatin1(depthCaptions[i]), 1);

    // Columns 2 ..: the seven numbered materials of each kind, one kind a column.
    struct Kind {
        const char* column;
        const char* caption;
        int firstBox;
    };
    // Each kind takes seven consecutive box numbers, so the starts lie seven apart: 25 to 31 for
    // the first, 67 to 73 for the last. Column 0 continues at 74, and a longer kind would run into
    // the next one's names.
    const Kind kinds[] = {{"PROF_EVB_B", "Evb-B", 25},   {"PROF_EVB_P", "Evb-P", 32},    {"PROF_EVB_S", "Evb-S", 39},
                          {"PROF_T_VERB", "T-Verb", 46}, {"PROF_X_VERB", "X-Verb", 53},  {"PROF_ABH_ZUB", "Abh-Zub", 60},
                          {"PROF_ABH_PR", "Abh-Pr", 67}};
    for (int k = 0; k < 7; ++k) {
        const Kind& kind = kinds[k];
        // The headings follow on from Label91 and Label92: k = 0 gives Label93 in form column 2, k
        // = 6 gives Label99 in form column 8.
        const QByteArray heading = "Label" + QByteArray::number(93 + k);
        AddHeading(heading.constData(), QString::fromLatin1(kind.caption), 2 + k);
        for (int i = 1; i <= 7; ++i) {
            // For X-Verb, i = 3 gives 53 + 3 - 1 = 55: DBEdit55 with Label55, bound to
            // PROF_X_VERB3.
            const int box = kind.firstBox + i - 1;
            const QByteArray label = "Label" + QByteArray::number(box);
            // The row numbers 1 to 7 are written beside the first kind alone and serve the other
            // columns of the same rows too.
            QLineEdit* e = AddField(BoxName(box).constData(), QLatin1String(kind.column) + QString::number(i),
                                    k == 0 ? QString::number(i) : QString(), 2 + k, label.constData());
            e->setFixedWidth(86);
        }
    }

    SpeedButton1 = Named<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    SpeedButton1->setToolTip(QStringLiteral("Item information"));
    BottomRow()->addWidget(SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ShowInfo(false); });

    FinishForm(QStringLiteral("PROF_NR"), QStringLiteral("Select"));
    // The widths and the depths have boxes of the same names (AEx, AInt,
    // Int.): a message names each with its heading ("Width AEx").
    Data().FieldCaption = [base = Data().FieldCaption, widthHeading, depthHeading](const QString& column) {
        // base is the earlier caption function, captured before it is replaced, so this call does
        // not come back here.
        const QString caption = base ? base(column) : QString();
        // The column name decides the heading, whatever its case; a column that is neither a width
        // nor a depth has none.
        QLabel* heading = column.startsWith(QLatin1String("PROF_BREITE_"), Qt::CaseInsensitive)  ? widthHeading
                          : column.startsWith(QLatin1String("PROF_TIEFE_"), Qt::CaseInsensitive) ? depthHeading
                                                                                                 : nullptr;
        // A box without a caption stays without one, so that a heading never stands alone as a
        // field's name.
        if (!heading || caption.isEmpty()) return caption;
        // The heading is read at each call and loses any mnemonic mark and colon: with "Breite" as
        // set above, "AEx" becomes "Breite AEx", and the depth of the same caption "Tiefe AEx".
        return QString(heading->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed() +
               QLatin1Char(' ') + caption;
    };
}

// The button passes false and may open the information; searches and moves pass true and merely
// refresh it when visible. It needs an open table and a current row, whose PROF_NR is what it
// looks up.
void TF_DataProfiles::ShowInfo(bool onlyWhenVisible) {
    if (onlyWhenVisible && !Main().ItemInfoVisible()) return;
    if (!Data().IsOpen() || Data().CurrentRow() < 0) return;
    Main().ShowItemInfo(Data().Text(QStringLiteral("PROF_NR")));
    activateWindow();
}

void TF_DataProfiles::SearchChanged(const QString& text) {
    // The inherited search comes first, since ShowInfo reads the record that is current
    // afterwards.
    TF_CatalogEditor::SearchChanged(text);
    ShowInfo(true);
}

void TF_DataProfiles::AfterButton(Button b, bool) {
    // Only the four moves refresh the information; Post, Cancel and the other buttons leave it as
    // it is.
    if (b == Button::First || b == Button::Prior || b == Button::Next || b == Button::Last) ShowInfo(true);
}

}  // namespace kesto
