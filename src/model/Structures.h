#pragma once
// WDPosition: one window, door or curtain-wall position in memory, with its
// grid of profile lines and corners, its fields, the surfaces found in the
// grid, its curtain-wall layers, its material list and the records of the
// positions nested in its fields.
//
// The capacities below are the limits of the data model and of the stored
// formats. Records live in CheckedArray, whose memory follows the content, and
// every container keeps its count as a member of its own, as the stored
// formats and the tables name it. Records beyond a count are stale and are not
// read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/CheckedArray.h"

namespace kesto {

class Database;
class MessageSink;

// --- capacities ---
inline constexpr int kMaxGridLines = 8000;        // segments per grid
inline constexpr int kMaxGridCorners = 8000;      // corners per grid
inline constexpr int kMaxSurfaces = 8000;
inline constexpr int kMaxFieldSlots = 100;        // slots of MyFields
inline constexpr int kFieldsPerLevel = 10;        // slots 0.., 10.., 20..
inline constexpr int kFieldLevels = 3;
inline constexpr int kMaxMaterials = 150000;
inline constexpr int kUnboundedMaterials = std::numeric_limits<int>::max();
inline constexpr int kMaxNodeAxis = 70;           // grid lines per axis the surface detection takes
inline constexpr int kMaxProfilesPerAxis = 100;   // grid lines per axis
inline constexpr int kMaxCurtainParts = 30;
inline constexpr int kMaxLayers = 3;
inline constexpr int kMaxNestedParts = 10;
inline constexpr int kMaxNestedSurfaces = 30;
inline constexpr int kMaxCasementParts = 9;       // part widths B1..B9 of a surface

// GridLayer of a material line that is not a bar: outside -1..2, so a set
// line, a glass line or a connector can never be taken for a grid bar.
inline constexpr int32_t kNoGridLayer = -1000;

// Where a position's file is kept: the folder of the open project's position
// files (made, with the projects folder above it, when a file is written) and,
// for a nested position, the name of the position that holds it (the file is
// "PARENT_NAME.prj"). `ProjectDirName` only names the folder in messages.
struct PositionFileLocation {
    QString Folder;
    QString ParentName;
    QString ProjectDirName;
};

struct TRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TRect&) const = default;
};

// One segment of a grid (a row of WD_Lines).
struct GridLine {
    int32_t STARTPOINTX = 0;
    int32_t STARTPOINTY = 0;
    int32_t ENDPOINTX = 0;
    int32_t ENDPOINTY = 0;
    int32_t LAYER1 = 0;  // 0 horizontal, 1 vertical
    int32_t LAYER2 = 0;
    int32_t CORNER1 = 0;  // left or top end
    int32_t CORNER2 = 0;  // right or bottom end
    uint8_t DELETED = 0;
    int32_t COLOR = 0;
    bool operator==(const GridLine&) const = default;
};

struct GridLines {
    CheckedArray<GridLine, kMaxGridLines> Line;
    int32_t NRLINES = 0;
};

// One corner of a grid (a row of WD_Corners). A link of -1 means none.
struct GridCorner {
    int32_t POINTX = 0;  // 1-based column from the left
    int32_t POINTY = 0;  // 1-based row from the top
    int32_t LINEJOS = -1;  // down
    int32_t LINESUS = -1;  // up
    int32_t LINEST = -1;   // left
    int32_t LINEDR = -1;   // right
    int32_t LAYER = 0;  // joint kind: 0 horizontal runs through, 1 vertical, 2+ mitre
    bool operator==(const GridCorner&) const = default;
};

struct GridCorners {
    CheckedArray<GridCorner, kMaxGridCorners> Corner;
    int32_t NRCORNERS = 0;
};

// One field: a set, casement, glass... applied to some surfaces on one level.
struct MyField {
    QString Sets_nr;
    QString Casement;
    QString AdjProfile;
    QString Glass;
    QString GlazingBead;
    QString KickPlate;
    QString MeetingRail;
    QString PartWidth;
    QString Field_nr;
    QString Properties;
    QString FCA_Color;
    QString FAP_Color;
    QString FGB_Color;
    QString FKP_Color;
    QString FMR_Color;
    QString FGL_Color;
    int32_t ExpandedSetIndex = -1;
    QString Layernr;
    bool operator==(const MyField&) const = default;
    // A glass "#" + name holds a nested position, which brings its own
    // glazing: such a field has no glazing bead, nor gaskets, of its own,
    // whatever its GlazingBead still holds.
    bool HoldsNestedPosition() const { return Glass.startsWith(QLatin1Char('#')); }
};

