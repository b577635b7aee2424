// The position file: one ".prj" file per saved position in its project's
// folder, a plain little-endian sequence of items with no header. The writer
// and the reader are exact mirrors; the reader checks every count against the
// model's capacity and every length against the bytes left, and refuses a
// damaged file as a whole so that the position can be loaded from the tables.

#include <QDir>
#include <QFileInfo>
#include <bit>
#include <memory>

#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/StoreMessages.h"
#include "model/StoredRecords.h"
#include "model/Structures.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// These sizes must match what the segment and corner records take in the file. The spare record is
// written as that many zeros and skipped by the same number, so a changed record layout needs a
// changed size here.
constexpr int kSegmentRecordBytes = 40;
constexpr int kCornerRecordBytes = 28;
// Upper bound for one text, handed to the reader with every record so that a damaged length is
// refused.
constexpr int32_t kMaxTextBytes = 16 * 1024 * 1024;
// Checked against the file size before the file is read into memory.
constexpr qint64 kMaxPrjFileBytes = 512LL * 1024 * 1024;

// Stores the bit pattern of the float, so the value read back is exactly the one written, without
// a detour through text.
void F32(BinaryWriter& w, float v) { w.U32(std::bit_cast<uint32_t>(v)); }

bool F32(BinaryReader& r, float& v) {
    uint32_t u = 0;
    if (!r.U32(u)) return false;
    v = std::bit_cast<float>(u);
    return true;
}

void WriteSegment(BinaryWriter& w, const GridLine& g) { WriteStoredRecord(w, GridLineRecord(), g); }

void WriteCorner(BinaryWriter& w, const GridCorner& c) { WriteStoredRecord(w, GridCornerRecord(), c); }

// Segments 0..n-1, then the spare record after them, written as zeros.
void WriteGrid(BinaryWriter& w, const GridLines& lines, const GridCorners& corners) {
    // The const Get() supplies a default record for an index within the count that was never
    // written, so the number of records always matches the count stored ahead of them.
    for (int i = 0; i < lines.NRLINES; ++i) WriteSegment(w, lines.Line.Get(i));
    w.Zeros(kSegmentRecordBytes);
    for (int i = 0; i < corners.NRCORNERS; ++i) WriteCorner(w, corners.Corner.Get(i));
    w.Zeros(kCornerRecordBytes);
}

// The count is the position's column or row count and is not repeated in front of the entries;
// ReadProfiles has to be given the same one.
void WriteProfiles(BinaryWriter& w, const ProfList& p, int32_t count) {
    for (int i = 0; i < count; ++i) WriteStoredRecord(w, ProfileListRecord(), ProfileListEntryOf(p, i));
}

void WriteField(BinaryWriter& w, const MyField& f) { WriteStoredRecord(w, FieldRecord(), f); }

bool ReadSegment(BinaryReader& r, GridLine& g) { return ReadStoredRecord(r, GridLineRecord(), g, kMaxTextBytes); }

bool ReadCorner(BinaryReader& r, GridCorner& c) { return ReadStoredRecord(r, GridCornerRecord(), c, kMaxTextBytes); }

bool Text(BinaryReader& r, QString& s) { return r.Text(s, kMaxTextBytes); }

// A segment or corner count: the records in use plus the spare one must fit
// the capacity and the bytes left.
bool CheckRecordCount(const BinaryReader& r, int32_t n, int capacity, int recordBytes) {
    // The order matters: only after n is known to lie in 0..capacity-1 can n + 1 neither overflow
    // nor be negative. For 4 segments, 5 * 40 = 200 bytes must be left.
    return n >= 0 && n < capacity && r.Left() >= qint64(n + 1) * recordBytes;
}

