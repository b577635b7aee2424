-- Kesto SETTINGS database (db2.mdb)
--
-- The catalog shared by every project: profiles, items, item groups,
-- colours and accessory sets, the operation cost components, the library
-- of predefined grid structures, and the interface languages with their
-- form texts and numbered messages.
--
-- Plain SQLite, one statement per semicolon, no triggers. The keys of the
-- catalog tables are compared without regard to the case of a..z
-- (COLLATE NOCASE), the way the in-memory caches compare them.

-- ---------------------------------------------------------------------------
-- Languages, interface strings and messages
-- ---------------------------------------------------------------------------

-- One row per interface language. ID is what the LangID columns refer to.
CREATE TABLE Languages (
    ID INTEGER PRIMARY KEY,
    Language TEXT
);

-- One translated text of one component of one form in one language.
-- Field is Caption, Hint or Item(n). A row is identified by Form,
-- Component, Field and LangID. Duplicates are not refused: the first row
-- read wins when a form is translated.
CREATE TABLE Strings (
    Form TEXT,
    Component TEXT,
    LangID INTEGER,
    Field TEXT,
    Text TEXT
);

-- Numbered texts shown by the program, one row per message and language.
CREATE TABLE Messages (
    ID INTEGER NOT NULL,
    LangID INTEGER NOT NULL,
    Msg TEXT,
    PRIMARY KEY (ID, LangID)
);

-- ---------------------------------------------------------------------------
-- Catalog tables kept in memory while the program runs
-- ---------------------------------------------------------------------------

-- Profiles: geometry (widths per field level 0/1/2, depths, static values)
-- and the materials that go with a profile: connectors per joint kind
-- (EVB_B mitred corner, EVB_P butt joint, T_VERB T-joint, X_VERB cross,
-- each entry an item code, optionally * and a multiplier), dependent
-- accessories and profiles, and the sets expanded per bar (ARMG1/2).
-- Every profile is also an item of ITEMS under the same number.
CREATE TABLE PROFILES (
    PROF_NR TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    PROF_BREITE_INT REAL, PROF_BREITE_INT1 REAL, PROF_BREITE_INT2 REAL,
    PROF_BREITE_AEX REAL, PROF_BREITE_AINT REAL,
    PROF_BREITE_AU1 REAL, PROF_BREITE_AU2 REAL, PROF_BREITE_IN1 REAL, PROF_BREITE_IN2 REAL,
    PROF_TIEFE_INT REAL, PROF_TIEFE_AEX REAL, PROF_TIEFE_AINT REAL,
    PROF_TIEFE_AU1 REAL, PROF_TIEFE_AU2 REAL, PROF_TIEFE_IN1 REAL, PROF_TIEFE_IN2 REAL,
    PROF_JXW REAL, PROF_JYW REAL,
    PROF_TYPE_CODE TEXT,
    PROF_GLAS_GRUPPE TEXT,
    PROF_SEITE TEXT,
    PROF_OFLTY TEXT,
    PROF_TGR TEXT,
    PROF_EVB_B1 TEXT, PROF_EVB_B2 TEXT, PROF_EVB_B3 TEXT, PROF_EVB_B4 TEXT,
    PROF_EVB_B5 TEXT, PROF_EVB_B6 TEXT, PROF_EVB_B7 TEXT,
    PROF_EVB_P1 TEXT, PROF_EVB_P2 TEXT, PROF_EVB_P3 TEXT, PROF_EVB_P4 TEXT,
    PROF_EVB_P5 TEXT, PROF_EVB_P6 TEXT, PROF_EVB_P7 TEXT,
    PROF_EVB_S1 TEXT, PROF_EVB_S2 TEXT, PROF_EVB_S3 TEXT, PROF_EVB_S4 TEXT,
    PROF_EVB_S5 TEXT, PROF_EVB_S6 TEXT, PROF_EVB_S7 TEXT,
    PROF_T_VERB1 TEXT, PROF_T_VERB2 TEXT, PROF_T_VERB3 TEXT, PROF_T_VERB4 TEXT,
    PROF_T_VERB5 TEXT, PROF_T_VERB6 TEXT, PROF_T_VERB7 TEXT,
    PROF_X_VERB1 TEXT, PROF_X_VERB2 TEXT, PROF_X_VERB3 TEXT, PROF_X_VERB4 TEXT,
    PROF_X_VERB5 TEXT, PROF_X_VERB6 TEXT, PROF_X_VERB7 TEXT,
    PROF_ABH_ZUB1 TEXT, PROF_ABH_ZUB2 TEXT, PROF_ABH_ZUB3 TEXT, PROF_ABH_ZUB4 TEXT,
    PROF_ABH_ZUB5 TEXT, PROF_ABH_ZUB6 TEXT, PROF_ABH_ZUB7 TEXT,
    PROF_ABH_PR1 TEXT, PROF_ABH_PR2 TEXT, PROF_ABH_PR3 TEXT, PROF_ABH_PR4 TEXT,
    PROF_ABH_PR5 TEXT, PROF_ABH_PR6 TEXT, PROF_ABH_PR7 TEXT,
    PROF_ARMG1 TEXT, PROF_ARMG2 TEXT,
    PROF_ABBR TEXT,
    PROF_CORR TEXT, PROF_CORR2 TEXT, PROF_CORR3 TEXT,
    PROF_DIFF4 REAL, PROF_DIFF9 REAL,
    prof_lev TEXT
);

