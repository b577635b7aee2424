/*
 * Builds an RTF file as one growing byte buffer: callers set the public settings, then call an
 * operation that appends the matching control words. WriteHeader comes first and opens the group
 * that EndDocument closes; paragraphs, pictures and table rows go between them. A row is BeginRow,
 * one DefineCell for each cell from left to right, then each cell's paragraphs (with
 * Paragraph.InTable set) and EndCell, and last EndRow. Settings stay in force from call to call
 * until changed, and nothing already appended is revised.
 */
#include "reports/output/engine/RtfDocument.h"

#include "reports/output/engine/ReportCanvas.h"

#include <QBuffer>

#include "app/engine/Messages.h"
#include "platform/Files.h"
#include "reports/output/engine/ReportTexts.h"

namespace kesto {

namespace {

// The word at index `value`, or nothing when it is out of range, so an unknown setting leaves its
// control word out.
QByteArray Pick(int value, std::initializer_list<const char*> words) {
    if (value < 0 || value >= int(words.size())) return {};
    return QByteArray(*(words.begin() + value));
}

QByteArray Num(int v) { return QByteArray::number(v); }

}  // namespace

RtfDocument::RtfDocument() = default;

// Style 0 is a single line, not "no border"; whether a border is written at all is decided by
// RtfBorder::Present.
QByteArray RtfDocument::BorderKeyword(int style) {
    return Pick(style, {"\\brdrs", "\\brdrth", "\\brdrsh", "\\brdrdb", "\\brdrdot", "\\brdrdash", "\\brdrhair",
                        "\\brdrinset", "\\brdrdashsm", "\\brdrdashd", "\\brdrdashdd", "\\brdroutset",
                        "\\brdrtriple", "\\brdrwavy", "\\brdrwavydb", "\\brdrdashdotstr", "\\brdremboss",
                        "\\brdrengrave"});
}

// Patterns count from 1, so 0, the default, gives no word and leaves plain percentage shading.
// Pattern 3 gives "\bgfdiag" for a paragraph and "\clbgfdiag" for a cell.
QByteArray RtfDocument::ShadingKeyword(int pattern, bool cell) {
    static const char* const kWords[] = {"horiz",   "vert",     "fdiag",    "bdiag",    "cross",    "dcross",
                                         "dkhoriz", "dkvert",   "dkfdiag",  "dkbdiag",  "dkcross",  "dkdcross"};
    if (pattern < 1 || pattern > 12) return {};
    return QByteArray(cell ? "\\clbg" : "\\bg") + kWords[pattern - 1];
}

QByteArray RtfDocument::UnderlineKeyword(int kind) {
    return Pick(kind, {"\\ulnone", "\\ul", "\\uld", "\\uldash", "\\uldashd", "\\uldashdd", "\\uldb", "\\ulhwave",
                       "\\ulldash", "\\ulth", "\\ulthd", "\\ulthdash", "\\ulthdashd", "\\ulthdashdd",
                       "\\ulthldash", "\\ululdbwave", "\\ulw", "\\ulwave"});
}

QByteArray RtfDocument::HexEncode(const QByteArray& bytes) { return bytes.toHex(); }

QByteArray RtfDocument::Escape(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\r') {
            // CR LF and CR alone: the LF (or nothing) makes the line break
        } else if (u < 0x20) {
            // other control characters are not text
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // \uN takes a signed 16-bit number; surrogate pairs are written as two escapes.
            out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
        }
    }
    return out;
}

// Appends no delimiter after the number, so what follows must not start with a digit; a blank
// there would be taken as the delimiter.
void RtfDocument::Word(const char* word, int value) {
    text_ += word;
    text_ += Num(value);
}

// Settings made before this call are lost, so make them after it; Author and Company are kept and
// must be set before. The buffer is not emptied, so call it once, on a new document.
void RtfDocument::WriteHeader() {
    Document = {};
    Section = {};
    Paragraph = {};
    Character = {};
    Row = {};
    Cell = {};
    // Only the widths are preset: a border is still not drawn until its Present is set.
    Cell.Left.Width = Cell.Right.Width = Cell.Top.Width = Cell.Bottom.Width = 5;
    // Font 0 is the font every paragraph selects ("\f0"); the report's family
    // for both entries.
    Append(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 %1;}"
                          "{\\f1\\fswiss\\fcharset0 %1;}}{\\colortbl")
               .arg(QLatin1String(kReportFontFamily))
               .toLatin1());
    // The colour settings are indexes into this table: 0 black, 1 red, 2 light grey, 3 white. New
    // colours go at the end, or the existing indexes would shift.
    Append(""
           "\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red192\\green192\\blue192;\\red255\\green255\\blue255;"
           "}{\\*\\generator KESTO;}");
    Append("\n{\\info{\\author " + Escape(Author) + "}{\\company " + Escape(Company) + "}}");
    Word("\\viewkind", Document.ViewKind);
    Word("\\viewscale", Document.ViewScale);
    Word("\\paperw", Document.PaperWidth);
    Word("\\paperh", Document.PaperHeight);
    Word("\\margl", Document.MarginLeft);
    Word("\\margr", Document.MarginRight);
    Word("\\margt", Document.MarginTop);
    Word("\\margb", Document.MarginBottom);
    Word("\\gutter", Document.Gutter);
    if (Document.FacingPages) Append("\\facingp");
    if (Document.AnnotationProtection) Append("\\annotprot");
    WriteSectionFormat();
}

