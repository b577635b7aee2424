-- Kesto PROJECTS database (db1.mdb)
--
-- The work of the shop: projects with their preferences (and, in further
-- tables, their positions, grids, added materials and the stock).
--
-- Plain SQLite, one statement per semicolon, no triggers.

-- ---------------------------------------------------------------------------
-- Projects
-- ---------------------------------------------------------------------------

-- One row per project. PG_NR 0 is the library of predefined structures.
-- The project is opened and copied by column position, so the column order
-- is fixed. PG_NAME is also the name of the project folder.
CREATE TABLE PROJ_GENERAL (
    PG_NR INTEGER PRIMARY KEY,
    PG_DESIGN TEXT,
    PG_DATE TEXT,
    PG_REF TEXT,
    PG_SYS TEXT,
    PG_SER TEXT,
    PG_REM TEXT,
    PG_NAME TEXT,
    PG_Pv TEXT,
    PG_L TEXT,
    Executed INTEGER DEFAULT 0
);

-- One row per project (PG_NR first): default colour, glass and glazing
-- bead, corner connector type, cost and waste percentages, currency.
CREATE TABLE PROJ_PREFERENCES (
    PG_NR INTEGER PRIMARY KEY,
    PP_SURF TEXT,
    PP_GLASS TEXT,
    PP_GLAZ_B TEXT,
    PP_CORNER INTEGER,
    PP_COST_EXEC INTEGER,
    PP_COST_EXEC_VAL REAL,
    PP_CUT_P REAL,
    PP_CUT_A REAL,
    PP_CUT_G REAL,
    PP_GEN REAL,
    PP_TRANSP_MP REAL,
    PP_TRANSP_PR REAL,
    PP_PR REAL,
    PP_CHARGE REAL,
    PP_GEN_COST_CFG INTEGER,
    PP_SCHEME1 TEXT,
    PP_SCHEME2 TEXT,
    PP_CRRV REAL,
    PP_CRR TEXT,
    PP_c_manufactura REAL,
    PP_c_montaj REAL,
    PP_c_op_sup REAL
);

-- ---------------------------------------------------------------------------
-- Positions
-- ---------------------------------------------------------------------------

-- One row per position of a project: what the positions list shows. POS_NR
-- is given by the database and never used again after a delete; Parent is
-- the POS_NR of the holding position, -1 for a top-level one. POS_TYPE is 2
-- for a curtain wall, 1 otherwise.
CREATE TABLE POSITIONS (
    POS_NR INTEGER PRIMARY KEY AUTOINCREMENT,
    POS_NAME TEXT,
    POS_SURF TEXT,
    POS_SERIES TEXT,
    POS_PV TEXT,
    POS_L TEXT,
    POS_DESIGN TEXT,
    POS_TYPE INTEGER,
    PG_NR INTEGER,
    POS_PIECES INTEGER,
    Parent INTEGER,
    POS_t_manufactura REAL,
    POS_t_montaj REAL,
    POS_t_op_sup REAL
);
CREATE INDEX POSITIONS_Project ON POSITIONS (PG_NR);
CREATE INDEX POSITIONS_Parent ON POSITIONS (Parent);

-- The grid header of a position. NrFields is the packed field count
-- (100 x level 2 + 10 x level 1 + level 0); FieldCount0..2 hold the three
-- counts themselves, which the packing cannot when a level has ten fields.
CREATE TABLE WD_Positions (
    POS_NR INTEGER PRIMARY KEY,
    NRLINES INTEGER,
    NRCORNERS INTEGER,
    NRCOLS INTEGER,
    NRROWS INTEGER,
    NrFields INTEGER,
    Width REAL,
    Height REAL,
    PartWidth TEXT,
    PartHeight TEXT,
    FieldCount0 INTEGER,
    FieldCount1 INTEGER,
    FieldCount2 INTEGER
);

-- The curtain-wall header: part dimensions and the three further grids
-- (segment and corner counts, defined flag 0/1).
CREATE TABLE CW_Positions (
    POS_NR INTEGER PRIMARY KEY,
    PartDimPrinderi TEXT,
    PartRostDil TEXT,
    PartPrindMont TEXT,
    NRLINES1 INTEGER,
    NRCORNERS1 INTEGER,
    struct_defined1 INTEGER,
    NRLINES2 INTEGER,
    NRCORNERS2 INTEGER,
    struct_defined2 INTEGER,
    NRLINES3 INTEGER,
    NRCORNERS3 INTEGER,
    struct_defined3 INTEGER
);

-- Grid segments of a position, DELETED 0/1.
CREATE TABLE WD_Lines (
    POS_NR INTEGER,
    LINE_NR INTEGER,
    STARTPOINTX INTEGER,
    STARTPOINTY INTEGER,
    ENDPOINTX INTEGER,
    ENDPOINTY INTEGER,
    DELETED INTEGER,
    CORNER1 INTEGER,
    CORNER2 INTEGER,
    LAYER1 INTEGER,
    LAYER2 INTEGER,
    COLOR INTEGER
);
CREATE INDEX WD_Lines_Pos ON WD_Lines (POS_NR);
CREATE UNIQUE INDEX WD_Lines_Nr ON WD_Lines (POS_NR, LINE_NR);