// The corner count m is checked only after the segments are read, because the bytes left for
// corners are not known before. On failure the grid stays half filled, so it must belong to a
// position that can be thrown away.
bool ReadGrid(BinaryReader& r, int32_t n, int32_t m, GridLines& lines, GridCorners& corners) {
    if (!CheckRecordCount(r, n, kMaxGridLines, kSegmentRecordBytes)) return false;
    // Released first, so no record of an earlier grid survives behind the new ones.
    lines.Line.Release();
    for (int i = 0; i < n; ++i)
        if (!ReadSegment(r, lines.Line[i])) return false;
    if (!r.Skip(kSegmentRecordBytes)) return false;  // the spare record
    lines.NRLINES = n;
    if (!CheckRecordCount(r, m, kMaxGridCorners, kCornerRecordBytes)) return false;
    corners.Corner.Release();
    for (int i = 0; i < m; ++i)
        if (!ReadCorner(r, corners.Corner[i])) return false;
    if (!r.Skip(kCornerRecordBytes)) return false;
    corners.NRCORNERS = m;
    return true;
}

// Drops the old entries, then reads count pairs of profile and colour. The caller must have
// checked count against kMaxProfilesPerAxis.
bool ReadProfiles(BinaryReader& r, ProfList& p, int32_t count) {
    p.Prof_nr.Release();
    p.Color.Release();
    for (int i = 0; i < count; ++i) {
        // Each pair takes at least its two counts.
        if (r.Left() < 8) return false;
        ProfileListEntry e;
        if (!ReadStoredRecord(r, ProfileListRecord(), e, kMaxTextBytes)) return false;
        SetProfileListEntry(p, i, std::move(e));
    }
    return true;
}

bool ReadField(BinaryReader& r, MyField& f) { return ReadStoredRecord(r, FieldRecord(), f, kMaxTextBytes); }

// The file's refusals go where the store's go (StoreMessages).
void Refuse(const QString& text) { StoreMessages().Message(text, MsgIcon::Error); }

}  // namespace

// The names "." and ".." and the separators are refused because the name is joined to a folder
// path and must stay inside it. Letters beyond ASCII are allowed.
bool IsUsableFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u == 0x7F) return false;
        switch (u) {
        case u'/': case u'\\': case u':': case u'*': case u'?': case u'"': case u'<': case u'>': case u'|':
            return false;
        default:
            break;
        }
    }
    return true;
}

QString PositionNameRefusal(const QString& name) {
    return GetMessageOr(kMsgPositionNameRefused,
                        QStringLiteral("The name \"%1\" cannot be used for a position: it must not contain _ \\ / : * ? "
                                       "\" < > | or control characters, and must not be \".\" or \"..\"."))
        .arg(name);
}

QString PositionFileNotWritten(const QString& path) {
    return GetMessageOr(kMsgPositionFileNotWritten, QStringLiteral("The position file \"%1\" could not be written: %2."))
        .arg(path, FileUnwritableCause(path));
}

QString PositionFileNotPutBack(const QString& path) {
    return GetMessageOr(kMsgPositionFileNotPutBack,
                        QStringLiteral("The position file \"%1\" could not be put back as it was: %2. It holds the "
                                       "version that was not saved."))
        .arg(path, FileUnwritableCause(path));
}

// The file name without its extension; empty when a name in it cannot be used, which callers must
// test. A position with Parent -1 is called by its own name. One named "A" under the parent "W1"
// gives "W1_A", and only then is the parent's name looked at.
QString WDPosition::PrjBaseName(const QString& parent) const {
    if (!IsUsableFileName(POS_NAME)) return QString();
    if (Parent == -1) return POS_NAME;
    if (!IsUsableFileName(parent)) return QString();
    return parent + QLatin1Char('_') + POS_NAME;
}

