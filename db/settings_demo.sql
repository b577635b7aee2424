-- Kesto SETTINGS database (db2.mdb): demo data
--
-- A small catalog (one profile series K50 with its items, item groups,
-- colours and sets), two interface languages, the message texts of the
-- application frame in both languages and a few translated main-window
-- captions. Load after settings.sql.

-- ---------------------------------------------------------------------------
-- Languages
-- ---------------------------------------------------------------------------

INSERT INTO Languages (ID, Language) VALUES (1, 'English');
INSERT INTO Languages (ID, Language) VALUES (2, 'Romana');

-- ---------------------------------------------------------------------------
-- Messages (language 1 English, language 2 Romanian)
-- ---------------------------------------------------------------------------

-- Projects: delete, close
INSERT INTO Messages (ID, LangID, Msg) VALUES (30, 1, 'No project is open, or the open project cannot be deleted!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (30, 2, 'Nu este deschis niciun proiect sau proiectul deschis nu poate fi sters!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (59, 1, 'Delete the current project with all its positions and files?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (59, 2, 'Stergeti proiectul curent cu toate pozitiile si fisierele lui?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (60, 1, 'Delete project');
INSERT INTO Messages (ID, LangID, Msg) VALUES (60, 2, 'Stergere proiect');
INSERT INTO Messages (ID, LangID, Msg) VALUES (235, 1, 'Save the position before closing the project?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (235, 2, 'Salvati pozitia inainte de inchiderea proiectului?');

-- Options and configuration file
INSERT INTO Messages (ID, LangID, Msg) VALUES (38, 1, 'The configuration file kesto.cfg could not be written!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (38, 2, 'Fisierul de configurare kesto.cfg nu a putut fi scris!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (241, 1, 'Close all other windows first!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (241, 2, 'Inchideti mai intai toate celelalte ferestre!');

-- Change log replay
INSERT INTO Messages (ID, LangID, Msg) VALUES (65, 1, 'Confirmation');
INSERT INTO Messages (ID, LangID, Msg) VALUES (65, 2, 'Confirmare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (308, 1, 'Run the updates on the SETTINGS database?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (308, 2, 'Rulati actualizarile pe baza de date SETTINGS?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (309, 1, 'Cannot open the update file');
INSERT INTO Messages (ID, LangID, Msg) VALUES (309, 2, 'Fisierul de actualizare nu poate fi deschis');
INSERT INTO Messages (ID, LangID, Msg) VALUES (310, 1, 'Update file not found:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (310, 2, 'Fisierul de actualizare nu exista:');

-- Set language: an operand that cannot be read
INSERT INTO Messages (ID, LangID, Msg) VALUES (76, 1, 'Cannot read');
INSERT INTO Messages (ID, LangID, Msg) VALUES (76, 2, 'Nu se poate citi');
INSERT INTO Messages (ID, LangID, Msg) VALUES (77, 1, 'in');
INSERT INTO Messages (ID, LangID, Msg) VALUES (77, 2, 'in');
INSERT INTO Messages (ID, LangID, Msg) VALUES (78, 1, ' (N is not available here)!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (78, 2, ' (N nu este disponibil aici)!');

-- Printer setup
INSERT INTO Messages (ID, LangID, Msg) VALUES (196, 1, 'Close the report window before changing the printer settings!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (196, 2, 'Inchideti fereastra raportului inainte de a schimba setarile imprimantei!');

-- Catalog caches
INSERT INTO Messages (ID, LangID, Msg) VALUES (214, 1, 'Error while loading the profiles into memory!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (214, 2, 'Eroare la incarcarea profilelor in memorie!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (215, 1, 'Error while loading the items into memory!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (215, 2, 'Eroare la incarcarea articolelor in memorie!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (216, 1, 'Error while loading the item groups into memory!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (216, 2, 'Eroare la incarcarea grupelor de articole in memorie!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (217, 1, 'Error while loading the colours into memory!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (217, 2, 'Eroare la incarcarea culorilor in memorie!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (218, 1, 'Error while loading the sets into memory!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (218, 2, 'Eroare la incarcarea seturilor in memorie!');

-- Administrator login and password
INSERT INTO Messages (ID, LangID, Msg) VALUES (222, 1, 'Wrong password!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (222, 2, 'Parola gresita!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (223, 1, 'The password must have at least 5 characters!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (223, 2, 'Parola trebuie sa aiba cel putin 5 caractere!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (224, 1, 'The password may have at most 11 characters!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (224, 2, 'Parola poate avea cel mult 11 caractere!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (225, 1, 'The confirmation differs from the new password!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (225, 2, 'Confirmarea difera de parola noua!');

-- Dealer price addition
INSERT INTO Messages (ID, LangID, Msg) VALUES (322, 1, 'Dealer price addition');
INSERT INTO Messages (ID, LangID, Msg) VALUES (322, 2, 'Adaos pret dealer');
INSERT INTO Messages (ID, LangID, Msg) VALUES (323, 1, 'Dealer price addition (%):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (323, 2, 'Adaos pret dealer (%):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (324, 1, 'The value entered is not a number!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (324, 2, 'Valoarea introdusa nu este un numar!');

-- ---------------------------------------------------------------------------
-- Interface strings: main window menu in language 2
-- ---------------------------------------------------------------------------

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'File1', 2, 'Caption', '&Fisier');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'New1', 2, 'Caption', '&Nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Open1', 2, 'Caption', '&Deschide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Close1', 2, 'Caption', '&Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Delete1', 2, 'Caption', '&Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Takeprojectsout1', 2, 'Caption', 'Exporta proiecte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Takeprojectsin1', 2, 'Caption', 'Importa proiecte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ps1', 2, 'Caption', 'Configurare imprimanta...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'End1', 2, 'Caption', 'I&esire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Edit1', 2, 'Caption', '&Editare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Positions1', 2, 'Caption', 'Pozitii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Viewupdates1', 2, 'Caption', 'Vezi actualizari');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Runupdates1', 2, 'Caption', 'Ruleaza actualizari');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Chooseupdate1', 2, 'Caption', 'Alege actualizare...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'PreDefinedStructures1', 2, 'Caption', 'Structuri predefinite');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Structures1', 2, 'Caption', 'Structuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Externalprices1', 2, 'Caption', 'Adaos pret dealer');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'AdministratorLogout1', 2, 'Caption', 'Iesire administrator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Window1', 2, 'Caption', '&Fereastra');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Help1', 2, 'Caption', '&Ajutor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Help2', 2, 'Caption', '&Ajutor');

-- ---------------------------------------------------------------------------
-- Item groups
-- ---------------------------------------------------------------------------

INSERT INTO Item_Groups (GroupNr, DesigScreen, DesigListing, MatType, SortCalc, SortLOP, SortOpt, SortLMat, CutOff, PosListing, UnitOpt)
    VALUES ('10', 'Profiles', 'Profiles', 1, '10', '10', '10', '10', 'Y', 'P', 'M');
INSERT INTO Item_Groups (GroupNr, DesigScreen, DesigListing, MatType, SortCalc, SortLOP, SortOpt, SortLMat, CutOff, PosListing, UnitOpt)
    VALUES ('20', 'Accessories', 'Accessories', 2, '20', '20', '20', '20', 'N', '', 'S');
INSERT INTO Item_Groups (GroupNr, DesigScreen, DesigListing, MatType, SortCalc, SortLOP, SortOpt, SortLMat, CutOff, PosListing, UnitOpt)
    VALUES ('29', 'Glass', 'Glass', 4, '29', '29', '29', '29', 'N', '', 'Q');

-- ---------------------------------------------------------------------------
-- Colours
-- ---------------------------------------------------------------------------

INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('RAL9016', 'Traffic white', 1, 15397105);
INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('RAL7016', 'Anthracite grey', 1, 4341304);
INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('ANOD-NAT', 'Natural anodised', 2, 12632256);
INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('WOOD-OAK', 'Golden oak woodgrain', 3, 0);

-- ---------------------------------------------------------------------------
-- Items: four K50 profiles, two connectors, a handle and a glass pane
-- ---------------------------------------------------------------------------

INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-101', '5010100', 'TOC50', 'Toc 50 mm', 'Frame 50 mm', '10', 'M',
        '1', '101', '101', '101', '101', 1.12, 210,
        '6', 38.4, 'W1', 6.4, 1.9, 2.6, 3.4,
        4, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-201', '5020100', 'CANAT50', 'Canat 50 mm', 'Casement 50 mm', '10', 'M',
        '1', '201', '201', '201', '201', 1.34, 260,
        '6', 45.6, 'W1', 7.6, 2.3, 3.1, 4.1,
        4, 3);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-301', '5030100', 'MONT50', 'Montant 80 mm', 'Mullion / transom 80 mm', '10', 'M',
        '1', '301', '301', '301', '301', 1.58, 300,
        '6', 52.8, 'W1', 8.8, 2.7, 3.6, 4.7,
        3, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-401', '5040100', 'BAGH20', 'Bagheta 20 mm', 'Glazing bead 20 mm', '10', 'M',
        '1', '401', '401', '401', '401', 0.21, 60,
        '6', 7.2, 'W1', 1.2, 0.5, 0.7, 0.9,
        1, 0);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('C50-01', '5090100', 'COLT50', 'Coltar toc 50', 'Corner cleat 50', '20', 'S',
        '501', '501', '501', '501', 0.05, '10', 9.5, 'W3',
        0.95, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('T50-01', '5090200', 'TEU50', 'Conector T 50', 'T-connector 50', '20', 'S',
        '502', '502', '502', '502', 0.04, '10', 7.8, 'W3',
        0.78, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('H-100', '7010000', 'MANER', 'Maner fereastra', 'Window handle', '20', 'S',
        '601', '601', '601', '601', 0.18, '1', 6.5, 'W4',
        6.5, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT)
    VALUES ('GL4-16-4', '9041640', 'GEAM24', 'Geam termopan 4-16-4', 'Insulating glass 4-16-4', '29', 'Q',
        '901', '901', '901', '901', 20, '1', 24, 'W4',
        24);

-- ---------------------------------------------------------------------------
-- Profiles of the K50 series (each also an item above)
-- ---------------------------------------------------------------------------

INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_EVB_B1, PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-101', 50, 0, 0, 50,
        50, 50, 8.4, 6.1, '01', 'G1', 'A', '0',
        'C50-01', 0, 0);
INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_EVB_B1, PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-201', 78, 0, 0, 78,
        58, 58, 10.2, 7.5, '06', 'G1', 'I', '0',
        'C50-01', 0, 0);
INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_T_VERB1, PROF_X_VERB1, PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-301', 80, 0, 0, 80,
        50, 50, 25.6, 9.8, '05', 'G1', 'A', '0',
        'T50-01', 'T50-01*2', 0, 0);
INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-401', 20, 0, 0, 20,
        18, 18, 0, 0, '', 'G1', 'I', '0',
        0, 0);

-- ---------------------------------------------------------------------------
-- Sets: fixed glazing, tilt-and-turn casement, double casement and the
-- hardware sub-set the two casement sets share
-- ---------------------------------------------------------------------------

INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE)
    VALUES ('FIX-50', 'FIX', 'Fixed glazing', '1', 'N', 'N', 'N', 'N',
        'I', 0, 0, 0, 0, '0');
INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION,
        SETS_02_NUMBER, SETS_02_PIECE, SETS_02_LENGTH, SETS_02_CONDITION)
    VALUES ('HW-50', 'HW', 'Hardware, one casement', '0', 'N', 'N', 'N', 'N',
        'I', 0, 0, 0, 0, '',
        'H-100', '1', '', '',
        'C50-01', '4', '', '');
INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION,
        SETS_02_NUMBER, SETS_02_PIECE, SETS_02_LENGTH, SETS_02_CONDITION)
    VALUES ('DK-50', 'DK', 'Tilt and turn casement', '1', 'Y', 'N', 'N', 'N',
        'I', 8, 8, 0, 0, '3',
        '*HW-50', '1', '', '',
        'C50-01', '2', '', '1600<H');
INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION,
        SETS_02_NUMBER, SETS_02_PIECE, SETS_02_LENGTH, SETS_02_CONDITION)
    VALUES ('DD-50', 'DD', 'Double casement with meeting rail', '2', 'Y', 'N', 'N', 'Y',
        'I', 8, 8, 4, 0, '21',
        '*HW-50', '2', '', '',
        '7', '1', 'H', '');

-- ---------------------------------------------------------------------------
-- Operation costs (per hour)
-- ---------------------------------------------------------------------------

INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (1, 'Labour', 30);
INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (1, 'Energy', 3);
INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (2, 'Labour', 30);

-- ---------------------------------------------------------------------------
-- Interface strings: the other start-up forms in language 2 (the designer,
-- the report window and the profile picker translate their own captions)
-- ---------------------------------------------------------------------------

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'F_WD', 2, 'Caption', 'Fereastra/Usa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'FR_ListOfParts', 2, 'Caption', 'Calcul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'F_SelectProfile', 2, 'Caption', 'Alegere profil');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'BitBtn1', 2, 'Caption', '&Alege');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'BitBtn2', 2, 'Caption', '&Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Help1', 2, 'Hint', 'Ajutor');

-- ---------------------------------------------------------------------------
-- More of the K50 series: a door frame, a frame that takes a fly screen, a
-- coupling mullion and a second glazing bead for thicker glass, with their
-- items, gaskets and sheet metal, more colours, and the lock sets
-- ---------------------------------------------------------------------------

INSERT INTO Item_Groups (GroupNr, DesigScreen, DesigListing, MatType, SortCalc, SortLOP, SortOpt, SortLMat, CutOff, PosListing, UnitOpt)
    VALUES ('30', 'Gaskets', 'Gaskets', 2, '30', '30', '30', '30', 'N', '', 'M');
INSERT INTO Item_Groups (GroupNr, DesigScreen, DesigListing, MatType, SortCalc, SortLOP, SortOpt, SortLMat, CutOff, PosListing, UnitOpt)
    VALUES ('40', 'Sheet metal', 'Sheet metal', 3, '40', '40', '40', '40', 'Y', '', 'M');

INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('RAL9005', 'Jet black', 1, 1052688);
INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('RAL8017', 'Chocolate brown', 1, 2698296);
INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('ANOD-BRZ', 'Bronze anodised', 2, 4220797);
INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) VALUES ('NONE', 'Mill finish, untreated', 0, -1);

INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-102', '5010200', 'TOCU50', 'Toc usa 50 mm', 'Door frame 50 mm', '10', 'M',
        '1', '102', '102', '102', '102', 1.46, 250,
        '6', 47.1, 'W1', 7.85, 2.2, 3.0, 3.9,
        4, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-103', '5010300', 'TOCP50', 'Toc 50 mm cu plasa', 'Frame 50 mm for fly screen', '10', 'M',
        '1', '103', '103', '103', '103', 1.31, 235,
        '6', 43.9, 'W1', 7.3, 2.1, 2.9, 3.8,
        4, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-302', '5030200', 'CUPL50', 'Profil cuplare 30 mm', 'Coupling mullion 30 mm', '10', 'M',
        '1', '302', '302', '302', '302', 0.62, 130,
        '6', 21.3, 'W1', 3.55, 1.1, 1.5, 1.9,
        2, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-402', '5040200', 'BAGH14', 'Bagheta 14 mm', 'Glazing bead 14 mm', '10', 'M',
        '1', '402', '402', '402', '402', 0.18, 52,
        '6', 6.6, 'W1', 1.1, 0.5, 0.6, 0.8,
        1, 0);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('G-EPDM-4', '8000400', 'GARN4', 'Garnitura EPDM 4 mm', 'EPDM glazing gasket 4 mm', '30', 'M',
        '701', '701', '701', '701', 0.04, '100', 0.65, 'W3',
        0.65, 0);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('S-200', '8100200', 'GLAF200', 'Glaf exterior 200 mm', 'Outer sill 200 mm', '40', 'M',
        '801', '801', '801', '801', 0.92, '6', 14.2, 'W2',
        2.37, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('L-MP', '7020000', 'BROASCA', 'Broasca multipunct', 'Multi-point lock', '20', 'S',
        '602', '602', '602', '602', 0.85, '1', 42, 'W4',
        42, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('K-10', '7020100', 'CONTRA', 'Contraplaca', 'Lock keeper', '20', 'S',
        '603', '603', '603', '603', 0.03, '10', 1.8, 'W4',
        1.8, 1);

-- The door frame carries a wider rebate; the fly-screen frame has a level-1
-- width, which is what makes a fly screen possible on it.
INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_EVB_B1, PROF_T_VERB1, PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-102', 70, 0, 0, 70,
        50, 50, 14.8, 8.2, '01', 'G1', 'A', '0',
        'C50-01', 'T50-01', 0, 0);
INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_EVB_B1, PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-103', 50, 25, 0, 50,
        62, 62, 9.1, 6.6, '01', 'G1', 'A', '0',
        'C50-01', 0, 0);
INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-302', 30, 0, 0, 30,
        50, 50, 3.2, 2.4, '07', 'G1', 'A', '0',
        0, 0);
INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2, PROF_BREITE_AEX,
        PROF_TIEFE_INT, PROF_TIEFE_AEX, PROF_JXW, PROF_JYW, PROF_TYPE_CODE, PROF_GLAS_GRUPPE, PROF_SEITE, PROF_OFLTY,
        PROF_DIFF4, PROF_DIFF9)
    VALUES ('K50-402', 14, 0, 0, 14,
        18, 18, 0, 0, '', 'G2', 'I', '0',
        0, 0);

-- The door lock and its keepers name each other on purpose (each adds the
-- other's parts when used alone): the expanded set tree must still be finite.
INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION,
        SETS_02_NUMBER, SETS_02_PIECE, SETS_02_LENGTH, SETS_02_CONDITION)
    VALUES ('LOCK-50', 'LOCK', 'Multi-point door lock', '0', 'N', 'N', 'N', 'N',
        'I', 0, 0, 0, 0, '',
        'L-MP', '1', '', '',
        '*KEEP-50', '1', '', '');
INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION,
        SETS_02_NUMBER, SETS_02_PIECE, SETS_02_LENGTH, SETS_02_CONDITION)
    VALUES ('KEEP-50', 'KEEP', 'Lock keepers', '0', 'N', 'N', 'N', 'N',
        'I', 0, 0, 0, 0, '',
        'K-10', '3', '', '',
        '*LOCK-50', '1', '', '');
INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION,
        SETS_02_NUMBER, SETS_02_PIECE, SETS_02_LENGTH, SETS_02_CONDITION,
        SETS_03_NUMBER, SETS_03_PIECE, SETS_03_LENGTH, SETS_03_CONDITION)
    VALUES ('DOOR-50', 'DOOR', 'Entrance door, one leaf', '1', 'Y', 'N', 'Y', 'N',
        'I', 10, 10, 0, 0, '1',
        '*LOCK-50', '1', '', '',
        '*HW-50', '1', '', '',
        'S-200', '1', 'B', '');