-- Items: every material a bill of materials can hold (profile bars,
-- accessories, sheet metal, glass). ITEM_UNIT is S piece, M metre or
-- Q square metre. ITEM_PRICE_SURFn is the surface price for colour price
-- code n, ITEM_OPn the time of operation n.
CREATE TABLE ITEMS (
    ITEM_NO TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    ITEM_COD_FABRICA TEXT,
    ITEM_MATCHCODE TEXT,
    ITEM_DESIGNATION TEXT,
    ITEM_DESIGN_1 TEXT,
    ITEM_GROUP TEXT,
    ITEM_UNIT TEXT,
    ITEM_OPTIMISE TEXT,
    ITEM_OPTIMISE2 TEXT,
    ITEM_SC_CALC TEXT,
    ITEM_SC_PARTS TEXT,
    ITEM_SC_OPTIMISE TEXT,
    ITEM_SC_MAT TEXT,
    ITEM_WEIGHT REAL,
    ITEM_DEV_CHEM REAL,
    ITEM_DEV_MECH TEXT,
    ITEM_DEV_MECH1 TEXT,
    ITEM_DEV_MECH2 TEXT,
    ITEM_QUANTITY TEXT,
    ITEM_PRICE REAL,
    ITEM_STOCK TEXT,
    ITEM_CONTIN TEXT,
    ITEM_PRICE_UNIT REAL,
    ITEM_PRICE_SURF1 REAL, ITEM_PRICE_SURF2 REAL, ITEM_PRICE_SURF3 REAL, ITEM_PRICE_SURF4 REAL, ITEM_PRICE_SURF5 REAL,
    ITEM_PRICE_SURF6 REAL, ITEM_PRICE_SURF7 REAL, ITEM_PRICE_SURF8 REAL, ITEM_PRICE_SURF9 REAL, ITEM_PRICE_SURF10 REAL,
    ITEM_OP1 REAL, ITEM_OP2 REAL, ITEM_OP3 REAL, ITEM_OP4 REAL, ITEM_OP5 REAL,
    ITEM_OP6 REAL, ITEM_OP7 REAL, ITEM_OP8 REAL, ITEM_OP9 REAL, ITEM_OP10 REAL,
    item_lev TEXT,
    item_design_2 TEXT
);

-- Item groups. MatType: 1 profiles (cut by the bar optimisation),
-- 2 accessories, 3 sheet metal, 4 glass. Group 29 holds the glass items.
CREATE TABLE Item_Groups (
    GroupNr TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    DesigScreen TEXT,
    DesigListing TEXT,
    MatType INTEGER,
    SortCalc TEXT,
    SortLOP TEXT,
    SortOpt TEXT,
    SortLMat TEXT,
    CutOff TEXT,
    PosListing TEXT,
    UnitOpt TEXT
);

-- Colours (culori). cod_pret (1..10) picks the surface price of an item (0: no treatment),
-- rgb is red + 256*green + 65536*blue, 0 or less for no screen colour.
CREATE TABLE culori (
    cod_culoare TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    Descriere TEXT,
    cod_pret INTEGER,
    rgb INTEGER
);