// Writes the items in the order DecodePrj reads them; any change here needs the same change there,
// since the file has no header or field names to tell layouts apart. The counts come ahead of the
// records they belong to. PositionCountsFit has to hold first, as nothing is checked here.
QByteArray WDPosition::EncodePrj() const {
    BinaryWriter w;
    WriteStoredRecord(w, PositionRecord(), *this);
    w.I32(Lines.NRLINES);
    w.I32(Corners.NRCORNERS);
    w.I32(NRCOLS());
    w.I32(NRROWS());
    w.I32(Fields.NrFields());
    w.I32(Fields.FieldCount0);
    w.I32(Fields.FieldCount1);
    w.I32(Fields.FieldCount2);
    F32(w, Width);
    F32(w, Height);
    w.Text(PartWidth);
    w.Text(PartHeight);
    // There is no marker for these optional texts: the reader goes by CurtainWall, which it
    // already has from the position record at the start.
    if (CurtainWall == 1) {
        w.Text(PartDimPrinderi);
        w.Text(PartRostDil);
        w.Text(PartPrindMont);
    }
    WriteGrid(w, Lines, Corners);
    WriteProfiles(w, ColumnProfiles, NRCOLS());
    WriteProfiles(w, RowProfiles, NRROWS());
    for (int level = 0; level < kFieldLevels; ++level)
        for (int k = 0; k < Fields.FieldCount(level); ++k)
            WriteField(w, Fields.Field.Get(MyFields::FirstSlot(level) + k));
    if (CurtainWall == 1) {
        // Every layer is written, defined or not. An undefined, empty one still takes its two
        // counts, both spare records, its profile lists and the flag, so the reader needs no
        // special case.
        for (const Layer& l : Layers) {
            w.I32(l.Lines.NRLINES);
            w.I32(l.Corners.NRCORNERS);
            WriteGrid(w, l.Lines, l.Corners);
            WriteProfiles(w, l.ColumnProfiles, NRCOLS());
            WriteProfiles(w, l.RowProfiles, NRROWS());
            w.U8(l.struct_defined ? 1 : 0);
        }
    }
    return w.Data();
}

// Fills why only when it returns false. The limit named in the message is the capacity less one,
// because the spare record needs a place too.
bool GridCountsFit(const GridLines& l, const GridCorners& c, QString& why) {
    // One spare record after the last in use.
    if (l.NRLINES < 0 || l.NRLINES >= kMaxGridLines) {
        why = GetMessageOr(kMsgSegmentsTooMany, QStringLiteral("%1 segments (at most %2)")).arg(l.NRLINES).arg(kMaxGridLines - 1);
        return false;
    }
    if (c.NRCORNERS < 0 || c.NRCORNERS >= kMaxGridCorners) {
        why = GetMessageOr(kMsgCornersTooMany, QStringLiteral("%1 corners (at most %2)")).arg(c.NRCORNERS).arg(kMaxGridCorners - 1);
        return false;
    }
    return true;
}

// Applies the same limits as the reader, so that no file is written which DecodePrj would refuse
// for its counts. Profiles and fields may fill their capacity completely, as they have no spare
// record. Layers are checked only for a curtain wall, the one case in which they are written.
bool PositionCountsFit(const WDPosition& p, QString& why) {
    if (!GridCountsFit(p.Lines, p.Corners, why)) return false;
    if (p.NRCOLS() < 0 || p.NRCOLS() > kMaxProfilesPerAxis || p.NRROWS() < 0 || p.NRROWS() > kMaxProfilesPerAxis) {
        why = GetMessageOr(kMsgGridLinesTooMany, QStringLiteral("%1 x %2 grid lines (at most %3 each way)"))
                  .arg(p.NRCOLS())
                  .arg(p.NRROWS())
                  .arg(kMaxProfilesPerAxis);
        return false;
    }
    for (int level = 0; level < kFieldLevels; ++level)
        if (p.Fields.FieldCount(level) < 0 || p.Fields.FieldCount(level) > kFieldsPerLevel) {
            why = GetMessageOr(kMsgFieldsTooMany, QStringLiteral("%1 fields on level %2 (at most %3)"))
                      .arg(p.Fields.FieldCount(level))
                      .arg(level)
                      .arg(kFieldsPerLevel);
            return false;
        }
    if (p.CurtainWall == 1)
        for (const Layer& l : p.Layers)
            if (!GridCountsFit(l.Lines, l.Corners, why)) return false;
    return true;
}

