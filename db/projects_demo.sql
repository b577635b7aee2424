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