// The fields of the three levels: level l uses slots 10*l .. 10*l + FieldCount(l) - 1.
// The three counts are kept apart; the packed number a table stores is made
// only when it is stored (PackNrFields).
struct MyFields {
    int32_t FieldCount0 = 0;
    int32_t FieldCount1 = 0;
    int32_t FieldCount2 = 0;
    CheckedArray<MyField, kMaxFieldSlots> Field;

    int32_t FieldCount(int level) const {
        return level == 0 ? FieldCount0 : level == 1 ? FieldCount1 : level == 2 ? FieldCount2 : 0;
    }
    void SetFieldCount(int level, int32_t n);
    static constexpr int FirstSlot(int level) { return level * kFieldsPerLevel; }
    // The packed field count of the stored formats.
    int32_t NrFields() const;
};

// The packed field count: c2*100 + c1*10 + c0 while every count is below ten
// (the form the tables have always held); a level with ten fields cannot be
// written that way and is packed as -(1 + c0 + 11*c1 + 121*c2) instead.
int32_t PackNrFields(int32_t c0, int32_t c1, int32_t c2);
// Reads a packed field count back; false (counts 0) when it does not stand for
// three counts of 0..10.
bool UnpackNrFields(int32_t packed, int32_t& c0, int32_t& c1, int32_t& c2);

// The values the letters of the set language read for one surface and level.
struct SurfaceMeasures {
    double B = 0, C = 0, D = 0, H = 0, T = 0, b = 0, h = 0, B0 = 0;
    std::array<double, 9> Bn{};  // B1..B9
    double X = 0, KickPlateShare = 0, G = 0;
    bool operator==(const SurfaceMeasures&) const = default;
};

struct SurfaceInsets {
    double IL = 0, IR = 0, IU = 0, ID = 0, M = 0;
    bool operator==(const SurfaceInsets&) const = default;
};

// The packed owner code of a surface: a*900 + b*30 + c, each -1..28.
int32_t SurfaceCodeA(int32_t code);
int32_t SurfaceCodeB(int32_t code);
int32_t SurfaceCodeC(int32_t code);
int32_t SetSurfaceCodeA(int32_t code, int32_t a);
int32_t SetSurfaceCodeB(int32_t code, int32_t b);
inline constexpr int32_t kNoOwnerCode = -931;

// One surface: a rectangle of the grid bounded by four corners.
struct MySurface {
    int32_t CornerTL = 0, CornerTR = 0, CornerBL = 0, CornerBR = 0;
    std::array<QString, 3> OpenCode;
    int32_t Colour = 0xFFFFFF;
    // The field slot that owns the surface on levels 0, 1, 2; -1 for none.
    // Kept as three numbers: the packed code cannot name slot 29.
    std::array<int32_t, 3> Owner{-1, -1, -1};
    std::array<int32_t, 3> CasementParts{};
    std::array<SurfaceMeasures, 3> Measures{};
    std::array<SurfaceInsets, 3> Insets{};

    // The owners packed as SurfaceCode (exact while every owner is -1..28).
    int32_t SurfaceCode() const;
    void SetSurfaceCode(int32_t code);
};

struct MySurfaces {
    CheckedArray<MySurface, kMaxSurfaces> Surface;
    int32_t Count = 0;
};

// One line of the material list.
struct MyNewLine {
    double Length = 0;
    QString DimText;
    int32_t Kind = 0;
    int32_t StartCorner = 0, EndCorner = 0;
    int32_t StartSegment = 0, EndSegment = 0;
    QString Item;
    QString Text;
    QString ItemGroup;
    int32_t LeftCut = 0, RightCut = 0;
    QString Surface;
    int32_t Quantity = 0;
    QString Colour;
    QString PosName;
    int32_t NSource = 0;
    double BarStart = 0, BarEnd = 0;
    int32_t GridLayer = kNoGridLayer;  // -1 main grid bar, 0..2 layer bar
    int32_t Level = 0;
};

