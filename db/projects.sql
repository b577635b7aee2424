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