// WriteHeader calls this for the first section with NewSection false. For a later section set
// NewSection first, so that "\sect" ends the one before.
void RtfDocument::WriteSectionFormat() {
    Append("\n");
    if (Section.NewSection) Append("\\sect");
    if (Section.SectionDefaults) Append("\\sectd");
    if (Section.PageNumberPosition) {
        Word("\\pgnx", Section.PageNumberX);
        Word("\\pgny", Section.PageNumberY);
    }
    Append(Pick(Section.BreakKind, {"\\sbknone", "\\sbkcol", "\\sbkpage", "\\sbkeven", "\\sbkodd"}));
    if (Section.Columns) {
        Word("\\cols", Section.ColumnCount);
        Word("\\colsx", Section.ColumnSpacing);
        if (Section.LineBetweenColumns) Append("\\linebetcol");
    }
    Word("\\pgwsxn", Section.PageWidth);
    Word("\\pghsxn", Section.PageHeight);
    Word("\\marglsxn", Section.MarginLeft);
    Word("\\margrsxn", Section.MarginRight);
    Word("\\margtsxn", Section.MarginTop);
    Word("\\margbsxn", Section.MarginBottom);
    Word("\\guttersxn", Section.Gutter);
    Word("\\headery", Section.HeaderDistance);
    Word("\\footery", Section.FooterDistance);
}

void RtfDocument::BeginRow() {
    Append("\n\\trowd\\trgaph115");
    Append(Pick(Row.Alignment, {"\\trql", "\\trqc", "\\trqr"}));
    Word("\\trleft", Row.LeftEdge);
    Word("\\trrh", Row.Height);
    Word("\\trpaddb", Row.PaddingBottom);
    // Each literal first gives the unit of the side before it (3 means twips), then names the next
    // side: bottom 20 and left 30 give "\trpaddb20\trpaddfb3\trpaddl30".
    Word("\\trpaddfb3\\trpaddl", Row.PaddingLeft);
    Word("\\trpaddfl3\\trpaddr", Row.PaddingRight);
    Word("\\trpaddfr3\\trpaddt", Row.PaddingTop);
    Append("\\trpaddft3");
}

// The word naming the side must already be appended, since these words describe the border named
// last.
void RtfDocument::BorderWords(const RtfBorder& b) {
    Append(BorderKeyword(b.Style));
    Word("\\brdrw", b.Width);
    Word("\\brsp", b.Space);
    Word("\\brdrcf", b.Colour);
}

// `rightEdge` is a position in twips, not a width: in a row starting at 0, cells 2000 and 3000
// wide are defined with 2000 and then 5000.
void RtfDocument::DefineCell(int rightEdge) {
    // The cell's properties come before its "\cellx" ("\tcelld" resets them).
    Append("\n\\tcelld");
    Append(Pick(Cell.VerticalAlignment, {"\\clvertalt", "\\clvertalc", "\\clvertalb"}));
    Append(Pick(Cell.TextFlow, {"\\cltxlrtb", "\\cltxtbrl", "\\cltxbtlr", "\\cltxlrtbv", "\\cltxtbrlv"}));
    const struct {
        const RtfBorder& b;
        const char* word;
    } borders[] = {{Cell.Bottom, "\\clbrdrb"}, {Cell.Left, "\\clbrdrl"}, {Cell.Right, "\\clbrdrr"},
                   {Cell.Top, "\\clbrdrt"}};
    for (const auto& e : borders) {
        if (!e.b.Present) continue;
        Append(e.word);
        BorderWords(e.b);
    }
    if (Cell.Shading.Present) {
        Append(ShadingKeyword(Cell.Shading.Pattern, true));
        Word("\\clshdng", Cell.Shading.Percentage);
        Word("\\clcfpat", Cell.Shading.Foreground);
        Word("\\clcbpat", Cell.Shading.Background);
    }
    Word("\\cellx", rightEdge);
}

// Bold, italic and the like are also written when off, because "\pard" does not reset character
// formatting and a paragraph in a table gets no "\plain".
void RtfDocument::CharacterFormat() {
    const RtfCharacterSettings& c = Character;
    Word("\\animtext", c.Animation);
    Word("\\expndtw", c.Expansion);
    Word("\\kerning", c.Kerning);
    Word("\\charscalex", c.HorizontalScale);
    Word("\\f", c.Font);
    Word("\\fs", c.Size);
    Word("\\cf", c.Colour);
    Append(c.Bold ? "\\b" : "\\b0");
    Append(c.AllCaps ? "\\caps" : "\\caps0");
    Append(c.DoubleStrike ? "\\striked1" : "\\striked0");
    if (c.Emboss) Append("\\embo");
    if (c.Imprint) Append("\\impr");
    Append(c.Italic ? "\\i" : "\\i0");
    Append(c.Outline ? "\\outl" : "\\outl0");
    Append(c.Shadow ? "\\shad" : "\\shad0");
    Append(c.SmallCaps ? "\\scaps" : "\\scaps0");
    Append(c.Strike ? "\\strike" : "\\strike0");
    if (c.Subscript) Append("\\sub");
    if (c.Superscript) Append("\\super");
    Append(UnderlineKeyword(c.Underline));
}