-- Grid corners of a position: lines leaving right, left, up, down (-1 none)
-- and the joint kind LAYER.
CREATE TABLE WD_Corners (
    POS_NR INTEGER,
    CORNER_NR INTEGER,
    POINTX INTEGER,
    POINTY INTEGER,
    LINEDR INTEGER,
    LINEST INTEGER,
    LINESUS INTEGER,
    LINEJOS INTEGER,
    LAYER INTEGER
);
CREATE INDEX WD_Corners_Pos ON WD_Corners (POS_NR);
CREATE UNIQUE INDEX WD_Corners_Nr ON WD_Corners (POS_NR, CORNER_NR);

-- Profiles of the vertical (column) and horizontal (row) grid lines. A code
-- held with a leading "@" is stored without it and AreARONDinfata = 1.
CREATE TABLE WD_Vertical (
    POS_NR INTEGER,
    Nr INTEGER,
    Prof_nr TEXT,
    AreARONDinfata INTEGER,
    Color TEXT
);
CREATE INDEX WD_Vertical_Pos ON WD_Vertical (POS_NR);
CREATE UNIQUE INDEX WD_Vertical_Nr ON WD_Vertical (POS_NR, Nr);

CREATE TABLE WD_Horizontal (
    POS_NR INTEGER,
    Nr INTEGER,
    Prof_nr TEXT,
    AreARONDinfata INTEGER,
    Color TEXT
);
CREATE INDEX WD_Horizontal_Pos ON WD_Horizontal (POS_NR);
CREATE UNIQUE INDEX WD_Horizontal_Nr ON WD_Horizontal (POS_NR, Nr);

-- Fields of a position: Row_nr is the slot (0-9 level 0, 10-19 level 1,
-- 20-29 level 2), Layernr the level as text.
CREATE TABLE WD_Fields (
    POS_NR INTEGER,
    Row_nr INTEGER,
    Sets_nr TEXT,
    Casement TEXT,
    AdjProfile TEXT,
    Glass TEXT,
    GlazingBead TEXT,
    KickPlate TEXT,
    MeetingRail TEXT,
    PartWidth TEXT,
    Field_nr TEXT,
    Properties TEXT,
    FCA_Color TEXT,
    FAP_Color TEXT,
    FGB_Color TEXT,
    FKP_Color TEXT,
    FMR_Color TEXT,
    FGL_Color TEXT,
    Layernr TEXT
);
CREATE INDEX WD_Fields_Pos ON WD_Fields (POS_NR);
CREATE UNIQUE INDEX WD_Fields_Nr ON WD_Fields (POS_NR, Row_nr);

-- The further grids of a curtain wall, Layer_nr 0, 1 or 2 (last column).
CREATE TABLE LAYER_Lines (
    POS_NR INTEGER,
    LINE_NR INTEGER,
    STARTPOINTX INTEGER,
    STARTPOINTY INTEGER,
    ENDPOINTX INTEGER,
    ENDPOINTY INTEGER,
    DELETED INTEGER,
    CORNER1 INTEGER,
    CORNER2 INTEGER,
    LAYER1 INTEGER,
    LAYER2 INTEGER,
    COLOR INTEGER,
    Layer_nr INTEGER
);
CREATE INDEX LAYER_Lines_Pos ON LAYER_Lines (POS_NR);
CREATE UNIQUE INDEX LAYER_Lines_Nr ON LAYER_Lines (POS_NR, Layer_nr, LINE_NR);

CREATE TABLE LAYER_Corners (
    POS_NR INTEGER,
    CORNER_NR INTEGER,
    POINTX INTEGER,
    POINTY INTEGER,
    LINEDR INTEGER,
    LINEST INTEGER,
    LINESUS INTEGER,
    LINEJOS INTEGER,
    LAYER INTEGER,
    Layer_nr INTEGER
);
CREATE INDEX LAYER_Corners_Pos ON LAYER_Corners (POS_NR);
CREATE UNIQUE INDEX LAYER_Corners_Nr ON LAYER_Corners (POS_NR, Layer_nr, CORNER_NR);

CREATE TABLE LAYER_Vertical (
    POS_NR INTEGER,
    Nr INTEGER,
    Prof_nr TEXT,
    AreARONDinfata INTEGER,
    Color TEXT,
    Layer_nr INTEGER
);
CREATE INDEX LAYER_Vertical_Pos ON LAYER_Vertical (POS_NR);
CREATE UNIQUE INDEX LAYER_Vertical_Nr ON LAYER_Vertical (POS_NR, Layer_nr, Nr);