// A grid bar: a horizontal or vertical line made from the grid, of the main
// grid or of a curtain-wall layer.
inline bool IsGridBar(const MyNewLine& l) {
    return (l.Kind == 0 || l.Kind == 1) && l.GridLayer >= -1 && l.GridLayer < kMaxLayers;
}

struct MyNewLines {
    // A position's list keeps the stored format's limit; a list merged from
    // the positions of a whole project is made with kUnboundedMaterials and
    // grows with the project.
    MyNewLines() = default;
    explicit MyNewLines(int32_t limit) : limit_(limit) {}

    // Records are made only by Append, which keeps the list's limit.
    CheckedArray<MyNewLine, kUnboundedMaterials> Line;
    int32_t Count = 0;

    int32_t Limit() const { return limit_; }
    // Appends a fresh line (GridLayer kNoGridLayer); nullptr when the list is
    // full, after telling the sink given to Clear (the user when none) once
    // per calculation.
    MyNewLine* Append();
    void Clear(MessageSink* reportTo = nullptr) {
        Count = 0;
        fullReported_ = false;
        reportTo_ = reportTo;
    }

private:
    int32_t limit_ = kMaxMaterials;
    bool fullReported_ = false;
    MessageSink* reportTo_ = nullptr;
};

// The profiles of the lines of one grid axis.
struct ProfList {
    int32_t Count = 0;
    CheckedArray<QString, kMaxProfilesPerAxis> Prof_nr;
    CheckedArray<QString, kMaxProfilesPerAxis> Color;
};

// One further grid of a curtain wall; it shares NRROWS and NRCOLS with the main grid.
struct Layer {
    GridLines Lines;
    GridCorners Corners;
    ProfList RowProfiles;
    ProfList ColumnProfiles;
    uint8_t struct_defined = 0;
};

// Nested-position records kept by the calculation.
struct Canate {
    QString PartSize, PartCasement, PartKickPlate;
};
struct Sin {
    QString SizeText;
    QString SetText;
    CheckedArray<Canate, kMaxNestedParts> PartTexts;
    int32_t PartCount = 0;
};
struct SinS {
    CheckedArray<Sin, kMaxNestedSurfaces> SinSurface;
    int32_t SinSurfaceCount = 0;
};
struct pSinS {
    int32_t SurfaceIndex = 0;
    int32_t Level = 0;
    CheckedArray<SinS, kMaxNestedParts> PartRecords;
};

// The corners of the main grid laid out for the surface detection, by column
// (0 = left) and row counted from the bottom; sized by the grid, at most 70 x 70.
class NodeGrid {
public:
    void Resize(int cols, int rows);
    GridCorner& At(int c, int r) { return nodes_[size_t(c) * size_t(rows_) + size_t(r)]; }
    const GridCorner& At(int c, int r) const { return nodes_[size_t(c) * size_t(rows_) + size_t(r)]; }
    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    void Release() {
        nodes_.clear();
        nodes_.shrink_to_fit();
        cols_ = rows_ = 0;
    }
    size_t HeapBytes() const { return nodes_.capacity() * sizeof(GridCorner); }

private:
    std::vector<GridCorner> nodes_;
    int cols_ = 0, rows_ = 0;
};

class WDPosition {
public:
    WDPosition();
    ~WDPosition();
    // Defined in the model library only, so that the libraries that copy a
    // position share its one copy instead of each making its own.
    WDPosition(const WDPosition&);
    WDPosition& operator=(const WDPosition&);

    // Gives the position the state of a new one (counts and header members).
    void Reset();

    // NRCOLS / NRROWS: the counts of the column and row profile lists.
    int32_t NRCOLS() const { return ColumnProfiles.Count; }
    int32_t NRROWS() const { return RowProfiles.Count; }

    // --- position file ---
    // The file name of the position without folder and extension, or empty
    // when POS_NAME (or the parent's name) cannot be a file name.
    QString PrjBaseName(const QString& parentName) const;
    // Writes the position file; false (and the user is told) when the name is
    // unusable or the file could not be written whole.
    bool WritePrjFile(const PositionFileLocation& location);
    // Reads the position file; false when it cannot be opened or is damaged,
    // in which case the position is unchanged except OldPosNr. An empty
    // `folder` reads no file.
    bool ReadPrjFile(const QString& folder, const QString& fileBaseName);
    // The file's bytes, and their reading; used by the two above.
    QByteArray EncodePrj() const;
    // Takes over the stored members (header, grid, profile lists, fields and,
    // for a curtain wall, the layers and part lists) from `t`.
    void TakeStoredMembers(WDPosition& t);
    bool DecodePrj(const QByteArray& data);