// Checks name, folder and counts before anything on disk is touched, and reports each refusal to
// the user before returning false. The caller therefore needs no message of its own.
bool WDPosition::WritePrjFile(const PositionFileLocation& location) {
    const QString base = PrjBaseName(location.ParentName);
    if (base.isEmpty()) {
        // Names the culprit in the order PrjBaseName tests: the position's own name first, and the
        // parent's only when the own name is usable.
        const QString bad = IsUsableFileName(POS_NAME) ? location.ParentName : POS_NAME;
        Refuse(PositionNameRefusal(bad));
        return false;
    }
    const QString folder = location.Folder;
    if (folder.isEmpty()) {
        Refuse(GetMessageOr(kMsgProjectFolderUnusable,
                            QStringLiteral("The project folder \"%1\" cannot be used: the position file was not written."))
                   .arg(location.ProjectDirName));
        return false;
    }
    QString why;
    if (!PositionCountsFit(*this, why)) {
        Refuse(GetMessageOr(kMsgPositionTooLargeForFile,
                            QStringLiteral("The position \"%1\" is too large for its file: %2. The position file "
                                           "was not written."))
                   .arg(POS_NAME, why));
        return false;
    }
    // The projects folder and the project's folder are made one level each.
    QDir().mkdir(QFileInfo(folder).absolutePath());
    // The results of both mkdir calls are ignored on purpose: mkdir also returns false for a
    // folder that already exists. A folder that really could not be made shows up as a failed
    // write below.
    QDir().mkdir(folder);
    const QString path = folder + QLatin1Char('/') + base + QStringLiteral(".prj");
    // The system's own text is not shown: it comes in English whatever the
    // user's language; the cause is said in the program's words.
    CollectedMessages unwritten;
    if (!WriteFileAtomically(path, EncodePrj(), unwritten)) {
        Refuse(PositionFileNotWritten(path));
        return false;
    }
    return true;
}

// Reads the items in the order EncodePrj writes them and returns false at the first one that is
// cut short or out of range. No message is given. This position changes only in the last step,
// after the whole file has been read and nothing is left over.
bool WDPosition::DecodePrj(const QByteArray& data) {
    BinaryReader r(data);
    // Everything is read into a scratch position first: a damaged file leaves
    // this one as it was.
    auto tmp = std::make_unique<WDPosition>();
    WDPosition& t = *tmp;
    int32_t n = 0, m = 0, cols = 0, rows = 0, packed = 0, c0 = 0, c1 = 0, c2 = 0;
    if (!ReadStoredRecord(r, PositionRecord(), t, kMaxTextBytes)) return false;
    // The calls are chained with ||, so reading stops at the first failure and their order is the
    // order in the file.
    if (!r.I32(n) || !r.I32(m) || !r.I32(cols) ||
        !r.I32(rows) || !r.I32(packed) || !r.I32(c0) || !r.I32(c1) || !r.I32(c2) || !F32(r, t.Width) ||
        !F32(r, t.Height) || !Text(r, t.PartWidth) || !Text(r, t.PartHeight))
        return false;
    // The packed count is not needed: the three counts are stored beside it.
    (void)packed;
    // The column and row counts steer the profile loops of the main grid and of every layer, so
    // they are checked once here, before any of them is used.
    if (cols < 0 || cols > kMaxProfilesPerAxis || rows < 0 || rows > kMaxProfilesPerAxis) return false;
    for (int32_t c : {c0, c1, c2})
        if (c < 0 || c > kFieldsPerLevel) return false;
    t.ColumnProfiles.Count = cols;
    t.RowProfiles.Count = rows;
    if (t.CurtainWall == 1) {
        if (!Text(r, t.PartDimPrinderi) || !Text(r, t.PartRostDil) || !Text(r, t.PartPrindMont)) return false;
        // The part lists are not in the file; they are worked out again from the three texts.
        // Height must have been read by now, because parts given as 0 share what is left of it.
        t.ParsePartDimensions();
    }
    if (!ReadGrid(r, n, m, t.Lines, t.Corners)) return false;
    if (!ReadProfiles(r, t.ColumnProfiles, cols) || !ReadProfiles(r, t.RowProfiles, rows)) return false;
    const int32_t counts[3] = {c0, c1, c2};
    for (int level = 0; level < kFieldLevels; ++level) {
        for (int k = 0; k < counts[level]; ++k) {
            MyField& f = t.Fields.Field[MyFields::FirstSlot(level) + k];
            if (!ReadField(r, f)) return false;
            // A field stored without a layer number gets that of its level: "0", "1" or "2".
            if (f.Layernr.isEmpty()) f.Layernr = QString::number(level);
        }
        // Set once all fields of the level are in place.
        t.Fields.SetFieldCount(level, counts[level]);
    }
    if (t.CurtainWall == 1) {
        for (Layer& l : t.Layers) {
            int32_t ln = 0, lm = 0;
            uint8_t defined = 0;
            if (!r.I32(ln) || !r.I32(lm) || !ReadGrid(r, ln, lm, l.Lines, l.Corners)) return false;
            // A layer has no column and row counts of its own; it uses those of the position.
            if (!ReadProfiles(r, l.ColumnProfiles, cols) || !ReadProfiles(r, l.RowProfiles, rows)) return false;
            if (!r.U8(defined)) return false;
            // Any byte other than 0 counts as defined and is brought to 1.
            l.struct_defined = defined ? 1 : 0;
        }
    }
    // The writer never leaves anything after the last item.
    if (r.Left() != 0) return false;

    for (int level = 0; level < kFieldLevels; ++level)
        for (int k = 0; k < t.Fields.FieldCount(level); ++k) {
            MyField& f = t.Fields.Field[MyFields::FirstSlot(level) + k];
            // ExpandedSetIndex points into a cache of the running program, so it is found again
            // from Sets_nr; an unknown set gives -1.
            f.ExpandedSetIndex = ExpandedSetIndexOf(f.Sets_nr);
        }

    TakeStoredMembers(t);
    return true;
}