CREATE TABLE LAYER_Horizontal (
    POS_NR INTEGER,
    Nr INTEGER,
    Prof_nr TEXT,
    AreARONDinfata INTEGER,
    Color TEXT,
    Layer_nr INTEGER
);
CREATE INDEX LAYER_Horizontal_Pos ON LAYER_Horizontal (POS_NR);
CREATE UNIQUE INDEX LAYER_Horizontal_Nr ON LAYER_Horizontal (POS_NR, Layer_nr, Nr);

-- ---------------------------------------------------------------------------
-- Project discounts, added materials, per-project catalog lists
-- ---------------------------------------------------------------------------

-- A project's discounts: none, one general row (Type 10 percent, 11 a fixed
-- amount, MatType empty) or one row of Type 2 per material type.
CREATE TABLE Discounts (
    PG_nr INTEGER,
    MatType TEXT,
    Discount INTEGER,
    Type INTEGER
);
CREATE INDEX Discounts_Pg ON Discounts (PG_nr);

-- Materials the user added by hand to a position.
CREATE TABLE mat_add (
    pos_nr INTEGER,
    item TEXT,
    diez TEXT,
    designation TEXT,
    dim1 TEXT,
    dim2 TEXT,
    quantity TEXT,
    angle1 INTEGER,
    n1 INTEGER,
    angle2 INTEGER,
    n2 INTEGER,
    text TEXT
);
CREATE INDEX mat_add_Pos ON mat_add (pos_nr);

-- The catalog rows that belong with a project, one row per project and name;
-- the project number is the first column of each.
CREATE TABLE Proj_Items (PG_nr INTEGER, Item_no TEXT);
CREATE TABLE Proj_Profiles (PG_nr INTEGER, Prof_nr TEXT);
CREATE TABLE Proj_Sets (PG_nr INTEGER, Sets_nr TEXT);
CREATE TABLE Proj_GlazingSets (PG_nr INTEGER, ID_GEAM INTEGER);
CREATE TABLE Proj_SetsHelp (PG_nr INTEGER, code TEXT);
CREATE TABLE Proj_OptParam (PG_nr INTEGER, OptNr TEXT);
CREATE TABLE Proj_SeriesSets (PG_nr INTEGER, series TEXT);
CREATE INDEX Proj_Items_Pg ON Proj_Items (PG_nr);
CREATE INDEX Proj_Profiles_Pg ON Proj_Profiles (PG_nr);
CREATE INDEX Proj_Sets_Pg ON Proj_Sets (PG_nr);
CREATE INDEX Proj_GlazingSets_Pg ON Proj_GlazingSets (PG_nr);
CREATE INDEX Proj_SetsHelp_Pg ON Proj_SetsHelp (PG_nr);
CREATE INDEX Proj_OptParam_Pg ON Proj_OptParam (PG_nr);
CREATE INDEX Proj_SeriesSets_Pg ON Proj_SeriesSets (PG_nr);

-- ---------------------------------------------------------------------------
-- Stock
-- ---------------------------------------------------------------------------

-- One row per balance. A piece item (unit "S") keeps its count in Pieces and
-- no Length; a bar (unit "M" in an item group of material type 1) keeps one
-- row per bar length, Pieces bars of Length mm; any other item keeps its
-- whole quantity in Length (mm for unit "M", hundredths of a square metre for
-- unit "Q") and no Pieces. ITEM_COD_FABRICA is the item's new code as the
-- Stocks form typed it when it made the row. A row is found by its item,
-- colour and (bars) length, item and colour compared without regard to
-- case as the catalog keys are; the colour may be empty.
CREATE TABLE Stocks (
    Item_No TEXT COLLATE NOCASE,
    ITEM_COD_FABRICA TEXT,
    Pieces INTEGER,
    Length INTEGER,
    cod_culoare TEXT COLLATE NOCASE
);
CREATE INDEX Stocks_Item ON Stocks (Item_No, cod_culoare);

-- One row per stock document. Tip: 0 (or empty) receipt, 1 consumption,
-- 2 inventory operation. Data is the document date as "yyyy-MM-dd", so that
-- dates compare as dates. Cust_Id is the company's Cust_ID in SETTINGS.
CREATE TABLE Transactions (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Doc TEXT,
    Nr INTEGER,
    Data TEXT,
    Cust_Id INTEGER,
    Company TEXT,
    Tip INTEGER,
    Observatii TEXT
);

-- The lines of the stock documents (ID is the document's Id). Qty counts
-- pieces or bars; Length is the bar length of a bar line, the quantity of a
-- length line. Lines of an inventory operation carry signed quantities.
CREATE TABLE Trans_Details (
    ID INTEGER,
    Item_No TEXT COLLATE NOCASE,
    Item_cod_fabrica TEXT,
    Qty INTEGER,
    Length INTEGER,
    Color TEXT COLLATE NOCASE
);
CREATE INDEX Trans_Details_Id ON Trans_Details (ID);