-- The rest of the main window's menu in language 2
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Listofprojects1', 2, 'Caption', 'Lista proiectelor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Header1', 2, 'Caption', 'Antet proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectItems1', 2, 'Caption', 'Proiect - Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectProfiles1', 2, 'Caption', 'Proiect - Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectSets1', 2, 'Caption', 'Proiect - Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectGlazingsets1', 2, 'Caption', 'Proiect - Seturi de geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectSetsHelp1', 2, 'Caption', 'Proiect - Ajutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectSeriesSets1', 2, 'Caption', 'Proiect - Seturi pe serii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectOptparam1', 2, 'Caption', 'Proiect - Parametri optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Data1', 2, 'Caption', '&Date');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Items1', 2, 'Caption', 'Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Profiles1', 2, 'Caption', 'Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Sets1', 2, 'Caption', 'Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Glasses1', 2, 'Caption', 'Geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'EditProjectheader1', 2, 'Caption', 'Editare antet proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Itemgroups1', 2, 'Caption', 'Grupe de articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Optimisingparameters1', 2, 'Caption', 'Parametri de optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Clientsandsuppliers1', 2, 'Caption', 'Clienti si furnizori');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Colors1', 2, 'Caption', 'Culori');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Stocks1', 2, 'Caption', 'Stocuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Transactions1', 2, 'Caption', 'Tranzactii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Inputmaterials1', 2, 'Caption', 'Intrari materiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Data21', 2, 'Caption', 'Date&2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Series1', 2, 'Caption', 'Serii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Seriesprofiles1', 2, 'Caption', 'Serii - profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Seriessets1', 2, 'Caption', 'Serii - seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Glazingsets1', 2, 'Caption', 'Seturi de geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'HeaderTrailer1', 2, 'Caption', 'Antet / Subsol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Antet1', 2, 'Caption', 'Antet firma');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Programdata1', 2, 'Caption', 'Date &program');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Sections1', 2, 'Caption', 'Sectiuni');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'EditAsciiFiles1', 2, 'Caption', 'Editare texte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'TranslateAsciiFiles1', 2, 'Caption', 'Traducere texte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'TranslateMessages1', 2, 'Caption', 'Traducere mesaje');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Sethelp1', 2, 'Caption', 'Ajutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ExportImport1', 2, 'Caption', 'Export-Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Modifypricein1', 2, 'Caption', 'Modificare pret in %');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Operations1', 2, 'Caption', 'Operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'OperationsCosts1', 2, 'Caption', 'Costuri operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Options1', 2, 'Caption', 'Optiuni');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'AdministratorLogin1', 2, 'Caption', 'Autentificare administrator...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Calculator1', 2, 'Caption', 'Calculator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'About1', 2, 'Caption', 'Despre...');