    // --- helpers ---
    void ParsePartDimensions();

    // --- spans and pixel mapping (model/Spans.cpp; see model/Spans.h) ---
    void ParsePartSizes();
    void DistributeSpans();
    void UpdateSpans();
    double ColumnToPixelX(double x0, double x1, double c) const;
    double RowToPixelY(double y0, double y1, double r) const;
    QString SurfaceSetNrA(int32_t s) const;
    QString SurfaceSetNrB(int32_t s) const;
    QString SurfaceSetNrC(int32_t s) const;

    // The distance between grid lines i and j of the columns (axis 1) or of
    // the rows (axis 0): the spans between them added up.
    double GetLineDistance(int32_t i, int32_t j, int32_t axis) const;

    // --- storage in the PROJECTS database (PositionStore.cpp) ---
    // Load, Save and Delete tell why they fail to `messages`, or to the
    // program's message sink when it is null.
    //
    // Loads from the position file, or from the tables when the file cannot be
    // read; false (the user told why) when neither holds the position. The
    // file is read from `folder` (empty: the tables only).
    bool Load(int32_t posNr, const QString& folder, const QString& fileBaseName, Database& connection,
              MessageSink* messages = nullptr);
    // Writes the position file, then all rows of the position in one
    // transaction: the file is part of the save. False (the user told why)
    // when the file or the tables could not be written, in which case neither
    // the tables nor the file changed; told once the rows are rolled back and
    // the file put back. The file is written at `location`. With a
    // `changeLog`, the statements that insert the grid rows (as rows of
    // WDS_Lines and WDS_Corners) are added to it once the save has landed, for
    // the caller to write to the change log.
    bool Save(Database& connection, const PositionFileLocation& location, QStringList* changeLog = nullptr,
              MessageSink* messages = nullptr);
    // Removes every row of the position and of its nested children (their
    // added materials too) and their position files, whole or not at all:
    // each file's bytes are read first (one that cannot be read keeps the
    // position), and a file that cannot be removed puts back those removed
    // and rolls the rows back. A failure is told once, naming the position,
    // then why, once the rows are rolled back and the files put back. With
    // `removedFiles`, the files removed are handed back, so that a caller
    // whose work fails afterwards can put them back byte for byte (empty when
    // nothing was deleted).
    struct KeptFile {
        QString Path;
        QByteArray Bytes;
    };
    bool Delete(Database& connection, const PositionFileLocation& location,
                QList<KeptFile>* removedFiles = nullptr, MessageSink* messages = nullptr);
    // The same, telling nothing, for a caller that names what was not done
    // itself: false with the cause in `why` (no head naming the position)
    // and, in `notPutBack`, one message each for the files that could not be
    // put back. Its transaction has ended when it returns.
    bool TryDelete(Database& connection, const PositionFileLocation& location, QList<KeptFile>* removedFiles,
                   QString& why, QStringList& notPutBack);
    // Removes the rows of the positions `numbers` from every table that keeps
    // rows of a position (POSITIONS, the headers, grids, profile lists,
    // fields, layers and added materials) in one transaction, a savepoint of
    // the caller's when one is open. Nested positions are not followed: the
    // caller names every number. False with `why` when nothing was deleted.
    static bool DeleteRows(Database& connection, const QList<int32_t>& numbers, QString& why);