// Both arguments are stored in Paragraph, so a later direct call of WriteParagraphFormat uses them
// again.
void RtfDocument::WriteParagraph(const QString& text, bool endPrevious) {
    Paragraph.Text = text;
    Paragraph.EndPrevious = endPrevious;
    WriteParagraphFormat();
}

void RtfDocument::WriteParagraphFormat() {
    const RtfParagraphSettings& p = Paragraph;
    // The text joins the paragraph already open, after a tab and in its formatting; the other
    // paragraph and character settings are not looked at.
    if (p.TabContinuation) {
        Append("\\tab " + Escape(p.Text));
        return;
    }
    Append("\n");
    // "\par" ends the paragraph before this one, so the first paragraph of the document or of a
    // cell is normally written without it.
    if (p.EndPrevious) Append("\\par");
    // Must come before the properties below, which it would otherwise reset.
    if (p.Reset) Append("\\pard");
    Append(p.InTable ? "\\intbl" : "\\plain");
    Append(Pick(p.BreakKind, {"", "\\page", "\\column", "\\line"}));
    Append(Pick(p.Alignment, {"\\ql", "\\qc", "\\qr", "\\qj"}));
    // The kind and leader words apply to the next "\tx", so the position comes last.
    if (p.TabStop) {
        Append(Pick(p.TabKind, {"", "\\tqc", "\\tqr", "\\tqdec"}));
        Append(Pick(p.TabLeader, {"", "\\tldot", "\\tlmdot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"}));
        Word("\\tx", p.TabPosition);
    }
    if (p.Numbering) {
        Word("{\\*\\pn\\pnlvl", p.NumberingLevel);
        Word("\\pnsp", p.NumberingIndent);
        Append("\\pntxtb " + Escape(QString(p.Bullet)) + "}");
    }
    if (p.Border.Present) {
        Append(Pick(p.Border.Side, {"", "\\brdrt", "\\brdrb", "\\brdrl", "\\brdrr", "\\box"}));
        BorderWords(p.Border);
    }
    if (p.Shading.Present) {
        Word("\\shading", p.Shading.Percentage);
        Append(ShadingKeyword(p.Shading.Pattern, false));
        Word("\\cfpat", p.Shading.Foreground);
        Word("\\cbpat", p.Shading.Background);
    }
    Word("\\fi", p.FirstIndent);
    Word("\\li", p.LeftIndent);
    Word("\\ri", p.RightIndent);
    Word("\\sb", p.SpaceBefore);
    Word("\\sa", p.SpaceAfter);
    Word("\\sl", p.LineSpacing);
    CharacterFormat();
    Append(" " + Escape(p.Text));
}

// Ends the cell's last paragraph as well; an empty cell needs this call too, to keep the cells in
// step with their definitions.
void RtfDocument::EndCell() { Append("\n\\cell "); }

// The closing "\pard" clears "\intbl", so that text after the row is outside the table.
void RtfDocument::EndRow() { Append("\n\\trgaph115\\row\\pard"); }

void RtfDocument::WritePicture(const QImage& picture, int goalWidth, int goalHeight) {
    if (picture.isNull()) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoded before anything is appended, so a failure leaves no half-written group in the
    // buffer.
    if (!picture.save(&buffer, "PNG")) return;
    Append("\n{\\pict\\pngblip");
    Word("\\picw", picture.width());
    Word("\\pich", picture.height());
    // "\picw" is in pixels and the goal in twips, 15 to a pixel at 96 dpi: a goal width of 920
    // gives 13800.
    Word("\\picwgoal", goalWidth * 15);
    Word("\\pichgoal", goalHeight * 15);
    // The line feed keeps the hex digits apart from the number of "\pichgoal", which would
    // otherwise run on into them.
    Append("\n" + HexEncode(png) + "}");
}

void RtfDocument::EndDocument() { Append("\n\\par}"); }

// Works on a copy, so it may be called repeatedly. Escape lets no CR into the buffer, so each LF
// becomes exactly one CR LF.
QByteArray RtfDocument::FileBytes() const {
    QByteArray out = text_;
    out.replace("\n", "\r\n");
    out += "\r\n";
    return out;
}

// Does not close the document: call EndDocument first, or the outer group stays open in the file.
bool RtfDocument::SaveTo(const QString& path, MessageSink& messages) const {
    return WriteReportFile(path, FileBytes(), messages);
}

}  // namespace kesto
