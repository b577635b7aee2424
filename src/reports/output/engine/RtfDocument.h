#pragma once
// A small Rich Text Format writer. The document keeps document, section,
// paragraph, character, table-row and table-cell settings; each operation
// appends the RTF text for the current settings to one buffer, which is saved
// at the end. Only standard RTF control words are written, so every word
// processor that reads RTF opens the file.
//
// Text is escaped: "\", "{" and "}" get a backslash, characters beyond ASCII
// become "\u" escapes, so the file is plain ASCII and every word processor
// reads the same text. Pictures are embedded as PNG.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/MessageSink.h"

namespace kesto {

struct RtfBorder {
    bool Present = false;
    int Side = 0;  // paragraph border only: 1 top, 2 bottom, 3 left, 4 right, 5 box, 0 none
    int Style = 0;
    int Width = 0;
    int Colour = 0;
    int Space = 0;
};

struct RtfShading {
    bool Present = false;
    int Percentage = 0;  // hundredths of a percent
    int Pattern = 0;
    int Foreground = 0;
    int Background = 0;
};

struct RtfDocumentSettings {
    int ViewKind = 1, ViewScale = 100;
    int PaperWidth = 12240, PaperHeight = 15840;
    int MarginLeft = 900, MarginRight = 900, MarginTop = 1440, MarginBottom = 1440;
    bool FacingPages = false;
    int Gutter = 0;
    bool AnnotationProtection = false;
};

struct RtfSectionSettings {
    int BreakKind = 0;
    bool NewSection = false;
    bool SectionDefaults = true;
    int PageWidth = 12240, PageHeight = 15840;
    int MarginLeft = 900, MarginRight = 900, MarginTop = 1440, MarginBottom = 1440;
    int Gutter = 0;
    int HeaderDistance = 720, FooterDistance = 720;
    bool PageNumberPosition = false;
    int PageNumberX = 720, PageNumberY = 720;
    bool Columns = false;
    int ColumnCount = 1, ColumnSpacing = 720;
    bool LineBetweenColumns = false;
};

struct RtfParagraphSettings {
    int BreakKind = 0;
    bool EndPrevious = false;
    bool Reset = true;
    int Alignment = 0;
    int FirstIndent = 0, LeftIndent = 0, RightIndent = 0;
    int SpaceBefore = 0, SpaceAfter = 0, LineSpacing = 0;
    QString Text;
    bool TabContinuation = false;
    bool InTable = false;
    bool TabStop = false;
    int TabPosition = 0, TabKind = 0, TabLeader = 0;
    bool Numbering = false;
    int NumberingLevel = 11, NumberingIndent = 360;
    QChar Bullet = QChar(0x2022);  // the bullet of the ANSI code page (byte 149)
    RtfBorder Border;
    RtfShading Shading;
};

struct RtfCharacterSettings {
    int Animation = 0;
    bool Bold = false, AllCaps = false;
    int Colour = 0;
    int HorizontalScale = 100;
    bool Emboss = false;
    int Expansion = 0;
    int Font = 0;
    int Size = 15;  // half points
    bool Italic = false, Imprint = false;
    int Kerning = 0;
    bool Outline = false, SmallCaps = false, Shadow = false, Strike = false, DoubleStrike = false;
    bool Subscript = false, Superscript = false;
    int Underline = 0;
};

struct RtfRowSettings {
    int Alignment = 0;
    int Height = 0;
    int PaddingRight = 0, PaddingTop = 0, PaddingBottom = 0, PaddingLeft = 0;
    int LeftEdge = 0;
};

struct RtfCellSettings {
    int VerticalAlignment = 1;
    int TextFlow = 0;
    RtfShading Shading;
    RtfBorder Left, Right, Top, Bottom;
};

class RtfDocument {
public:
    RtfDocument();

    RtfDocumentSettings Document;
    RtfSectionSettings Section;
    RtfParagraphSettings Paragraph;
    RtfCharacterSettings Character;
    RtfRowSettings Row;
    RtfCellSettings Cell;
    QString Author = QStringLiteral("Kesto");
    QString Company = QStringLiteral("Kesto");

    // Sets every setting to its default and appends the header and the first section.
    void WriteHeader();
    void WriteSectionFormat();
    void BeginRow();
    void DefineCell(int rightEdge);
    void WriteParagraph(const QString& text, bool endPrevious);
    void WriteParagraphFormat();
    void EndCell();
    void EndRow();
    // The picture as an embedded PNG; goal sizes in report pixels (15 twips each).
    void WritePicture(const QImage& picture, int goalWidth, int goalHeight);
    void EndDocument();

    // Writes the buffer with CR LF line ends, whole or not at all; a failure
    // is told to `messages` (WriteReportFile).
    bool SaveTo(const QString& path, MessageSink& messages) const;
    // The buffer as SaveTo writes it.
    QByteArray FileBytes() const;
    // The buffer (LF line ends).
    const QByteArray& Text() const { return text_; }

    static QByteArray BorderKeyword(int style);
    static QByteArray ShadingKeyword(int pattern, bool cell);
    static QByteArray UnderlineKeyword(int kind);
    static QByteArray HexEncode(const QByteArray& bytes);
    // `text` with "\", "{", "}" escaped, characters beyond ASCII as "\u" escapes,
    // tabs as "\tab " and line breaks as "\line ".
    static QByteArray Escape(const QString& text);

private:
    void Append(const QByteArray& s) { text_ += s; }
    void Word(const char* word, int value);
    void BorderWords(const RtfBorder& b);
    void CharacterFormat();
    QByteArray text_;
};

}  // namespace kesto
