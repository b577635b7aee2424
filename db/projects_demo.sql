-- Kesto PROJECTS database (db1.mdb): demo data
--
-- The library of predefined structures (project 0) and one demo project.
-- Load after projects.sql.

-- ---------------------------------------------------------------------------
-- Projects
-- ---------------------------------------------------------------------------

INSERT INTO PROJ_GENERAL (PG_NR, PG_DESIGN, PG_DATE, PG_REF, PG_SYS, PG_SER, PG_REM, PG_NAME, PG_Pv, PG_L, Executed)
    VALUES (0, 'PreDefined Structures', NULL, NULL, NULL, NULL, NULL, 'PreDefined Structures', NULL, NULL, 0);
INSERT INTO PROJ_GENERAL (PG_NR, PG_DESIGN, PG_DATE, PG_REF, PG_SYS, PG_SER, PG_REM, PG_NAME, PG_Pv, PG_L, Executed)
    VALUES (1, 'Family house, ground floor windows', '2015-03-12', 'Demo Client', 'DORVEX', 'K50', 'Demo project', 'Demo', '0.06', '6', 0);

INSERT INTO PROJ_PREFERENCES (PG_NR, PP_SURF, PP_GLASS, PP_GLAZ_B, PP_CORNER, PP_COST_EXEC, PP_COST_EXEC_VAL,
        PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_GEN, PP_TRANSP_MP, PP_TRANSP_PR, PP_PR, PP_CHARGE, PP_GEN_COST_CFG,
        PP_SCHEME1, PP_SCHEME2, PP_CRRV, PP_CRR, PP_c_manufactura, PP_c_montaj, PP_c_op_sup)
    VALUES (0, 'RAL9016', NULL, NULL, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0,
        NULL, NULL, 0, NULL, 0, 0, 0);
INSERT INTO PROJ_PREFERENCES (PG_NR, PP_SURF, PP_GLASS, PP_GLAZ_B, PP_CORNER, PP_COST_EXEC, PP_COST_EXEC_VAL,
        PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_GEN, PP_TRANSP_MP, PP_TRANSP_PR, PP_PR, PP_CHARGE, PP_GEN_COST_CFG,
        PP_SCHEME1, PP_SCHEME2, PP_CRRV, PP_CRR, PP_c_manufactura, PP_c_montaj, PP_c_op_sup)
    VALUES (1, 'RAL9016', 'GL4-16-4', 'K50-401', 0, 1, 10,
        5, 3, 2, 24, 2, 3, 15, 0, 0,
        NULL, NULL, 4.45, 'RON', 60, 45, 30);

-- A second project, with explicit discounts and per-project lists, so that
-- the search, the copy and the header have something to show.
INSERT INTO PROJ_GENERAL (PG_NR, PG_DESIGN, PG_DATE, PG_REF, PG_SYS, PG_SER, PG_REM, PG_NAME, PG_Pv, PG_L, Executed)
    VALUES (2, 'Office building, curtain wall', '2015-04-02', 'Demo Client', 'DORVEX', 'K50', 'Offer', 'Office', '0.08', '12', 0);
INSERT INTO PROJ_PREFERENCES (PG_NR, PP_SURF, PP_GLASS, PP_GLAZ_B, PP_CORNER, PP_COST_EXEC, PP_COST_EXEC_VAL,
        PP_CUT_P, PP_CUT_A, PP_CUT_G, PP_GEN, PP_TRANSP_MP, PP_TRANSP_PR, PP_PR, PP_CHARGE, PP_GEN_COST_CFG,
        PP_SCHEME1, PP_SCHEME2, PP_CRRV, PP_CRR, PP_c_manufactura, PP_c_montaj, PP_c_op_sup)
    VALUES (2, 'RAL7016', 'GL4-16-4', 'K50-401', 4, 2, 0,
        6, 3, 2, 19, 1, 2, 12, 1, 0,
        NULL, NULL, 4.9, 'RON', 55, 40, 25);
-- Explicit discounts: 10 % on profiles (type 1), 15 % on fittings (2.1).
INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (2, '1', 10, 2);
INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (2, '2.1', 15, 2);
INSERT INTO Proj_Items (PG_nr, Item_no) VALUES (2, 'K50-101');
INSERT INTO Proj_Sets (PG_nr, Sets_nr) VALUES (2, 'DK-50');

-- ---------------------------------------------------------------------------
-- Stock: full bars and remnants of the K50 profiles, pieces, a gasket roll
-- (mm) and insulating glass (hundredths of m²), with the receipt that brought
-- part of it in.
-- ---------------------------------------------------------------------------

INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-101', '5010100', 4, 6000, 'RAL9016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-101', '5010100', 1, 2300, 'RAL9016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-101', '5010100', 2, 1250, 'RAL9016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-101', '5010100', 1, 1800, 'RAL7016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-201', '5020100', 2, 6000, 'RAL9016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-201', '5020100', 1, 950, 'RAL9016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-301', '5030100', 1, 3100, 'RAL9016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-401', '5040100', 3, 1400, '');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('C50-01', '5090100', 40, NULL, '');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('H-100', '7010000', 12, NULL, 'RAL9016');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('G-EPDM-4', '8000400', NULL, 50000, '');
INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('GL4-16-4', '9041640', NULL, 350, '');

-- The document is named as the workshop's books name a goods received note
-- ("NIR"), whatever language the program speaks: the program shows its
-- type ("Receipt", "Fisa de intrare") beside it.
INSERT INTO Transactions (Id, Doc, Nr, Data, Cust_Id, Company, Tip, Observatii)
    VALUES (1, 'NIR', 101, '2015-03-02', 2, 'Alu Profile SRL', 0, 'Profiles for the demo project');
INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, Color) VALUES (1, 'K50-101', '', 4, 6000, 'RAL9016');
INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, Color) VALUES (1, 'K50-201', '', 2, 6000, 'RAL9016');
INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, Color) VALUES (1, 'C50-01', '', 40, NULL, '');