// Takes over what a position file or the tables hold, from a position read
// whole into `t` (a damaged source never reaches this point).
void WDPosition::TakeStoredMembers(WDPosition& t) {
    // Members not listed here, such as OldPosNr and Materials, keep their values. A new stored
    // member has to be added here as well as to its record, or it would be read and then lost with
    // t.
    POS_NAME = t.POS_NAME;
    POS_SURF = t.POS_SURF;
    POS_SERIES = t.POS_SERIES;
    POS_Pv = t.POS_Pv;
    POS_L = t.POS_L;
    POS_DESIGN = t.POS_DESIGN;
    CurtainWall = t.CurtainWall;
    PG_NR = t.PG_NR;
    POS_PIECES = t.POS_PIECES;
    Parent = t.Parent;
    POS_t_manufactura = t.POS_t_manufactura;
    POS_t_montaj = t.POS_t_montaj;
    POS_t_op_sup = t.POS_t_op_sup;
    Width = t.Width;
    Height = t.Height;
    PartWidth = t.PartWidth;
    PartHeight = t.PartHeight;
    // For a position that is no curtain wall, the part texts, lists and layers of this object stay
    // as they are; EncodePrj looks at them only when CurtainWall is 1.
    if (t.CurtainWall == 1) {
        PartDimPrinderi = t.PartDimPrinderi;
        PartRostDil = t.PartRostDil;
        PartPrindMont = t.PartPrindMont;
        PartDimPrinderiList = t.PartDimPrinderiList;
        PartRostDilList = t.PartRostDilList;
        PartPrindMontList = t.PartPrindMontList;
        LastPartIndex = t.LastPartIndex;
        Layers = std::move(t.Layers);
    }
    // The large members are moved, not copied, so t must not be used as a position afterwards.
    Lines = std::move(t.Lines);
    Corners = std::move(t.Corners);
    ColumnProfiles = std::move(t.ColumnProfiles);
    RowProfiles = std::move(t.RowProfiles);
    Fields = std::move(t.Fields);
}

// False means that nothing was loaded, whether the name or folder is unusable, the file is
// missing, too big or unreadable, or its content is damaged. The stored members are then as
// before; only OldPosNr is reset in every case.
bool WDPosition::ReadPrjFile(const QString& folder, const QString& fileBaseName) {
    OldPosNr = -1;
    // The base name is POS_NAME or parent + "_" + POS_NAME; neither may leave the folder.
    if (!IsUsableFileName(fileBaseName)) return false;
    if (folder.isEmpty()) return false;
    const QString path = folder + QLatin1Char('/') + fileBaseName + QStringLiteral(".prj");
    const QFileInfo info(path);
    // The size is tested before ReadWholeFile, which would otherwise bring an oversized file into
    // memory first.
    if (!info.isFile() || info.size() > kMaxPrjFileBytes) return false;
    QByteArray data;
    if (!ReadWholeFile(path, data)) return false;
    return DecodePrj(data);
}

}  // namespace kesto