-- Accessory sets: a header (casement count and Y/N flags for casement,
-- adjoining profile, kick plate and meeting rail, the allowances dS, dU,
-- dW, dH and the opening code) and 16 lines of number, piece count, length
-- and condition in the set language. A line number * + set number
-- stands for that whole sub-set. Line 01 starts at the 15th column.
CREATE TABLE SETS (
    SETS_NR TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    SETS_MATCHCODE TEXT,
    SETS_DESIGNATION TEXT,
    SETS_NUMCA TEXT,
    SETS_CAYN TEXT,
    SETS_APYN TEXT,
    SETS_KPYN TEXT,
    SETS_MRYN TEXT,
    SETS_IA TEXT,
    SETS_DS REAL,
    SETS_DU REAL,
    SETS_DW REAL,
    SETS_DH REAL,
    SETS_OPENCODE TEXT,
    SETS_01_NUMBER TEXT, SETS_01_PIECE TEXT, SETS_01_LENGTH TEXT, SETS_01_CONDITION TEXT,
    SETS_02_NUMBER TEXT, SETS_02_PIECE TEXT, SETS_02_LENGTH TEXT, SETS_02_CONDITION TEXT,
    SETS_03_NUMBER TEXT, SETS_03_PIECE TEXT, SETS_03_LENGTH TEXT, SETS_03_CONDITION TEXT,
    SETS_04_NUMBER TEXT, SETS_04_PIECE TEXT, SETS_04_LENGTH TEXT, SETS_04_CONDITION TEXT,
    SETS_05_NUMBER TEXT, SETS_05_PIECE TEXT, SETS_05_LENGTH TEXT, SETS_05_CONDITION TEXT,
    SETS_06_NUMBER TEXT, SETS_06_PIECE TEXT, SETS_06_LENGTH TEXT, SETS_06_CONDITION TEXT,
    SETS_07_NUMBER TEXT, SETS_07_PIECE TEXT, SETS_07_LENGTH TEXT, SETS_07_CONDITION TEXT,
    SETS_08_NUMBER TEXT, SETS_08_PIECE TEXT, SETS_08_LENGTH TEXT, SETS_08_CONDITION TEXT,
    SETS_09_NUMBER TEXT, SETS_09_PIECE TEXT, SETS_09_LENGTH TEXT, SETS_09_CONDITION TEXT,
    SETS_10_NUMBER TEXT, SETS_10_PIECE TEXT, SETS_10_LENGTH TEXT, SETS_10_CONDITION TEXT,
    SETS_11_NUMBER TEXT, SETS_11_PIECE TEXT, SETS_11_LENGTH TEXT, SETS_11_CONDITION TEXT,
    SETS_12_NUMBER TEXT, SETS_12_PIECE TEXT, SETS_12_LENGTH TEXT, SETS_12_CONDITION TEXT,
    SETS_13_NUMBER TEXT, SETS_13_PIECE TEXT, SETS_13_LENGTH TEXT, SETS_13_CONDITION TEXT,
    SETS_14_NUMBER TEXT, SETS_14_PIECE TEXT, SETS_14_LENGTH TEXT, SETS_14_CONDITION TEXT,
    SETS_15_NUMBER TEXT, SETS_15_PIECE TEXT, SETS_15_LENGTH TEXT, SETS_15_CONDITION TEXT,
    SETS_16_NUMBER TEXT, SETS_16_PIECE TEXT, SETS_16_LENGTH TEXT, SETS_16_CONDITION TEXT,
    SETS_CONT TEXT,
    sets_lev TEXT
);

-- ---------------------------------------------------------------------------
-- Operation costs
-- ---------------------------------------------------------------------------

-- Cost components of the work operations. The cost rate of operation n is
-- the sum of Cost over its rows. No key column of its own.
CREATE TABLE OpCost (
    IdOp INTEGER,
    Componenta TEXT,
    Cost REAL
);

-- ---------------------------------------------------------------------------
-- Predefined grid structures (grid editor library)
-- ---------------------------------------------------------------------------

-- One row per stored structure. ID is the number the user chose.
CREATE TABLE WDStructures (
    ID INTEGER PRIMARY KEY,
    NRLINES INTEGER,
    NRCORNERS INTEGER,
    NRCOLS INTEGER,
    NRROWS INTEGER
);