-- ---------------------------------------------------------------------------
-- Interface strings in language 2: options, administrator login, change of
-- password, about box, calculator, text viewer, item information
-- ---------------------------------------------------------------------------

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'F_Options', 2, 'Caption', 'Optiuni');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'GroupBox1', 2, 'Caption', 'Limba');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'GroupBox2', 2, 'Caption', 'Fundal imagine');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'GroupBox3', 2, 'Caption', 'Raport client');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'GroupBox4', 2, 'Caption', 'Monede');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'GroupBox5', 2, 'Caption', 'Calcul costuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'GroupBox6', 2, 'Caption', 'Calea bazei de date PROIECTE');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'GroupBox7', 2, 'Caption', 'Calea bazei de date SETARI');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'CheckBox1', 2, 'Caption', 'Pret detaliat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'CheckBox2', 2, 'Caption', 'Costuri detaliate ale operatiilor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'CheckBox3', 2, 'Caption', 'Estimare timp');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'CheckBox4', 2, 'Caption', 'Mod simplu');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'Label1', 2, 'Caption', 'Implicita');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup1', 2, 'Caption', 'Preturi in');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup1', 2, 'Item(0)', 'Moneda 1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup1', 2, 'Item(1)', 'Moneda 2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup1', 2, 'Item(2)', 'Ambele');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup2', 2, 'Caption', 'Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup2', 2, 'Item(0)', 'Denumire in engleza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup2', 2, 'Item(1)', 'Denumire in limba implicita');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup3', 2, 'Caption', 'Mod');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup3', 2, 'Item(0)', 'Cost pe bucata');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup3', 2, 'Item(1)', 'Cost pe unitate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'Button1', 2, 'Caption', 'Rasfoire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'Button2', 2, 'Caption', 'Rasfoire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Login', 'F_Login', 2, 'Caption', 'Autentificare administrator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Login', 'Label2', 2, 'Caption', 'Parola');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Login', 'BitBtn1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Login', 'BitBtn2', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Login', 'Button1', 2, 'Caption', 'Schimba...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ChangePass', 'F_ChangePass', 2, 'Caption', 'Schimbare parola');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ChangePass', 'Label1', 2, 'Caption', 'Parola noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ChangePass', 'Label2', 2, 'Caption', 'Confirmare parola');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ChangePass', 'BitBtn1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ChangePass', 'BitBtn2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_About', 'F_About', 2, 'Caption', 'Despre');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_About', 'Label1', 2, 'Caption', 'Versiunea 1.8');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_About', 'Label5', 2, 'Caption', '(Compilare i.0.36-2015.02.23)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_About', 'Label6', 2, 'Caption', 'Web:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_About', 'Label7', 2, 'Caption', 'Contact:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_About', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Calculator', 'F_Calculator', 2, 'Caption', 'Calculator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Calculator', 'MyButton17', 2, 'Caption', 'C');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Calculator', 'MyButton18', 2, 'Caption', 'x²');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Help', 'MyButton1', 2, 'Caption', 'Modifica');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Help', 'MyButton2', 2, 'Caption', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Help', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemInfo', 'F_ItemInfo', 2, 'Caption', 'Informatii articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemInfo', 'Label1', 2, 'Caption', 'Cod');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemInfo', 'Label2', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemInfo', 'Label3', 2, 'Caption', 'Greutate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemInfo', 'Label7', 2, 'Caption', 'NICIO IMAGINE');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemInfo', 'Label8', 2, 'Caption', 'PENTRU ACEST ARTICOL');