    // Grid, profile-list and field rows of one table. `layer` -1: the table has
    // no Layer_nr column. Readers place rows by their number and set no count;
    // writers write records 0 .. count - 1. False (the user told why) on a
    // database error or a row number beyond the capacity.
    static bool LoadGridLines(GridLines& lines, const QString& table, int32_t number, int32_t layer,
                              Database& connection);
    static bool LoadGridCorners(GridCorners& corners, const QString& table, int32_t number, int32_t layer,
                                Database& connection);
    static bool LoadProfList(ProfList& list, const QString& table, int32_t number, int32_t layer,
                             Database& connection);
    static bool LoadFields(MyFields& fields, const QString& table, int32_t number, Database& connection);
    // With a `changeLog`, every grid row written also adds to it the statement
    // that inserts the row into WDS_Lines or WDS_Corners (for a caller on the
    // SETTINGS connection to log after its transaction).
    static bool SaveGridLines(const GridLines& lines, const QString& table, int32_t number, int32_t layer,
                              Database& connection, QStringList* changeLog = nullptr);
    static bool SaveGridCorners(const GridCorners& corners, const QString& table, int32_t number,
                                int32_t layer, Database& connection, QStringList* changeLog = nullptr);
    static bool SaveProfList(const ProfList& list, const QString& table, int32_t number, int32_t layer,
                             Database& connection);
    static bool SaveFields(const MyFields& fields, const QString& table, int32_t number, Database& connection);

    // --- grid bars, surfaces, opening codes ---
    void AddGridBars();
    void NormaliseOuterProfiles();
    // Tells `messages` (the user when none) when the grid is too large to search.
    void BuildSurfaces(MessageSink* messages = nullptr);
    void AssignOpeningCodes(int level);

    // --- curtain-wall layer bars ---
    void AddLayerBars(int layer);

    // Heap bytes held by the position's containers (texts not counted).
    size_t HeapBytes() const;

    // --- members, in the order the position has always kept them ---
    uint8_t ViewSide = 1;
    uint8_t CurtainWall = 0;
    uint8_t GridDefined = 0;
    int32_t LastPartIndex = -1;
    int32_t PG_NR = 0;
    int32_t POS_NR = -1;
    int32_t POS_PIECES = 1;
    int32_t Parent = -1;
    int32_t Margin = 100;
    int32_t WidthPartCount = 0;
    int32_t HeightPartIndex = 0;
    int32_t NodeCount = 0;
    std::vector<int32_t> NodeList;  // sized by the grid, at most 8000
    int32_t OldPosNr = -1;
    double GlassArea = 0;  // of the last calculation
    std::array<double, kMaxProfilesPerAxis> ColumnWidths{};
    std::array<double, kMaxProfilesPerAxis> RowHeights{};
    std::array<double, kMaxCurtainParts> PartDimPrinderiList{};
    std::array<double, kMaxCurtainParts> PartRostDilList{};
    std::array<double, kMaxCurtainParts> PartPrindMontList{};
    float Width = 1000.0f;
    float Height = 1000.0f;
    float POS_t_manufactura = 0, POS_t_montaj = 0, POS_t_op_sup = 0;
    QString PartWidth;
    QString PartHeight;
    QString PartDimPrinderi;
    QString PartRostDil;
    QString PartPrindMont;
    QString POS_NAME;
    QString POS_SURF;
    QString POS_SERIES;
    QString POS_DESIGN;
    QString POS_Pv;
    QString POS_L;
    GridLines Lines;
    GridCorners Corners;
    MyFields Fields;
    MyNewLines Materials;  // of the last calculation
    NodeGrid NodeMatrix;
    MySurfaces Surfaces;
    ProfList RowProfiles;
    ProfList ColumnProfiles;
    std::array<Layer, kMaxLayers> Layers;
    std::vector<pSinS> NestedPositions;
};

// Grid numbering shared by the editor, the surface detection and the bars.
inline int32_t CornerId(int32_t row, int32_t col, int32_t nrCols) { return row * nrCols + col; }
inline int32_t HorizontalSegmentId(int32_t rowLine, int32_t s, int32_t nrCols) {
    return rowLine * (nrCols - 1) + s;
}
inline int32_t VerticalSegmentId(int32_t colLine, int32_t s, int32_t nrCols, int32_t nrRows) {
    return nrRows * (nrCols - 1) + s * nrCols + colLine;
}

// Builds a regular grid of `rows` x `cols` lines into `lines` and `corners`
// the way the grid editor does (segment colour 0xFF0000, joint kind 1, links
// -1 on the outer lines). False, with nothing changed, when it does not fit.
bool BuildRegularGrid(int32_t rows, int32_t cols, GridLines& lines, GridCorners& corners);

// Whether the counts of a grid, or of a whole position, fit the stored formats
// (position file and tables); `why` names the first that does not.
bool GridCountsFit(const GridLines& lines, const GridCorners& corners, QString& why);
bool PositionCountsFit(const WDPosition& p, QString& why);

}  // namespace kesto