-- Grid segments of a structure (POS_NR = WDStructures.ID), DELETED 0/1.
-- The column order matters: logged inserts give the values by position.
CREATE TABLE WDS_Lines (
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

-- Grid corners of a structure (POS_NR = WDStructures.ID). LINEDR, LINEST,
-- LINESUS, LINEJOS are the lines leaving right, left, up, down (-1 none),
-- LAYER the joint kind. Column order matters as for WDS_Lines.
CREATE TABLE WDS_Corners (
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

-- One row per record of a structure: the record number is unique within it.
CREATE INDEX WDS_Lines_Pos ON WDS_Lines (POS_NR);
CREATE UNIQUE INDEX WDS_Lines_Nr ON WDS_Lines (POS_NR, LINE_NR);
CREATE INDEX WDS_Corners_Pos ON WDS_Corners (POS_NR);
CREATE UNIQUE INDEX WDS_Corners_Nr ON WDS_Corners (POS_NR, CORNER_NR);

-- ---------------------------------------------------------------------------
-- Project header defaults and material types
-- ---------------------------------------------------------------------------

-- The values a new project's header starts with: one row per input, named by
-- the input's component name; for an edit its text, for a choice its index.
CREATE TABLE ProjectHeader (
    Component TEXT,
    Value TEXT
);

-- Material types, "."-separated levels (1, 1.1, 1.1.2); discounts are given
-- per first- and second-level type. An item's ITEM_MATCHCODE is the code of
-- its type (or a deeper code under it); the client offer matches the two.
CREATE TABLE MatType (
    MatType TEXT PRIMARY KEY COLLATE NOCASE,
    Description TEXT
);

-- ---------------------------------------------------------------------------
-- Work operations (catalog editors)
-- ---------------------------------------------------------------------------

-- The work operations, numbered 1, 2, 3 ... without gaps, like the operation
-- times ITEM_OP1 .. ITEM_OP10 of the items. The list is fixed: the program
-- only renames operations. Their cost components are the OpCost rows of IdOp.
CREATE TABLE Operatii (
    IdOp INTEGER PRIMARY KEY,
    Operatie TEXT
);

-- ---------------------------------------------------------------------------
-- Glazing sets (calculation)
-- ---------------------------------------------------------------------------

-- One row per glazing set: for a glass code and a glazing bead in a series
-- ("all" for every series), the gaskets of the horizontal (1, 2) and the
-- vertical bars (3, 4), the glazing and gasket distances, the number of glass
-- pieces and the profile depth the set holds for (empty: every depth).
CREATE TABLE GEAM (
    id_geam INTEGER PRIMARY KEY,
    SERIA TEXT COLLATE NOCASE,
    GEAM TEXT COLLATE NOCASE,
    BAGHETA TEXT COLLATE NOCASE,
    GARNITURA1 TEXT,
    GARNITURA2 TEXT,
    GARNITURA3 TEXT,
    GARNITURA4 TEXT,
    DISTANCE_H REAL,
    DISTANCE_W REAL,
    SP_DIST REAL,
    GARN_DIST_W REAL,
    GARN_DIST_H REAL,
    Bucati_Geam INTEGER,
    AD_PROFIL REAL
);
CREATE INDEX GEAM_Lookup ON GEAM (BAGHETA, GEAM, SERIA);

-- ---------------------------------------------------------------------------
-- Profiles of each series
-- ---------------------------------------------------------------------------

-- The profiles usable in a series (Series 'all': in every series) with their
-- type codes, a text of role numbers ("01" frame, "03"/"04" bars, "05" both,
-- "06" casement, ...). A TypeCode starting with "+" or "-" marks a profile
-- seen from one face only of a two-colour position: "+" takes the second
-- half of a colour A#B, "-" the first.
CREATE TABLE Series_Profiles (
    Series TEXT COLLATE NOCASE,
    Prof_Nr TEXT COLLATE NOCASE,
    TypeCode TEXT
);
CREATE INDEX Series_Profiles_Prof ON Series_Profiles (Prof_Nr);

-- ---------------------------------------------------------------------------
-- Optimisation parameters, the series and their sets, companies
-- ---------------------------------------------------------------------------

-- The bar lengths the cutting optimisation offers for an item (Min, Min + Step,
-- ... up to Max, mm), the shortest rest kept as an offcut, and the additions
-- per cut (45, 90 degrees and other angles).
CREATE TABLE Opt_Params (
    OptNr TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    Description TEXT,
    Min REAL,
    Max REAL,
    Step REAL,
    MinRest REAL,
    Add45 REAL,
    Add90 REAL,
    Other REAL
);

-- The profile series: tip 1 windows and doors, 2 curtain walls and skylights,
-- 0 others.
CREATE TABLE Serii (
    Seria TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    Descriere TEXT,
    tip INTEGER
);

-- The accessory sets usable in a series (Series 'all': in every series) for an
-- opening type: Coords is a row digit 1..5 and a column letter A..D, optionally
-- followed by three 0/1 flags for the field levels 0, 1 and 2.
CREATE TABLE Series_Sets (
    Series TEXT COLLATE NOCASE,
    Coords TEXT COLLATE NOCASE,
    Sets_Nr TEXT COLLATE NOCASE,
    Prof_Code TEXT
);
CREATE INDEX Series_Sets_Series ON Series_Sets (Series);

-- The set property dialogs: one row per control, the rows of one dialog share
-- its Code; Parent is the ID of the row a control sits in (-1 at the top).
CREATE TABLE Set_Help (
    ID INTEGER PRIMARY KEY,
    Code TEXT COLLATE NOCASE,
    Type INTEGER,
    Left INTEGER,
    Top INTEGER,
    Width INTEGER,
    Height INTEGER,
    Caption TEXT,
    VarName TEXT,
    Value TEXT,
    Parent INTEGER
);
CREATE INDEX Set_Help_Code ON Set_Help (Code);

-- Clients (Client -1), suppliers (Furnizor -1) and the workshop's own company
-- (neither). Yes is -1, no 0.
CREATE TABLE Companies (
    Cust_ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Company TEXT COLLATE NOCASE,
    CodFiscal TEXT,
    Address TEXT,
    Tel TEXT,
    Fax TEXT,
    email TEXT,
    WebSite TEXT,
    Client INTEGER NOT NULL DEFAULT 0,
    Furnizor INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Companies_Company ON Companies (Company);