-- ---------------------------------------------------------------------------
-- Calculation: connectors of the K50 series, the cleaning deduction of the
-- door frame used as transom and mullion, the glazing sets of the demo glass
-- and beads, and the messages of the calculation
-- ---------------------------------------------------------------------------

-- Butt-joint connector in its crimped (.S) and bolted (.B) variants, and the
-- cross connector.
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('P50.S', '5090310', 'IMBS50', 'Imbinare cap la cap 50, sertizata', 'Butt-joint connector 50, crimped', '20', 'S',
        '503', '503', '503', '503', 0.03, '10', 4.2, 'W3',
        0.42, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('P50.B', '5090320', 'IMBB50', 'Imbinare cap la cap 50, cu surub', 'Butt-joint connector 50, bolted', '20', 'S',
        '503', '503', '503', '503', 0.04, '10', 5.1, 'W3',
        0.51, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('X50-01', '5090400', 'CRUCE50', 'Conector cruce 50', 'Cross connector 50', '20', 'S',
        '504', '504', '504', '504', 0.06, '10', 11.4, 'W3',
        1.14, 1);

UPDATE PROFILES SET PROF_EVB_P1 = 'P50', PROF_T_VERB1 = 'T50-01', PROF_X_VERB1 = 'X50-01' WHERE PROF_NR = 'K50-101';
UPDATE PROFILES SET PROF_EVB_P1 = 'P50', PROF_X_VERB1 = 'X50-01', PROF_DIFF9 = 0.5 WHERE PROF_NR = 'K50-102';
UPDATE PROFILES SET PROF_EVB_P1 = 'P50', PROF_T_VERB1 = 'T50-01*2', PROF_X_VERB1 = 'X50-01' WHERE PROF_NR = 'K50-103';
UPDATE PROFILES SET PROF_EVB_P1 = 'P50' WHERE PROF_NR = 'K50-201';

-- The K50 row of a glazing set comes before the row for every series.
INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA, GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4,
        DISTANCE_H, DISTANCE_W, SP_DIST, GARN_DIST_W, GARN_DIST_H, Bucati_Geam, AD_PROFIL)
    VALUES (1, 'all', 'GL4-16-4', 'K50-401', 'G-EPDM-4', '', 'G-EPDM-4', '', 12, 12, 0, 30, 30, 1, NULL);
INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA, GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4,
        DISTANCE_H, DISTANCE_W, SP_DIST, GARN_DIST_W, GARN_DIST_H, Bucati_Geam, AD_PROFIL)
    VALUES (2, 'K50', 'GL4-16-4', 'K50-401', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 10, 10, 0, 20, 20, 1, NULL);
INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA, GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4,
        DISTANCE_H, DISTANCE_W, SP_DIST, GARN_DIST_W, GARN_DIST_H, Bucati_Geam, AD_PROFIL)
    VALUES (3, 'all', 'GL4-16-4', 'K50-402', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 8, 8, 0, 20, 20, 1, 62);

INSERT INTO Messages (ID, LangID, Msg) VALUES (74, 1, 'The curtain wall has no part dimensions: it is calculated as one part as high as the position.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (74, 2, 'Peretele cortina nu are dimensiuni de parti: se calculeaza ca o singura parte cat inaltimea pozitiei.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (75, 1, 'A set of this position is not in the catalog: its surfaces get no material.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (75, 2, 'Un set al pozitiei nu exista in catalog: suprafetele lui nu primesc material.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1201, 1, 'The position cannot be calculated: it needs a width and a height above 0 and at least two grid lines each way:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1201, 2, 'Pozitia nu poate fi calculata: are nevoie de latime si inaltime peste 0 si de cel putin doua linii pe fiecare directie:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1202, 1, 'The calculation stopped:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1202, 2, 'Calculul s-a oprit:');

-- ---------------------------------------------------------------------------
-- Report window: page line, letterhead project lines, page ranges
-- ---------------------------------------------------------------------------

INSERT INTO Messages (ID, LangID, Msg) VALUES (22, 1, ' is not valid!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (22, 2, ' nu este valid!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (89, 1, 'Reference');
INSERT INTO Messages (ID, LangID, Msg) VALUES (89, 2, 'Referinta');
INSERT INTO Messages (ID, LangID, Msg) VALUES (101, 1, 'Designation');
INSERT INTO Messages (ID, LangID, Msg) VALUES (101, 2, 'Denumire');
INSERT INTO Messages (ID, LangID, Msg) VALUES (141, 1, 'Page');
INSERT INTO Messages (ID, LangID, Msg) VALUES (141, 2, 'Pagina');
INSERT INTO Messages (ID, LangID, Msg) VALUES (166, 1, 'Date');
INSERT INTO Messages (ID, LangID, Msg) VALUES (166, 2, 'Data');
INSERT INTO Messages (ID, LangID, Msg) VALUES (244, 1, 'Project no.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (244, 2, 'Proiect nr.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (245, 1, 'Project');
INSERT INTO Messages (ID, LangID, Msg) VALUES (245, 2, 'Proiect');
INSERT INTO Messages (ID, LangID, Msg) VALUES (263, 1, 'System');
INSERT INTO Messages (ID, LangID, Msg) VALUES (263, 2, 'Sistem');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'DemoReport1', 2, 'Caption', 'Raport demonstrativ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'MyButton2', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'Button1', 2, 'Caption', 'Pagini de tiparit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'MyButton3', 2, 'Caption', 'Tipareste');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'Label1', 2, 'Caption', 'Pagini');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'F_PrintRange', 2, 'Caption', 'Pagini de tiparit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'Label1', 2, 'Caption', 'Interval');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'CheckBox1', 2, 'Caption', 'Toate paginile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'CheckBox2', 2, 'Caption', 'Tiparire in fisier');

-- ---------------------------------------------------------------------------
-- Profiles of the K50 series with their type codes; the coupling mullion
-- serves every series, and the door frame is seen from its outer face only.
-- ---------------------------------------------------------------------------

INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-101', '01');
INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-102', '+01');
INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-103', '01');
INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-201', '06');
INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-301', '05');
INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('all', 'K50-302', '07');
INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-401', '14');
INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-402', '14');
