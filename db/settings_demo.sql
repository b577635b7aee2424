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
INSERT INTO Messages (ID, LangID, Msg) VALUES (70, 1, 'Delete this position?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (70, 2, 'Stergeti aceasta pozitie?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (181, 1, 'The position has no name!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (181, 2, 'Pozitia nu are nume!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3, 1, 'The first angle must be empty, 45 or 90!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3, 2, 'Primul unghi trebuie sa fie gol, 45 sau 90!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4, 1, 'The second angle must be empty, 45 or 90!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4, 2, 'Al doilea unghi trebuie sa fie gol, 45 sau 90!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (57, 1, 'Save the position before adding materials to it!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (57, 2, 'Salvati pozitia inainte de a-i adauga materiale!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (86, 1, 'Item');
INSERT INTO Messages (ID, LangID, Msg) VALUES (86, 2, 'Articol');
INSERT INTO Messages (ID, LangID, Msg) VALUES (180, 1, 'The name of a position cannot contain "_"!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (180, 2, 'Numele unei pozitii nu poate contine "_"!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (259, 1, 'Angle');
INSERT INTO Messages (ID, LangID, Msg) VALUES (259, 2, 'Unghi');
INSERT INTO Messages (ID, LangID, Msg) VALUES (260, 1, 'Text');
INSERT INTO Messages (ID, LangID, Msg) VALUES (260, 2, 'Text');
INSERT INTO Messages (ID, LangID, Msg) VALUES (235, 1, 'Save the position before closing the project?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (235, 2, 'Salvati pozitia inainte de inchiderea proiectului?');

-- Options and configuration file
INSERT INTO Messages (ID, LangID, Msg) VALUES (38, 1, 'The configuration file kesto.cfg could not be written!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (38, 2, 'Fisierul de configurare kesto.cfg nu a putut fi scris!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (241, 1, 'Close all other windows first!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (241, 2, 'Inchideti mai intai toate celelalte ferestre!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (249, 1, 'Inner rows');
INSERT INTO Messages (ID, LangID, Msg) VALUES (249, 2, 'Linii orizontale interioare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (250, 1, 'Inner columns');
INSERT INTO Messages (ID, LangID, Msg) VALUES (250, 2, 'Linii verticale interioare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (251, 1, 'Row');
INSERT INTO Messages (ID, LangID, Msg) VALUES (251, 2, 'Linia');
INSERT INTO Messages (ID, LangID, Msg) VALUES (252, 1, 'Column');
INSERT INTO Messages (ID, LangID, Msg) VALUES (252, 2, 'Coloana');
INSERT INTO Messages (ID, LangID, Msg) VALUES (67, 1, 'Give the frame its profiles first!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (67, 2, 'Atribuiti mai intai profilele tocului!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (68, 1, 'Give the vertical bars their profiles first!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (68, 2, 'Atribuiti mai intai profilele montantilor!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (69, 1, 'Give the horizontal bars their profiles first!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (69, 2, 'Atribuiti mai intai profilele traverselor!');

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
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Takeprojectsout1', 2, 'Caption', 'E&xporta proiecte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Takeprojectsin1', 2, 'Caption', 'I&mporta proiecte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ps1', 2, 'Caption', '&Configurare imprimanta...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'End1', 2, 'Caption', 'I&esire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Edit1', 2, 'Caption', '&Editare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Positions1', 2, 'Caption', '&Pozitii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Viewupdates1', 2, 'Caption', '&Vezi actualizari');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Runupdates1', 2, 'Caption', '&Ruleaza actualizari');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Chooseupdate1', 2, 'Caption', 'A&lege actualizare...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'PreDefinedStructures1', 2, 'Caption', 'Structuri pre&definite');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Structures1', 2, 'Caption', '&Structuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Externalprices1', 2, 'Caption', '&Adaos pret dealer');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'AdministratorLogout1', 2, 'Caption', 'Iesi&re administrator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Window1', 2, 'Caption', 'Fe&reastra');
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
    VALUES ('K50-101', '5010100', '1.1', 'Toc 50 mm', 'Frame 50 mm', '10', 'M',
        '1', '101', '101', '101', '101', 1.12, 210,
        '6', 38.4, 'W1', 6.4, 1.9, 2.6, 3.4,
        4, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-201', '5020100', '1.1', 'Canat 50 mm', 'Casement 50 mm', '10', 'M',
        '1', '201', '201', '201', '201', 1.34, 260,
        '6', 45.6, 'W1', 7.6, 2.3, 3.1, 4.1,
        4, 3);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-301', '5030100', '1.1', 'Montant 80 mm', 'Mullion / transom 80 mm', '10', 'M',
        '1', '301', '301', '301', '301', 1.58, 300,
        '6', 52.8, 'W1', 8.8, 2.7, 3.6, 4.7,
        3, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-401', '5040100', '1.2', 'Bagheta 20 mm', 'Glazing bead 20 mm', '10', 'M',
        '1', '401', '401', '401', '401', 0.21, 60,
        '6', 7.2, 'W1', 1.2, 0.5, 0.7, 0.9,
        1, 0);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('C50-01', '5090100', '2.3', 'Coltar toc 50', 'Corner cleat 50', '20', 'S',
        '501', '501', '501', '501', 0.05, '10', 9.5, 'W3',
        0.95, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('T50-01', '5090200', '2.3', 'Conector T 50', 'T-connector 50', '20', 'S',
        '502', '502', '502', '502', 0.04, '10', 7.8, 'W3',
        0.78, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('H-100', '7010000', '2.1', 'Maner fereastra', 'Window handle', '20', 'S',
        '601', '601', '601', '601', 0.18, '1', 6.5, 'W4',
        6.5, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT)
    VALUES ('GL4-16-4', '9041640', '4', 'Geam termopan 4-16-4', 'Insulating glass 4-16-4', '29', 'Q',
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

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('calcstatic', 'calcstatic', 2, 'Caption', 'Calcul Static');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('calcstatic', 'Label1', 2, 'Caption', 'Pv (kN/cm2)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('calcstatic', 'Label2', 2, 'Caption', 'Inaltime Cladire (m)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('calcstatic', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('calcstatic', 'Button3', 2, 'Caption', 'Executa !');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('calcstatic', 'Button2', 2, 'Caption', 'Anulare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'F_Prinderi', 1, 'Caption', 'Fastenings');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label1', 1, 'Caption', 'Consecutive fastening dimensions');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label2', 1, 'Caption', 'Expansion joints');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label3', 1, 'Caption', 'Fastenings per mullion');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'F_Prinderi', 2, 'Caption', 'Prinderi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label1', 2, 'Caption', 'Dimensiuni consecutive de prindere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label2', 2, 'Caption', 'Rosturi de dilatare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label3', 2, 'Caption', 'Numar de prinderi pe montant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label4', 2, 'Caption', 'Latime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Label5', 2, 'Caption', 'Inaltime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Prinderi', 'Button2', 2, 'Caption', 'Anulare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'F_Frame', 2, 'Caption', 'Rama');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'GroupBox1', 2, 'Caption', ' Dimensiuni ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Label7', 2, 'Caption', 'Latime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Label8', 2, 'Caption', 'Inaltime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Label9', 2, 'Caption', 'Dimensiuni partiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'GroupBox2', 2, 'Caption', ' Profile ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Label10', 2, 'Caption', 'Rama sus:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Label11', 2, 'Caption', 'Rama jos:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Label12', 2, 'Caption', 'Rama stanga:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Label13', 2, 'Caption', 'Rama dreapta:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Button1', 2, 'Caption', 'Salvare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Button2', 2, 'Caption', 'Anulare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Frame', 'Button3', 2, 'Caption', 'Ajutor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfColor', 'F_SelProfColor', 2, 'Caption', 'Selectare culoare profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfColor', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfColor', 'Button2', 2, 'Caption', 'Anulare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfColor', 'SpeedButton1', 2, 'Caption', 'Info');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfColor', 'SpeedButton1', 2, 'Hint', 'Arata profilul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'F_General', 2, 'Caption', 'General');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label1', 2, 'Caption', 'Pozitie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label2', 2, 'Caption', 'Bucati');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label3', 2, 'Caption', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label4', 2, 'Caption', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label6', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'GroupBox1', 2, 'Caption', 'Costuri de executie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label7', 2, 'Caption', 'Fabricatie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label8', 2, 'Caption', 'Montaj');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label9', 2, 'Caption', 'Alte operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Label12', 2, 'Caption', 'Timp (min) :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Button1', 2, 'Caption', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Button2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_General', 'Button3', 2, 'Caption', 'Ajutor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_AddMat', 'F_AddMat', 2, 'Caption', 'Materiale suplimentare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_AddMat', 'Button3', 2, 'Caption', 'Ajutor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_AddMat', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_AddMat', 'Button2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'F_WD', 2, 'Caption', 'Fereastra/Usa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'ToggleButton', 2, 'Caption', 'Unelte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'ToggleButton', 2, 'Hint', 'Arata sau ascunde uneltele');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button1', 2, 'Caption', 'Antet');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button1', 2, 'Hint', 'Antetul proiectului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button2', 2, 'Caption', 'Pozitii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button2', 2, 'Hint', 'Lista pozitiilor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button9', 2, 'Caption', 'General');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button9', 2, 'Hint', 'Date generale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button5', 2, 'Caption', 'Proprietati');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button5', 2, 'Hint', 'Proprietatile setului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button4', 2, 'Caption', 'Materiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button4', 2, 'Hint', 'Materiale adaugate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button3', 2, 'Caption', 'Statica');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button3', 2, 'Hint', 'Verificare statica');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button6', 2, 'Caption', 'Repere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button6', 2, 'Hint', 'Lista de repere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button7', 2, 'Caption', 'Detaliu');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button7', 2, 'Hint', 'Raport detaliat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button8', 2, 'Caption', 'Cost');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button8', 2, 'Hint', 'Raport de cost');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button21', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button21', 2, 'Hint', 'Sterge pozitia');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button18', 2, 'Caption', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button18', 2, 'Hint', 'Salveaza pozitia');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button19', 2, 'Caption', 'Salveaza && Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button19', 2, 'Hint', 'Salveaza si inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button20', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button20', 2, 'Hint', 'Inchide pozitia');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'zoomIn', 2, 'Hint', 'Mareste');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'zoomOut', 2, 'Hint', 'Micsoreaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'ViewAll', 2, 'Hint', 'Tot desenul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'View', 2, 'Caption', 'Fata');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'View', 2, 'Hint', 'Vazut din cealalta parte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button22', 2, 'Caption', 'Inclusa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button22', 2, 'Hint', 'Structura in structura');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Label6', 2, 'Caption', 'Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button12', 2, 'Caption', 'T');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button12', 2, 'Hint', 'Toc');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button13', 2, 'Caption', 'C');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button13', 2, 'Hint', 'Cercevea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'SpeedButton2', 2, 'Caption', 'A');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'SpeedButton2', 2, 'Hint', 'Profil de adaos');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button14', 2, 'Caption', 'O');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button14', 2, 'Hint', 'Traversa: barele verticale interioare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button15', 2, 'Caption', 'V');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button15', 2, 'Hint', 'Montant: barele orizontale interioare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button16', 2, 'Caption', 'P');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button16', 2, 'Hint', 'Plinta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button17', 2, 'Caption', 'B');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button17', 2, 'Hint', 'Baghet');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'SpeedButton3', 2, 'Caption', 'R');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'SpeedButton3', 2, 'Hint', 'Sprosul de intalnire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button23', 2, 'Caption', 'Prinderi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button23', 2, 'Hint', 'Prinderi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Label5', 2, 'Caption', 'Geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'SpeedButton1', 2, 'Caption', 'Grila');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'SpeedButton1', 2, 'Hint', 'Editor de grila');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button10', 2, 'Hint', 'Grila regulata de Rand x Col');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Button10', 2, 'Caption', 'Rand x Col');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Label2', 2, 'Caption', 'Rand');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Label3', 2, 'Caption', 'Col');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'l1', 2, 'Caption', 'Stratul principal');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'l2', 2, 'Caption', 'Strat1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'l3', 2, 'Caption', 'Strat2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'l4', 2, 'Caption', 'Strat3');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'l5', 2, 'Caption', 'Plasa insecte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'l6', 2, 'Caption', 'Obloane');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'butClear', 2, 'Caption', 'Goleste');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'butClear', 2, 'Hint', 'Goleste stratul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn1', 2, 'Hint', 'Fix');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn2', 2, 'Hint', 'Batant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn3', 2, 'Hint', 'Rabatant sus');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn5', 2, 'Hint', 'Rabatant jos');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn4', 2, 'Hint', 'Oscilobatant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn6', 2, 'Hint', 'Pivotant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn7', 2, 'Hint', 'Batant/Batant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn8', 2, 'Hint', 'Oscilobatant / Batant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn9', 2, 'Hint', 'Ridicare si rabatere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn13', 2, 'Hint', 'Usa ridicare si impingere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn10', 2, 'Hint', 'Fereastra/Usa glisanta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn14', 2, 'Hint', 'Acordeon');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn11', 2, 'Hint', 'Usa 1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn12', 2, 'Hint', 'Usa 2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn19', 2, 'Hint', 'Obloane');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'BitBtn20', 2, 'Hint', 'Plasa insecte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Edit4', 2, 'Caption', 'Editare &generala');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'EditStructure1', 2, 'Caption', 'Editare &structura');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'EditFrame1', 2, 'Caption', 'Editare &toc');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'EditFields1', 2, 'Caption', 'Editare &campuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'Structureinstructure1', 2, 'Caption', 'Structura &in structura');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'ProfilesColor1', 2, 'Caption', 'Culorile &profilelor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_WD', 'SectionMode1', 2, 'Caption', '&Mod sectiuni');

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'F_EditPositions', 2, 'Caption', 'Pozitii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label7', 2, 'Caption', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label9', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label15', 2, 'Caption', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label17', 2, 'Caption', 'Client');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label19', 2, 'Caption', 'Sistem');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label20', 2, 'Caption', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label21', 2, 'Caption', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label22', 2, 'Caption', 'Geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'DBGrid1', 2, 'Item(0)', 'Pozitie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'DBGrid1', 2, 'Item(1)', 'Suprafata');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'DBGrid1', 2, 'Item(2)', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'DBGrid1', 2, 'Item(3)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'DBGrid1', 2, 'Item(4)', 'Nr_poz');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'DBGrid1', 2, 'Item(5)', 'Bucati');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'GroupBox2', 2, 'Caption', 'Introducere / Editare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'RadioButton1', 2, 'Caption', 'Pozitie Fereastra / Usa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'RadioButton2', 2, 'Caption', 'Pereti cortina - Luminatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'RadioButton3', 2, 'Caption', 'Pozitie speciala');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button7', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'GroupBox1', 2, 'Caption', 'Copiere din proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label1', 2, 'Caption', 'Proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Label2', 2, 'Caption', 'Pozitie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button8', 2, 'Caption', 'Cauta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button9', 2, 'Caption', 'Cauta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'BitBtn2', 2, 'Caption', 'PreDef');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'MyButton4', 2, 'Caption', 'Selecteaza tot');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'MyButton2', 2, 'Caption', 'Raport client');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'butRaport', 2, 'Caption', 'Rapoarte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'butRaport', 2, 'Hint', 'Rapoarte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'CheckBox1', 2, 'Caption', 'Executat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'BitBtn1', 2, 'Caption', '&Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button1', 2, 'Caption', 'Proiect-Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button2', 2, 'Caption', 'Proiect-Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button3', 2, 'Caption', 'Proiect-Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button5', 2, 'Caption', 'Proiect-Seturi de geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button4', 2, 'Caption', 'Proiect-Ajutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button10', 2, 'Caption', 'Proiect-Parametri optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditPositions', 'Button6', 2, 'Caption', 'Proiect-Seturi pe serii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'FR_ListOfParts', 2, 'Caption', 'Calcul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'F_SelectProfile', 2, 'Caption', 'Alegere profil');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'MyButton1', 2, 'Caption', '<< Anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'MyButton2', 2, 'Caption', 'Urmatoarea >>');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'MyButton3', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'MyButton4', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'Label1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'GroupBox1', 2, 'Caption', 'Imbinare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'CheckBox1', 2, 'Caption', 'Doua baghete');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'Label2', 2, 'Caption', 'Oriz.:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'Label3', 2, 'Caption', 'Vert.:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectProfile', 'Label4', 2, 'Caption', 'Profil alaturat:');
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
    VALUES ('K50-102', '5010200', '1.1', 'Toc usa 50 mm', 'Door frame 50 mm', '10', 'M',
        '1', '102', '102', '102', '102', 1.46, 250,
        '6', 47.1, 'W1', 7.85, 2.2, 3.0, 3.9,
        4, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-103', '5010300', '1.1', 'Toc 50 mm cu plasa', 'Frame 50 mm for fly screen', '10', 'M',
        '1', '103', '103', '103', '103', 1.31, 235,
        '6', 43.9, 'W1', 7.3, 2.1, 2.9, 3.8,
        4, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-302', '5030200', '1.1', 'Profil cuplare 30 mm', 'Coupling mullion 30 mm', '10', 'M',
        '1', '302', '302', '302', '302', 0.62, 130,
        '6', 21.3, 'W1', 3.55, 1.1, 1.5, 1.9,
        2, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_OPTIMISE, ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_DEV_CHEM,
        ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK, ITEM_PRICE_UNIT, ITEM_PRICE_SURF1, ITEM_PRICE_SURF2, ITEM_PRICE_SURF3,
        ITEM_OP1, ITEM_OP2)
    VALUES ('K50-402', '5040200', '1.2', 'Bagheta 14 mm', 'Glazing bead 14 mm', '10', 'M',
        '1', '402', '402', '402', '402', 0.18, 52,
        '6', 6.6, 'W1', 1.1, 0.5, 0.6, 0.8,
        1, 0);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('G-EPDM-4', '8000400', '2.2', 'Garnitura EPDM 4 mm', 'EPDM glazing gasket 4 mm', '30', 'M',
        '701', '701', '701', '701', 0.04, '100', 0.65, 'W3',
        0.65, 0);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('S-200', '8100200', '3', 'Glaf exterior 200 mm', 'Outer sill 200 mm', '40', 'M',
        '801', '801', '801', '801', 0.92, '6', 14.2, 'W2',
        2.37, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('L-MP', '7020000', '2.1', 'Broasca multipunct', 'Multi-point lock', '20', 'S',
        '602', '602', '602', '602', 0.85, '1', 42, 'W4',
        42, 2);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('K-10', '7020100', '2.1', 'Contraplaca', 'Lock keeper', '20', 'S',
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

-- The entrance door's lock brings its keepers as a sub-set.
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
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION)
    VALUES ('KEEP-50', 'KEEP', 'Lock keepers', '0', 'N', 'N', 'N', 'N',
        'I', 0, 0, 0, 0, '',
        'K-10', '3', '', '');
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
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Listofprojects1', 2, 'Caption', '&Lista proiectelor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Header1', 2, 'Caption', '&Antet proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectItems1', 2, 'Caption', 'Proiect-A&rticole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectProfiles1', 2, 'Caption', 'Proiect-Pro&file');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectSets1', 2, 'Caption', 'Proiect-&Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectGlazingsets1', 2, 'Caption', 'Proiect-Seturi de &geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectSetsHelp1', 2, 'Caption', 'Proiect-A&jutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectSeriesSets1', 2, 'Caption', 'Proiect-Seturi pe s&erii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ProjectOptparam1', 2, 'Caption', 'Proiect-Parametri &optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Data1', 2, 'Caption', '&Date');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Items1', 2, 'Caption', '&Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Profiles1', 2, 'Caption', '&Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Sets1', 2, 'Caption', '&Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Glasses1', 2, 'Caption', '&Geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'EditProjectheader1', 2, 'Caption', '&Editare antet proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Itemgroups1', 2, 'Caption', 'Grupe &de articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Optimisingparameters1', 2, 'Caption', 'Parametri de &optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Clientsandsuppliers1', 2, 'Caption', '&Clienti si furnizori');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Colors1', 2, 'Caption', 'C&ulori');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Stocks1', 2, 'Caption', 'S&tocuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Transactions1', 2, 'Caption', 'Tra&nzactii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Inputmaterials1', 2, 'Caption', '&Intrari materiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Data21', 2, 'Caption', 'Date&2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Series1', 2, 'Caption', '&Serii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Seriesprofiles1', 2, 'Caption', 'Serii - &profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Seriessets1', 2, 'Caption', 'Serii - se&turi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Glazingsets1', 2, 'Caption', 'Seturi de &geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'HeaderTrailer1', 2, 'Caption', 'Antet / S&ubsol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Antet1', 1, 'Caption', '&Letterhead');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Antet1', 2, 'Caption', '&Antet');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Programdata1', 2, 'Caption', 'Date &program');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Sections1', 2, 'Caption', 'S&ectiuni');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'EditAsciiFiles1', 2, 'Caption', 'E&ditare texte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'TranslateAsciiFiles1', 2, 'Caption', '&Traducere texte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'TranslateMessages1', 2, 'Caption', 'Traducere &mesaje');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Sethelp1', 2, 'Caption', 'A&jutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'ExportImport1', 2, 'Caption', 'E&xport-Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Modifypricein1', 2, 'Caption', 'Modificare &pret in %');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Operations1', 2, 'Caption', '&Operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'OperationsCosts1', 2, 'Caption', '&Costuri operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Options1', 2, 'Caption', 'Opt&iuni');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'AdministratorLogin1', 2, 'Caption', 'A&utentificare administrator...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'Calculator1', 2, 'Caption', '&Calculator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Main', 'About1', 2, 'Caption', '&Despre...');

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
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Options', 'RadioGroup2', 1, 'Item(0)', 'English designation');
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
-- Material types and project header defaults
-- ---------------------------------------------------------------------------

-- An item's match code (ITEMS.ITEM_MATCHCODE) is the code of its material
-- type, or a deeper code under it (the hinges' 2.1.1 falls under 2.1): the
-- client offer gives an item the project's discount of its code, or of the
-- code cut back at its last "." in turn. Every type listed here has items.
INSERT INTO MatType (MatType, Description) VALUES ('1', 'Profiles');
INSERT INTO MatType (MatType, Description) VALUES ('1.1', 'Frame profiles');
INSERT INTO MatType (MatType, Description) VALUES ('1.2', 'Glazing beads');
INSERT INTO MatType (MatType, Description) VALUES ('2', 'Accessories');
INSERT INTO MatType (MatType, Description) VALUES ('2.1', 'Fittings');
INSERT INTO MatType (MatType, Description) VALUES ('2.1.1', 'Hinges');
INSERT INTO MatType (MatType, Description) VALUES ('2.2', 'Gaskets');
INSERT INTO MatType (MatType, Description) VALUES ('2.3', 'Connectors');
INSERT INTO MatType (MatType, Description) VALUES ('3', 'Sheet metal');
INSERT INTO MatType (MatType, Description) VALUES ('4', 'Glass');

INSERT INTO ProjectHeader (Component, Value) VALUES ('Edit12', '19');
INSERT INTO ProjectHeader (Component, Value) VALUES ('Edit23', 'RON');
INSERT INTO ProjectHeader (Component, Value) VALUES ('Edit22', '4.9');
INSERT INTO ProjectHeader (Component, Value) VALUES ('RadioGroup8', '1');

-- ---------------------------------------------------------------------------
-- Catalog editors: items, item groups, glass, operations and their costs
-- ---------------------------------------------------------------------------

-- Messages of the editors
INSERT INTO Messages (ID, LangID, Msg) VALUES (199, 1, 'The edited item is not in the item memory: restart the program to see the change!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (199, 2, 'Articolul modificat nu este in memorie: reporniti programul pentru a vedea modificarea!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (203, 1, 'The edited item group is not in the item group memory: restart the program to see the change!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (203, 2, 'Grupa de articole modificata nu este in memorie: reporniti programul pentru a vedea modificarea!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (286, 1, 'Choose an operation');
INSERT INTO Messages (ID, LangID, Msg) VALUES (286, 2, 'Alegeti o operatie');
INSERT INTO Messages (ID, LangID, Msg) VALUES (293, 1, 'All');
INSERT INTO Messages (ID, LangID, Msg) VALUES (293, 2, 'Toate');

-- The work operations (operation times ITEM_OP1 .. ITEM_OP10 of the items)
INSERT INTO Operatii (IdOp, Operatie) VALUES (1, 'Cutting');
INSERT INTO Operatii (IdOp, Operatie) VALUES (2, 'Milling and drilling');
INSERT INTO Operatii (IdOp, Operatie) VALUES (3, 'Frame assembly');
INSERT INTO Operatii (IdOp, Operatie) VALUES (4, 'Hardware fitting');
INSERT INTO Operatii (IdOp, Operatie) VALUES (5, 'Glazing');
INSERT INTO Operatii (IdOp, Operatie) VALUES (6, 'Gaskets and sealing');
INSERT INTO Operatii (IdOp, Operatie) VALUES (7, 'Quality check');
INSERT INTO Operatii (IdOp, Operatie) VALUES (8, 'Packing');
INSERT INTO Operatii (IdOp, Operatie) VALUES (9, 'Transport');
INSERT INTO Operatii (IdOp, Operatie) VALUES (10, 'Installation');

-- More cost components
INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (2, 'Machine', 6.5);
INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (3, 'Labour', 28);
INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (4, 'Labour', 28);
INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (5, 'Labour', 25);
INSERT INTO OpCost (IdOp, Componenta, Cost) VALUES (5, 'Handling', 2.5);

-- Glass panes made of a name and a dimension (item group 29)
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_WEIGHT, ITEM_PRICE_UNIT)
    VALUES ('FLOAT4.G4', 'FLOAT4', '4', 'Geam float 4 mm', 'Float glass 4 mm', '29', 'Q', 10, 9.5);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_WEIGHT, ITEM_PRICE_UNIT)
    VALUES ('LOWE.G4-16-4', 'LOWE', '4', 'Geam termopan Low-E 4-16-4', 'Low-E insulating glass 4-16-4', '29', 'Q', 20, 31);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_WEIGHT, ITEM_PRICE_UNIT)
    VALUES ('G33.1', 'G33', '4', 'Geam securizat laminat 33.1', 'Laminated safety glass 33.1', '29', 'Q', 15, 27);

-- The editors' forms in language 2
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Button2', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Button2', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Button2', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'F_DataItems', 2, 'Caption', 'Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Button1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label_Search', 2, 'Caption', 'Nr. articol (vechi)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label_Search2', 2, 'Caption', 'Nr. articol (nou)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'SpeedButton1', 2, 'Hint', 'Informatii articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label1', 2, 'Caption', 'Nr. articol (vechi)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label2', 2, 'Caption', 'Nr. articol (nou)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label3', 2, 'Caption', 'Cod de potrivire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label4', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label43', 2, 'Caption', 'Denumire engleza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label6', 2, 'Caption', 'Grupa articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label7', 2, 'Caption', 'Unitate (S=buc/M=ml/Q=mp)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label5', 2, 'Caption', 'Parametru optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label37', 2, 'Caption', '(V)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label12', 2, 'Caption', 'Greutate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label13', 2, 'Caption', 'Desfasurata chimica (mm)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label14', 2, 'Caption', 'Desfasurata mecanica (mm)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label17', 2, 'Caption', 'Cantitate / unitate vanzare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label18', 2, 'Caption', 'Pret / unitate vanzare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label24', 2, 'Caption', 'Stoc (W1,W3,W4)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label36', 2, 'Caption', 'Articol continuare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label25', 2, 'Caption', 'Pret pe unitate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label8', 2, 'Caption', 'Calcul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label9', 2, 'Caption', 'Lista de piese');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label10', 2, 'Caption', 'Optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label11', 2, 'Caption', 'Lista materiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label44', 2, 'Caption', 'Cod sortare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label45', 2, 'Caption', 'Pret/mp suprafata');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label35', 2, 'Caption', 'Pret 2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Label46', 2, 'Caption', 'Timpi operatii:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'F_ItemGroups', 2, 'Caption', 'Grupe de articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Button1', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label1', 2, 'Caption', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label2', 2, 'Caption', 'Denumire ecran');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label3', 2, 'Caption', 'Denumire listare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label4', 2, 'Caption', 'Tip material');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label5', 2, 'Caption', 'Calcul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label6', 2, 'Caption', 'Lista de piese');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label7', 2, 'Caption', 'Optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label8', 2, 'Caption', 'Lista materiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label9', 2, 'Caption', 'Debitare (Y/N)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label10', 2, 'Caption', 'Listare poz.(P/)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label11', 2, 'Caption', 'Unitate optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label12', 2, 'Caption', '(1=profile 2=accesorii 3=tabla 4=geam )');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Label13', 2, 'Caption', 'Cod sortare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'F_DataGlass', 2, 'Caption', 'Articole - Geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Button1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label1', 2, 'Caption', 'Nr. articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label2', 2, 'Caption', 'Cod de potrivire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label3', 2, 'Caption', 'Grupa articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label4', 2, 'Caption', 'Unitate (S=buc/M=ml/Q=mp)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label18', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label10', 2, 'Caption', 'Greutate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label25', 2, 'Caption', 'Pret pe unitate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label5', 2, 'Caption', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Label6', 2, 'Caption', 'Dimensiune');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Operations', 'F_Operations', 2, 'Caption', 'Operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Operations', 'BitBtn1', 2, 'Caption', 'Actualizeaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Operations', 'DBGrid1', 2, 'Item(0)', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Operations', 'DBGrid1', 2, 'Item(1)', 'Operatie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'F_OpCosts', 2, 'Caption', 'Costuri operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'DBGrid1', 2, 'Item(0)', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'DBGrid1', 2, 'Item(1)', 'Componenta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'DBGrid1', 2, 'Item(2)', 'Cost');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'nbCancel', 2, 'Hint', 'Renunta la modificare');

-- ---------------------------------------------------------------------------
-- More sets of the K50 series by opening type for the set chooser: the
-- tilt-and-turn casement as turn-tilt on the main level, the double casement
-- for the two-casement types on every level, fixed glazing with a kick plate;
-- a set of another series that K50 does not see
-- ---------------------------------------------------------------------------

INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '1D100', 'DK-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '3A', 'DD-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '3B', 'DD-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '4C100', 'FIX-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '4A100', 'DOOR-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('X60', '1D', 'DK-50', '');

-- Messages of the sets and profiles editors
INSERT INTO Messages (ID, LangID, Msg) VALUES (200, 1, 'The edited set is not in the set memory: restart the program to see the change!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (200, 2, 'Setul modificat nu este in memorie: reporniti programul pentru a vedea modificarea!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (201, 1, 'The edited profile is not in the profile memory: restart the program to see the change!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (201, 2, 'Profilul modificat nu este in memorie: reporniti programul pentru a vedea modificarea!');

-- The sets and profiles editors, the set chooser and the glass picker in language 2
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'F_DataSets', 2, 'Caption', 'Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Button1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Button2', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'F_DataProfiles', 2, 'Caption', 'Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Button1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Button2', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label_Search', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label1', 2, 'Caption', 'Set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label2', 2, 'Caption', 'Cod scurt');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label3', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label13', 2, 'Caption', 'Cod deschidere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label16', 2, 'Caption', 'Numar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label17', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label18', 2, 'Caption', 'Bucati');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label19', 2, 'Caption', 'Lungime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label20', 2, 'Caption', 'Conditie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'SpeedButton1', 2, 'Hint', 'Imaginea setului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label_Search', 2, 'Caption', 'Alege');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label1', 2, 'Caption', 'Nr. profil');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label20', 2, 'Caption', 'Cod tip');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label21', 2, 'Caption', 'Grupa baghete');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label22', 2, 'Caption', 'Parte (I/A)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label23', 2, 'Caption', 'Tip suprafata (/0/1/2/I/A)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label91', 2, 'Caption', 'Latime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label92', 2, 'Caption', 'Adancime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label90', 2, 'Caption', 'Valori statice');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label76', 2, 'Caption', 'Pierdere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label80', 2, 'Caption', 'Dif. 45');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label81', 2, 'Caption', 'Dif. 90');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'SpeedButton1', 2, 'Hint', 'Informatii articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'F_Sets', 2, 'Caption', 'Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn1', 2, 'Hint', 'Fix');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn2', 2, 'Hint', 'Batant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn3', 2, 'Hint', 'Rabatant sus');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn4', 2, 'Hint', 'Oscilobatant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn5', 2, 'Hint', 'Rabatant jos');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn6', 2, 'Hint', 'Pivotant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn9', 2, 'Hint', 'Batant/Batant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn10', 2, 'Hint', 'Oscilobatant / Batant');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn11', 2, 'Hint', 'Glisant rabatabil (PASK)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn12', 2, 'Hint', 'Fereastra/Usa glisanta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn13', 2, 'Hint', 'Usa 1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn14', 2, 'Hint', 'Usa 2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn15', 2, 'Hint', 'Fix cu panou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn17', 2, 'Hint', 'Usa glisanta ridicabila');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn18', 2, 'Hint', 'Armonica');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn19', 2, 'Hint', 'Obloane');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'BitBtn20', 2, 'Hint', 'Plasa insecte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'DBGrid1', 2, 'Item(0)', 'Set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'DBGrid1', 2, 'Item(1)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'Label1', 2, 'Caption', 'FARA IMAGINE');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'Label2', 2, 'Caption', 'PENTRU ACEST SET');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Sets', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'F_SelectGlass', 2, 'Caption', 'Alegere geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'GroupBox1', 2, 'Caption', 'Cod geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'DBGrid2', 2, 'Item(0)', 'Articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'DBGrid2', 2, 'Item(1)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'Button1', 2, 'Caption', 'Obloane');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'Button2', 2, 'Caption', 'Riflaj');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'RadioButton1', 2, 'Caption', 'O');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'RadioButton2', 2, 'Caption', 'V');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectGlass', 'MyButton2', 2, 'Caption', 'Renunta');

-- Calculation: connectors of the K50 series, the cleaning deduction of the
-- door frame used as transom and mullion, the glazing sets of the demo glass
-- and beads, and the messages of the calculation
-- ---------------------------------------------------------------------------

-- Butt-joint connector in its crimped (.S) and bolted (.B) variants, and the
-- cross connector.
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('P50.S', '5090310', '2.3', 'Imbinare cap la cap 50, sertizata', 'Butt-joint connector 50, crimped', '20', 'S',
        '503', '503', '503', '503', 0.03, '10', 4.2, 'W3',
        0.42, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('P50.B', '5090320', '2.3', 'Imbinare cap la cap 50, cu surub', 'Butt-joint connector 50, bolted', '20', 'S',
        '503', '503', '503', '503', 0.04, '10', 5.1, 'W3',
        0.51, 1);
INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('X50-01', '5090400', '2.3', 'Conector cruce 50', 'Cross connector 50', '20', 'S',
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
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'MyButton2', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'Button1', 2, 'Caption', 'Pagini de tiparit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'MyButton3', 2, 'Caption', 'Tipareste');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FR_ListOfParts', 'Label1', 2, 'Caption', 'Pagini');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'F_PrintRange', 2, 'Caption', 'Pagini de tiparit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'Label1', 2, 'Caption', 'Interval');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'CheckBox1', 2, 'Caption', 'Toate paginile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'CheckBox2', 2, 'Caption', 'Tiparire in fisier');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'BitBtn1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PrintRange', 'BitBtn2', 2, 'Caption', 'Renunta');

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

-- ---------------------------------------------------------------------------
-- Surface calculation: the casement profile's frames in the casement set, a
-- hinge in the hardware, the casement's overlap on the frame, and the
-- messages of the surface calculation
-- ---------------------------------------------------------------------------

INSERT INTO ITEMS (ITEM_NO, ITEM_COD_FABRICA, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT,
        ITEM_SC_CALC, ITEM_SC_PARTS, ITEM_SC_OPTIMISE, ITEM_SC_MAT, ITEM_WEIGHT, ITEM_QUANTITY, ITEM_PRICE, ITEM_STOCK,
        ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('HG-50', '7030000', '2.1.1', 'Balama canat 50', 'Casement hinge 50', '20', 'S',
        '604', '604', '604', '604', 0.12, '10', 3.9, 'W4',
        3.9, 1);

-- The casement laps 20 mm over the frame: X = 78 + 20.
UPDATE PROFILES SET PROF_BREITE_AEX = 20 WHERE PROF_NR = 'K50-201';

-- One handle and two hinges per casement (the corner cleats come with the
-- casement profile's connectors).
UPDATE SETS SET SETS_02_NUMBER = 'HG-50', SETS_02_PIECE = '2' WHERE SETS_NR = 'HW-50';

-- The four mitred bars of the casement frame: "1" is the field's casement profile.
UPDATE SETS SET
        SETS_03_NUMBER = '1', SETS_03_PIECE = '1.1-', SETS_03_LENGTH = 'B', SETS_03_CONDITION = '',
        SETS_04_NUMBER = '1', SETS_04_PIECE = '1.1-', SETS_04_LENGTH = 'B', SETS_04_CONDITION = '',
        SETS_05_NUMBER = '1', SETS_05_PIECE = '1.1!', SETS_05_LENGTH = 'H', SETS_05_CONDITION = '',
        SETS_06_NUMBER = '1', SETS_06_PIECE = '1.1!', SETS_06_LENGTH = 'H', SETS_06_CONDITION = ''
    WHERE SETS_NR = 'DK-50';

INSERT INTO Messages (ID, LangID, Msg) VALUES (79, 1, 'The casement profile lines of the set do not fit its casements, no casement connectors: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (79, 2, 'Liniile de profil canat ale setului nu corespund canaturilor, fara conectori de canat: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1301, 1, 'The set has more casement parts than a surface can hold (9); its surfaces get no material:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1301, 2, 'Setul are mai multe parti de canat decat poate avea o suprafata (9); suprafetele lui nu primesc material:');

-- ---------------------------------------------------------------------------
-- Optimisation parameters, the series and their sets, glazing sets of the
-- demo panes, companies
-- ---------------------------------------------------------------------------

INSERT INTO Opt_Params (OptNr, Description, Min, Max, Step, MinRest, Add45, Add90, Other)
    VALUES ('1', 'Profile bars 6000-6500', 6000, 6500, 500, 500, 5, 3, 4);
INSERT INTO Opt_Params (OptNr, Description, Min, Max, Step, MinRest, Add45, Add90, Other)
    VALUES ('2', 'Beads and gaskets 6000', 6000, 6000, 0, 300, 3, 2, 3);
INSERT INTO Opt_Params (OptNr, Description, Min, Max, Step, MinRest, Add45, Add90, Other)
    VALUES ('3', 'Curtain wall bars 3000-7000', 3000, 7000, 1000, 800, 6, 4, 5);

-- Messages of the cutting optimisation
INSERT INTO Messages (ID, LangID, Msg) VALUES (11, 1, 'The item has no unit, its quantity is not counted: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (11, 2, 'Articolul nu are unitate de masura, cantitatea lui nu se numara: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (202, 1, 'The profile has no optimisation number, its bars are not cut:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (202, 2, 'Profilul nu are numar de optimizare, barele lui nu se taie:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4001, 1, 'The optimisation parameters have no step between the bar lengths; only bars of the longest length are cut:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4001, 2, 'Parametrii de optimizare nu au pas intre lungimile barelor; se taie doar bare de lungimea maxima:');
-- Messages of the project report sections
INSERT INTO Messages (ID, LangID, Msg) VALUES (7, 1, 'The report section could not be completed: error');
INSERT INTO Messages (ID, LangID, Msg) VALUES (7, 2, 'Sectiunea raportului nu a putut fi terminata: eroarea');
INSERT INTO Messages (ID, LangID, Msg) VALUES (8, 1, 'Bars');
INSERT INTO Messages (ID, LangID, Msg) VALUES (8, 2, 'Bare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (152, 1, 'Cutting Details');
INSERT INTO Messages (ID, LangID, Msg) VALUES (152, 2, 'Detalii de debitare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (153, 1, 'Pieces');
INSERT INTO Messages (ID, LangID, Msg) VALUES (153, 2, 'Bucati');
INSERT INTO Messages (ID, LangID, Msg) VALUES (154, 1, 'Rest');
INSERT INTO Messages (ID, LangID, Msg) VALUES (154, 2, 'Rest');
INSERT INTO Messages (ID, LangID, Msg) VALUES (155, 1, 'Position');
INSERT INTO Messages (ID, LangID, Msg) VALUES (155, 2, 'Pozitia');
INSERT INTO Messages (ID, LangID, Msg) VALUES (156, 1, 'Usage of the bars');
INSERT INTO Messages (ID, LangID, Msg) VALUES (156, 2, 'Folosirea barelor');
INSERT INTO Messages (ID, LangID, Msg) VALUES (157, 1, 'Total');
INSERT INTO Messages (ID, LangID, Msg) VALUES (157, 2, 'Total');
INSERT INTO Messages (ID, LangID, Msg) VALUES (158, 1, 'Waste');
INSERT INTO Messages (ID, LangID, Msg) VALUES (158, 2, 'Pierderi');
INSERT INTO Messages (ID, LangID, Msg) VALUES (159, 1, 'Reusable');
INSERT INTO Messages (ID, LangID, Msg) VALUES (159, 2, 'Refolosibil');
INSERT INTO Messages (ID, LangID, Msg) VALUES (161, 1, 'bars');
INSERT INTO Messages (ID, LangID, Msg) VALUES (161, 2, 'bare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (169, 1, 'Total quantity');
INSERT INTO Messages (ID, LangID, Msg) VALUES (169, 2, 'Cantitate totala');
INSERT INTO Messages (ID, LangID, Msg) VALUES (170, 1, 'Length (m)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (170, 2, 'Lungime (m)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (171, 1, 'Length in the pieces');
INSERT INTO Messages (ID, LangID, Msg) VALUES (171, 2, 'Lungime in piese');
INSERT INTO Messages (ID, LangID, Msg) VALUES (172, 1, 'Cutting losses');
INSERT INTO Messages (ID, LangID, Msg) VALUES (172, 2, 'Pierderi la debitare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (173, 1, 'Reusable offcuts');
INSERT INTO Messages (ID, LangID, Msg) VALUES (173, 2, 'Resturi refolosibile');
INSERT INTO Messages (ID, LangID, Msg) VALUES (174, 1, 'Length of the bars cut');
INSERT INTO Messages (ID, LangID, Msg) VALUES (174, 2, 'Lungimea barelor debitate');
INSERT INTO Messages (ID, LangID, Msg) VALUES (175, 1, 'Profiles');
INSERT INTO Messages (ID, LangID, Msg) VALUES (175, 2, 'Profile');
INSERT INTO Messages (ID, LangID, Msg) VALUES (178, 1, 'Consumption of the project:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (178, 2, 'Consumul proiectului:');

INSERT INTO Serii (Seria, Descriere, tip) VALUES ('K50', 'Kesto 50 windows and doors', 1);
INSERT INTO Serii (Seria, Descriere, tip) VALUES ('T50', 'Kesto 50 thermal break', 1);
INSERT INTO Serii (Seria, Descriere, tip) VALUES ('C50', 'Curtain wall 50', 2);
INSERT INTO Serii (Seria, Descriere, tip) VALUES ('all', 'Every series', 0);

INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '1A', 'FIX-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '1B100', 'DK-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '2A011', 'DD-50', '');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('all', '1A', 'FIX-50', '');

INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA, GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4,
        DISTANCE_H, DISTANCE_W, SP_DIST, GARN_DIST_W, GARN_DIST_H, Bucati_Geam, AD_PROFIL)
    VALUES (101, 'K50', 'FLOAT4', 'K50-401', 'G-EPDM-4', '', 'G-EPDM-4', '', 11.5, 11.5, 0, 25, 25, 1, NULL);
INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA, GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4,
        DISTANCE_H, DISTANCE_W, SP_DIST, GARN_DIST_W, GARN_DIST_H, Bucati_Geam, AD_PROFIL)
    VALUES (102, 'all', 'LOWE', 'K50-402', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 9, 9, 2, 18, 18, 1, 62);
-- Float glass in a casement of the series may also take the deeper bead.
INSERT INTO GEAM (id_geam, SERIA, GEAM, BAGHETA, GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4,
        DISTANCE_H, DISTANCE_W, SP_DIST, GARN_DIST_W, GARN_DIST_H, Bucati_Geam, AD_PROFIL)
    VALUES (103, 'K50', 'FLOAT4', 'K50-402', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 'G-EPDM-4', 10.5, 10.5, 0, 22, 22, 1, 58);

INSERT INTO Companies (Company, CodFiscal, Address, Tel, Fax, email, WebSite, Client, Furnizor)
    VALUES ('Kesto Atelier', 'RO1000001', 'Str. Fabricii 12' || char(13, 10) || 'Cluj-Napoca', '0264-100100', '0264-100101',
        'office@kesto.example', 'www.kesto.example', 0, 0);
INSERT INTO Companies (Company, CodFiscal, Address, Tel, Fax, email, WebSite, Client, Furnizor)
    VALUES ('Alu Profile SRL', 'RO2000002', 'Calea Industriei 5, Brasov', '0268-200200', '', 'sales@aluprofile.example',
        'www.aluprofile.example', 0, -1);
INSERT INTO Companies (Company, CodFiscal, Address, Tel, Fax, email, WebSite, Client, Furnizor)
    VALUES ('Popescu Construct', 'RO3000003', 'Bd. Unirii 40, Bucuresti', '021-3000300', '', 'popescu@example.com', '', -1, 0);
INSERT INTO Companies (Company, CodFiscal, Address, Tel, Fax, email, WebSite, Client, Furnizor)
    VALUES ('Ionescu Ion', '', 'Str. Florilor 3, Sibiu', '0744-000444', '', '', '', -1, 0);

-- Messages of the series and colours editors
INSERT INTO Messages (ID, LangID, Msg) VALUES (55, 1, 'The series code contains a character that should not be used.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (55, 2, 'Codul seriei contine un caracter care nu trebuie folosit.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (32, 1, 'The project header cuts a series code at this character:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (32, 2, 'Antetul proiectului taie codul seriei la acest caracter:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (213, 1, 'The colour is saved, but it was not found in memory; restart the program to use the change.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (213, 2, 'Culoarea a fost salvata, dar nu a fost gasita in memorie; reporniti programul.');

-- The forms of the optimisation parameters, colours, series, glazing sets and
-- companies editors and of the colour picker in language 2
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'F_OptParams', 2, 'Caption', 'Parametri de optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label_Search', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label1', 2, 'Caption', 'Numar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label2', 2, 'Caption', 'Descriere :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label7', 2, 'Caption', 'Dimensiuni (mm)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label3', 2, 'Caption', 'Minim');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label4', 2, 'Caption', 'Maxim');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label5', 2, 'Caption', 'Pas');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Label6', 2, 'Caption', 'Rest minim (mm)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Button1', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'MyButton1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'F_Culori', 2, 'Caption', 'Culori');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label_Search', 2, 'Caption', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label1', 2, 'Caption', 'Cod culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label3', 2, 'Caption', 'Cod pret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label2', 2, 'Caption', 'Descriere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label5', 2, 'Caption', 'Culoare indisponibila');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Button1', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'F_Serii', 2, 'Caption', 'Serii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'Label_Search', 2, 'Caption', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'Label_Search2', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'Label1', 2, 'Caption', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'Label2', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'Label3', 2, 'Caption', 'Tip (1-Fereastra/Usa , 2-Pereti cortina - Luminatoare , 0-Altele)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'BitBtn1', 2, 'Caption', '&Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'F_Series_Profiles', 2, 'Caption', 'Serii-Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'Label_Search', 2, 'Caption', 'Serie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'Label_Search2', 2, 'Caption', 'Profil:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'Label1', 2, 'Caption', 'Serie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'Label2', 2, 'Caption', 'Numar profil:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'Label3', 2, 'Caption', 'Cod tip:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'SpeedButton1', 2, 'Hint', 'Informatii articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'Button1', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'MyButton1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'F_Series_Sets', 2, 'Caption', 'Serii-Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Label_Search', 2, 'Caption', 'Serie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Label_Search2', 2, 'Caption', 'Nr. set:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Label1', 2, 'Caption', 'Serie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Label2', 2, 'Caption', 'Coordonate:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Label3', 2, 'Caption', 'Numar set:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Label4', 2, 'Caption', 'Cod profil:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'SpeedButton1', 2, 'Hint', 'Imaginea setului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Button1', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'MyButton1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'F_GlazingSets', 2, 'Caption', 'Seturi de vitrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label_Search', 2, 'Caption', 'Serie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label_Search2', 2, 'Caption', 'Geam:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label1', 2, 'Caption', 'Serie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label2', 2, 'Caption', 'Geam:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label3', 2, 'Caption', 'Bagheta:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label4', 2, 'Caption', 'Garnitura orizontala 1:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label5', 2, 'Caption', 'Garnitura orizontala 2:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label8', 2, 'Caption', 'Garnitura verticala 1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label9', 2, 'Caption', 'Garnitura verticala 2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label6', 2, 'Caption', 'Distanta vitrare inaltime:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label7', 2, 'Caption', 'Distanta vitrare latime:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label10', 2, 'Caption', 'Distanta vitrare pozitie speciala');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label11', 2, 'Caption', 'Distanta garnitura latime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label12', 2, 'Caption', 'Distanta garnitura inaltime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label13', 2, 'Caption', 'Bucati geam:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label15', 2, 'Caption', 'Adancime profil:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'SpeedButton1', 2, 'Hint', 'Informatii articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Button1', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'MyButton1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'GroupBox1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbFirst', 2, 'Hint', 'Prima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbPrior', 2, 'Hint', 'Inregistrarea anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbNext', 2, 'Hint', 'Inregistrarea urmatoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbLast', 2, 'Hint', 'Ultima inregistrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbInsert', 2, 'Hint', 'Inregistrare noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbDelete', 2, 'Hint', 'Sterge inregistrarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbPost', 2, 'Hint', 'Salveaza modificarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'nbCancel', 2, 'Hint', 'Renunta la modificare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'F_Companies', 2, 'Caption', 'Firme');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label_Search', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label1', 2, 'Caption', 'Nume firma:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label2', 2, 'Caption', 'Cod fiscal:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label7', 2, 'Caption', 'Adresa:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label3', 2, 'Caption', 'Telefon:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label4', 2, 'Caption', 'Fax:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label5', 2, 'Caption', 'e-mail:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Label6', 2, 'Caption', 'Site web:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'DBCheckBox1', 2, 'Caption', 'Bifati pentru clienti');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'DBCheckBox2', 2, 'Caption', 'Bifati pentru furnizori');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Button1', 2, 'Hint', 'Adauga inregistrare similara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'MyButton1', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'F_SelCuloare', 2, 'Caption', 'Alege culoarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'Label1', 2, 'Caption', 'Alege');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'Label5', 2, 'Caption', 'Culoare indisponibila');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'bicolor', 2, 'Caption', 'Bicolor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'Label2', 2, 'Caption', 'Int');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'Label3', 2, 'Caption', 'Ext');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'MyButton2', 2, 'Caption', 'Renunta');

-- ---------------------------------------------------------------------------
-- Position-level pass, statics, nested positions (demo block of the
-- position-level calculation)
-- ---------------------------------------------------------------------------

-- The curtain-wall profile names the item set CW-ACC (a drainage cap on each
-- bar); silicone is the material added by hand to the demo's fixed window.
INSERT INTO ITEMS (ITEM_NO, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT, ITEM_PRICE, ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('DC-50', '2', 'Capac drenaj', 'Drainage cap', '20', 'S', 0.4, 0.4, 0.5);
INSERT INTO ITEMS (ITEM_NO, ITEM_MATCHCODE, ITEM_DESIGNATION, ITEM_DESIGN_1, ITEM_GROUP, ITEM_UNIT, ITEM_PRICE, ITEM_PRICE_UNIT, ITEM_OP1)
    VALUES ('SIL-300', '2', 'Silicon 300 ml', 'Silicone 300 ml', '20', 'S', 5.2, 5.2, 0);
INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION)
    VALUES ('CW-ACC', 'CWACC', 'Curtain-wall bar accessories', '0', 'N', 'N', 'N', 'N',
        'I', 0, 0, 0, 0, '',
        'DC-50', '1', '', '');
UPDATE PROFILES SET PROF_ARMG1 = '*CW-ACC' WHERE PROF_NR = 'K50-103';

INSERT INTO Messages (ID, LangID, Msg) VALUES (81, 1, 'A dependent or continuation item leads back to itself:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (81, 2, 'Un articol dependent sau de continuare duce inapoi la el insusi:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (82, 1, 'The price group of the colour cannot be read for item');
INSERT INTO Messages (ID, LangID, Msg) VALUES (82, 2, 'Grupa de pret a culorii nu poate fi citita pentru articolul');
INSERT INTO Messages (ID, LangID, Msg) VALUES (83, 1, 'colour');
INSERT INTO Messages (ID, LangID, Msg) VALUES (83, 2, 'culoarea');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1, 1, 'Enter both the wind pressure Pv and the building height.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1, 2, 'Introduceti presiunea vantului Pv si inaltimea cladirii.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (84, 1, 'The wind pressure Pv is not a number.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (84, 2, 'Presiunea vantului Pv nu este un numar.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (85, 1, 'The building height is not a number.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (85, 2, 'Inaltimea cladirii nu este un numar.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (149, 1, 'All column profiles are stiff enough. Required Jy = ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (149, 2, 'Toate profilele verticale sunt suficient de rigide. Jy necesar = ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (150, 1, ': not stiff enough.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (150, 2, ': nu sunt suficient de rigide.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (151, 1, 'Required Jy = ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (151, 2, 'Jy necesar = ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1401, 1, 'A nested position cannot hold another nested position:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1401, 2, 'O pozitie inclusa nu poate contine alta pozitie inclusa:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1402, 1, 'The nested position has more surfaces than can be recorded (29):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1402, 2, 'Pozitia inclusa are mai multe suprafete decat se pot inregistra (29):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1403, 1, 'The added material is not in the item catalog:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1403, 2, 'Materialul adaugat nu este in catalogul de articole:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1404, 1, 'The statics check needs a span above 0:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1404, 2, 'Verificarea statica cere o deschidere mai mare ca 0:');

-- ---------------------------------------------------------------------------
-- Report exports, letterhead editor, report titles
-- ---------------------------------------------------------------------------

INSERT INTO Messages (ID, LangID, Msg) VALUES (300, 1, 'Please fill in every mandatory field (*).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (300, 2, 'Completati toate campurile obligatorii (*).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (303, 1, 'Missing data');
INSERT INTO Messages (ID, LangID, Msg) VALUES (303, 2, 'Date lipsa');
INSERT INTO Messages (ID, LangID, Msg) VALUES (326, 1, 'The file was written.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (326, 2, 'Fisierul a fost scris.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label1', 1, 'Caption', 'Company name *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label2', 1, 'Caption', 'Tax code *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label3', 1, 'Caption', 'Address *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label4', 1, 'Caption', 'Telephone *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label5', 1, 'Caption', 'Fax *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label8', 1, 'Caption', 'Contact person');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'F_Antet', 1, 'Caption', 'Letterhead');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label1', 2, 'Caption', 'Nume firma *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label2', 2, 'Caption', 'Cod Fiscal *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label3', 2, 'Caption', 'Adresa *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label4', 2, 'Caption', 'Telefon *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label5', 2, 'Caption', 'Fax *');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'BitBtn1', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'save', 2, 'Caption', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'StaticText1', 2, 'Caption', 'Titlul raportului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'GroupBox1', 2, 'Caption', 'Descriere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'MyButton3', 2, 'Caption', 'Salveaza doar acest raport');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'MyButton1', 2, 'Caption', 'Salveaza tot');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'MyButton2', 2, 'Caption', 'Inchide');

-- ---------------------------------------------------------------------------
-- Drawing of the surfaces
-- ---------------------------------------------------------------------------
INSERT INTO Messages (ID, LangID, Msg) VALUES (1601, 1, 'The set has more casement parts than a surface can show (at most 9):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1601, 2, 'Setul are mai multe parti de canat decat poate arata o suprafata (cel mult 9):');

-- The client of the demo projects, and the messages of the project forms
INSERT INTO Companies (Company, CodFiscal, Address, Tel, Fax, email, WebSite, Client, Furnizor)
    VALUES ('Demo Client', '', 'Str. Lunga 1, Cluj-Napoca', '', '', '', '', -1, 0);
INSERT INTO Messages (ID, LangID, Msg) VALUES (2, 1, ' does not exist!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (2, 2, ' nu exista!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (15, 1, 'Error!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (15, 2, 'Eroare!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (61, 1, 'A project with this name already exists!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (61, 2, 'Exista deja un proiect cu acest nume!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (62, 1, 'The project to copy from was not found!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (62, 2, 'Proiectul de copiat nu a fost gasit!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (179, 1, 'The project name may not contain "_", path separators or special characters!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (179, 2, 'Numele proiectului nu poate contine "_", separatori de cale sau caractere speciale!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (307, 1, 'Choose the glass first!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (307, 2, 'Alegeti mai intai geamul!');

-- ---------------------------------------------------------------------------
-- Messages of the translation tools and of the price change
-- ---------------------------------------------------------------------------
INSERT INTO Messages (ID, LangID, Msg) VALUES (35, 1, 'The multiple to round to must be a number greater than 0!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (35, 2, 'Multiplul de rotunjire trebuie sa fie un numar mai mare decat 0!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (37, 1, 'Every percentage must be a number!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (37, 2, 'Fiecare procent trebuie sa fie un numar!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (73, 1, 'Delete the language with all its texts?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (73, 2, 'Stergeti limba cu toate textele ei?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (232, 1, 'New language');
INSERT INTO Messages (ID, LangID, Msg) VALUES (232, 2, 'Limba noua');
INSERT INTO Messages (ID, LangID, Msg) VALUES (233, 1, 'Name of the new language:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (233, 2, 'Numele limbii noi:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'F_TranslateStrings', 2, 'Caption', 'Traducere texte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'Label1', 2, 'Caption', 'Din');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'Label2', 2, 'Caption', 'in');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'MyButton2', 2, 'Caption', 'Nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'MyButton3', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'Label3', 2, 'Caption', 'Editati aici:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'BitBtn1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'BitBtn2', 2, 'Caption', 'Export');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'MyButton1', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'F_TranslateMessages', 2, 'Caption', 'Traducere mesaje');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'Label1', 2, 'Caption', 'Din');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'Label2', 2, 'Caption', 'in');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'MyButton2', 2, 'Caption', 'Nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'MyButton3', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'MyButton1', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'F_EditStrings', 2, 'Caption', 'Editare texte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'Label1', 2, 'Caption', 'Alegeti limba:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'Label2', 2, 'Caption', 'Editati aici:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'F_ModifyPrice', 2, 'Caption', 'Modificare pret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'MyButton1', 2, 'Caption', 'Modifica');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'F_ExpImp', 2, 'Caption', 'Export-Import ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rb1', 2, 'Caption', 'Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rb2', 2, 'Caption', 'Culori');

-- ---------------------------------------------------------------------------
-- Grid structure editor and section view: messages
-- ---------------------------------------------------------------------------
INSERT INTO Messages (ID, LangID, Msg) VALUES (23, 1, 'This structure does not exist!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (23, 2, 'Aceasta structura nu exista!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (24, 1, 'The picture of the structure could not be saved!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (24, 2, 'Imaginea structurii nu a putut fi salvata!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (72, 1, 'already exists. Overwrite it?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (72, 2, 'exista deja. Il suprascrieti?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (212, 1, 'Not enough memory to enlarge the picture!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (212, 2, 'Memorie insuficienta pentru marirea imaginii!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (226, 1, 'Save Structure');
INSERT INTO Messages (ID, LangID, Msg) VALUES (226, 2, 'Salvare structura');
INSERT INTO Messages (ID, LangID, Msg) VALUES (227, 1, 'Structure number:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (227, 2, 'Numarul structurii:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (316, 1, 'The DXF drawing holds no coordinates');
INSERT INTO Messages (ID, LangID, Msg) VALUES (316, 2, 'Desenul DXF nu contine coordonate');

-- Messages of the positions list
INSERT INTO Messages (ID, LangID, Msg) VALUES (63, 1, 'The project was not found!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (63, 2, 'Proiectul nu a fost gasit!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (64, 1, 'The position was not found in the project!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (64, 2, 'Pozitia nu a fost gasita in proiect!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3150, 1, 'The program has no viewer of profile sections on their own. The sections of a position are shown in the designer: right-click the drawing and choose "Section Mode".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3150, 2, 'Programul nu are un vizualizator separat al sectiunilor de profile. Sectiunile unei pozitii se vad in proiectare: clic dreapta pe desen si alegeti "Mod sectiuni".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3102, 1, 'The project has a position of this name already. Replace it with the copy?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3102, 2, 'Proiectul are deja o pozitie cu acest nume. O inlocuiti cu copia?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3103, 1, 'These positions were not copied: their names are taken in the project:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3103, 2, 'Aceste pozitii nu au fost copiate: numele lor exista deja in proiect:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3104, 1, 'The position could not be copied; nothing of it was kept:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3104, 2, 'Pozitia nu a putut fi copiata; nu s-a pastrat nimic din ea:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3110, 1, 'A curtain wall has at most 30 parts between fastenings.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3110, 2, 'Un perete cortina are cel mult 30 de parti intre prinderi.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3105, 1, 'Another position is open in the designer. Save it first?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3105, 2, 'Alta pozitie este deschisa in proiectare. O salvati intai?');

-- ---------------------------------------------------------------------------
-- Computation sheet of a position: messages
-- ---------------------------------------------------------------------------
INSERT INTO Messages (ID, LangID, Msg) VALUES (17, 1, 'The costs of the position could not be computed!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (17, 2, 'Costurile pozitiei nu au putut fi calculate!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (71, 1, 'Position');
INSERT INTO Messages (ID, LangID, Msg) VALUES (71, 2, 'Pozitia');
INSERT INTO Messages (ID, LangID, Msg) VALUES (87, 1, 'Pieces');
INSERT INTO Messages (ID, LangID, Msg) VALUES (87, 2, 'Bucati');
INSERT INTO Messages (ID, LangID, Msg) VALUES (90, 1, 'Surface');
INSERT INTO Messages (ID, LangID, Msg) VALUES (90, 2, 'Suprafata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (91, 1, 'Clear size');
INSERT INTO Messages (ID, LangID, Msg) VALUES (91, 2, 'Lumina');
INSERT INTO Messages (ID, LangID, Msg) VALUES (92, 1, 'Set');
INSERT INTO Messages (ID, LangID, Msg) VALUES (92, 2, 'Set');
INSERT INTO Messages (ID, LangID, Msg) VALUES (93, 1, 'Part');
INSERT INTO Messages (ID, LangID, Msg) VALUES (93, 2, 'Parte');
INSERT INTO Messages (ID, LangID, Msg) VALUES (94, 1, 'Sash size');
INSERT INTO Messages (ID, LangID, Msg) VALUES (94, 2, 'Dimensiune canat');
INSERT INTO Messages (ID, LangID, Msg) VALUES (95, 1, 'Casement');
INSERT INTO Messages (ID, LangID, Msg) VALUES (95, 2, 'Canat');
INSERT INTO Messages (ID, LangID, Msg) VALUES (96, 1, 'Kick plate');
INSERT INTO Messages (ID, LangID, Msg) VALUES (96, 2, 'Plinta');
INSERT INTO Messages (ID, LangID, Msg) VALUES (97, 1, 'Interior dimensions');
INSERT INTO Messages (ID, LangID, Msg) VALUES (97, 2, 'Dimensiuni interioare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (98, 1, 'Other materials');
INSERT INTO Messages (ID, LangID, Msg) VALUES (98, 2, 'Alte materiale');
INSERT INTO Messages (ID, LangID, Msg) VALUES (99, 1, 'Code');
INSERT INTO Messages (ID, LangID, Msg) VALUES (99, 2, 'Cod');
INSERT INTO Messages (ID, LangID, Msg) VALUES (100, 1, 'Old code');
INSERT INTO Messages (ID, LangID, Msg) VALUES (100, 2, 'Cod vechi');
INSERT INTO Messages (ID, LangID, Msg) VALUES (102, 1, 'Colour');
INSERT INTO Messages (ID, LangID, Msg) VALUES (102, 2, 'Culoare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (103, 1, 'Qty');
INSERT INTO Messages (ID, LangID, Msg) VALUES (103, 2, 'Buc');
INSERT INTO Messages (ID, LangID, Msg) VALUES (104, 1, 'Length');
INSERT INTO Messages (ID, LangID, Msg) VALUES (104, 2, 'Lungime');
INSERT INTO Messages (ID, LangID, Msg) VALUES (105, 1, 'Cut');
INSERT INTO Messages (ID, LangID, Msg) VALUES (105, 2, 'Taiere');
INSERT INTO Messages (ID, LangID, Msg) VALUES (106, 1, 'Surface');
INSERT INTO Messages (ID, LangID, Msg) VALUES (106, 2, 'Suprafata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (107, 1, 'Area');
INSERT INTO Messages (ID, LangID, Msg) VALUES (107, 2, 'Suprafata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (108, 1, 'sqm');
INSERT INTO Messages (ID, LangID, Msg) VALUES (108, 2, 'mp');
INSERT INTO Messages (ID, LangID, Msg) VALUES (109, 1, 'pcs');
INSERT INTO Messages (ID, LangID, Msg) VALUES (109, 2, 'buc');
INSERT INTO Messages (ID, LangID, Msg) VALUES (110, 1, 'Glass area');
INSERT INTO Messages (ID, LangID, Msg) VALUES (110, 2, 'Suprafata sticla');
INSERT INTO Messages (ID, LangID, Msg) VALUES (111, 1, 'Unit');
INSERT INTO Messages (ID, LangID, Msg) VALUES (111, 2, 'UM');
INSERT INTO Messages (ID, LangID, Msg) VALUES (112, 1, 'Price');
INSERT INTO Messages (ID, LangID, Msg) VALUES (112, 2, 'Pret');
INSERT INTO Messages (ID, LangID, Msg) VALUES (113, 1, 'kg');
INSERT INTO Messages (ID, LangID, Msg) VALUES (113, 2, 'kg');
INSERT INTO Messages (ID, LangID, Msg) VALUES (114, 1, 'm');
INSERT INTO Messages (ID, LangID, Msg) VALUES (114, 2, 'm');
INSERT INTO Messages (ID, LangID, Msg) VALUES (115, 1, 'Material group');
INSERT INTO Messages (ID, LangID, Msg) VALUES (115, 2, 'Grupa de materiale');
INSERT INTO Messages (ID, LangID, Msg) VALUES (116, 1, 'After discount');
INSERT INTO Messages (ID, LangID, Msg) VALUES (116, 2, 'Dupa discount');
INSERT INTO Messages (ID, LangID, Msg) VALUES (117, 1, 'Costs');
INSERT INTO Messages (ID, LangID, Msg) VALUES (117, 2, 'Costuri');
INSERT INTO Messages (ID, LangID, Msg) VALUES (118, 1, 'Totals');
INSERT INTO Messages (ID, LangID, Msg) VALUES (118, 2, 'Totaluri');
INSERT INTO Messages (ID, LangID, Msg) VALUES (119, 1, 'Price addition :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (119, 2, 'Adaos :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (120, 1, 'Waste');
INSERT INTO Messages (ID, LangID, Msg) VALUES (120, 2, 'Pierderi');
INSERT INTO Messages (ID, LangID, Msg) VALUES (122, 1, 'Charge');
INSERT INTO Messages (ID, LangID, Msg) VALUES (122, 2, 'Comision');
INSERT INTO Messages (ID, LangID, Msg) VALUES (123, 1, 'General percentage');
INSERT INTO Messages (ID, LangID, Msg) VALUES (123, 2, 'Procent general');
INSERT INTO Messages (ID, LangID, Msg) VALUES (124, 1, 'Total :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (124, 2, 'Total :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (125, 1, 'Total with the general percentage :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (125, 2, 'Total cu procentul general :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (126, 1, 'Amounts of the position');
INSERT INTO Messages (ID, LangID, Msg) VALUES (126, 2, 'Valorile pozitiei');
INSERT INTO Messages (ID, LangID, Msg) VALUES (127, 1, 'Without the general percentage:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (127, 2, 'Fara procentul general:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (128, 1, 'With the general percentage:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (128, 2, 'Cu procentul general:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (129, 1, ' of one piece');
INSERT INTO Messages (ID, LangID, Msg) VALUES (129, 2, ' pe bucata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (135, 1, 'Colour: none');
INSERT INTO Messages (ID, LangID, Msg) VALUES (135, 2, 'Culoare: fara');
INSERT INTO Messages (ID, LangID, Msg) VALUES (142, 1, 'Size (width/height):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (142, 2, 'Dimensiuni (latime/inaltime):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (143, 1, 'Frame top: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (143, 2, 'Rama sus: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (144, 1, 'bottom: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (144, 2, 'jos: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (145, 1, 'right: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (145, 2, 'dreapta: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (146, 1, 'left: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (146, 2, 'stanga: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (147, 1, 'Inner row profiles:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (147, 2, 'Profile orizontale interioare:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (148, 1, 'Inner column profiles:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (148, 2, 'Profile verticale interioare:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (242, 1, 'Colour outside');
INSERT INTO Messages (ID, LangID, Msg) VALUES (242, 2, 'Culoare exterior');
INSERT INTO Messages (ID, LangID, Msg) VALUES (243, 1, 'Colour inside');
INSERT INTO Messages (ID, LangID, Msg) VALUES (243, 2, 'Culoare interior');
INSERT INTO Messages (ID, LangID, Msg) VALUES (254, 1, 'Glass');
INSERT INTO Messages (ID, LangID, Msg) VALUES (254, 2, 'Sticla');
INSERT INTO Messages (ID, LangID, Msg) VALUES (280, 1, 'Transport of materials');
INSERT INTO Messages (ID, LangID, Msg) VALUES (280, 2, 'Transport materiale');
INSERT INTO Messages (ID, LangID, Msg) VALUES (281, 1, 'Transport of products');
INSERT INTO Messages (ID, LangID, Msg) VALUES (281, 2, 'Transport produse');
INSERT INTO Messages (ID, LangID, Msg) VALUES (282, 1, 'Profiles');
INSERT INTO Messages (ID, LangID, Msg) VALUES (282, 2, 'Profile');
INSERT INTO Messages (ID, LangID, Msg) VALUES (283, 1, 'Accessories');
INSERT INTO Messages (ID, LangID, Msg) VALUES (283, 2, 'Accesorii');
INSERT INTO Messages (ID, LangID, Msg) VALUES (287, 1, 'Execution :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (287, 2, 'Executie :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (291, 1, 'Subtotal :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (291, 2, 'Subtotal :');
INSERT INTO Messages (ID, LangID, Msg) VALUES (295, 1, 'Working times');
INSERT INTO Messages (ID, LangID, Msg) VALUES (295, 2, 'Timpi de lucru');
INSERT INTO Messages (ID, LangID, Msg) VALUES (296, 1, 'Manufacturing');
INSERT INTO Messages (ID, LangID, Msg) VALUES (296, 2, 'Fabricatie');
INSERT INTO Messages (ID, LangID, Msg) VALUES (297, 1, 'Mounting');
INSERT INTO Messages (ID, LangID, Msg) VALUES (297, 2, 'Montaj');
INSERT INTO Messages (ID, LangID, Msg) VALUES (298, 1, 'Supplementary operations');
INSERT INTO Messages (ID, LangID, Msg) VALUES (298, 2, 'Operatii suplimentare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (319, 1, 'fly screen');
INSERT INTO Messages (ID, LangID, Msg) VALUES (319, 2, 'plasa insecte');
INSERT INTO Messages (ID, LangID, Msg) VALUES (320, 1, 'shutter');
INSERT INTO Messages (ID, LangID, Msg) VALUES (320, 2, 'rulou');
INSERT INTO Messages (ID, LangID, Msg) VALUES (321, 1, 'window');
INSERT INTO Messages (ID, LangID, Msg) VALUES (321, 2, 'fereastra');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1801, 1, 'The position has no pieces; the cost sheet counts it as one piece:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (1801, 2, 'Pozitia nu are bucati; fisa de cost o socoteste ca o bucata:');
-- The catalog pickers.
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'F_SelItem', 2, 'Caption', 'Alegere articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'Label1', 2, 'Caption', 'Articol (vechi)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'Label2', 2, 'Caption', 'Articol (nou)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'DBGrid1', 2, 'Item(0)', 'Articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'DBGrid1', 2, 'Item(1)', 'Articol (nou)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'DBGrid1', 2, 'Item(2)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'DBGrid1', 2, 'Item(3)', 'Grupa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'DBGrid1', 2, 'Item(4)', 'Pret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'ShowImg', 2, 'Hint', 'Arata imaginea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelItem', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfile', 'F_SelProfile', 2, 'Caption', 'Alegere profil');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfile', 'Label1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfile', 'DBGrid1', 2, 'Item(0)', 'Nr. profil');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfile', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelProfile', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSet', 'F_SelSet', 2, 'Caption', 'Alegere set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSet', 'Label1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSet', 'DBGrid1', 2, 'Item(0)', 'Nr. set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSet', 'DBGrid1', 2, 'Item(1)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSet', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSet', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'F_SelGlazingSet', 2, 'Caption', 'Alegere set de vitrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'Label1', 2, 'Caption', 'Serie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'Label2', 2, 'Caption', 'Geam:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'DBGrid1', 2, 'Item(0)', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'DBGrid1', 2, 'Item(1)', 'Geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'DBGrid1', 2, 'Item(2)', 'Bagheta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelGlazingSet', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSetHelp', 'F_SelSetHelp', 2, 'Caption', 'Alegere dialog de set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSetHelp', 'Label1', 2, 'Caption', 'Alege');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSetHelp', 'DBGrid1', 2, 'Item(0)', 'Cod');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSetHelp', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSetHelp', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelOptParam', 'F_SelOptParam', 2, 'Caption', 'Alegere parametru de optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelOptParam', 'Label1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelOptParam', 'DBGrid1', 2, 'Item(0)', 'Nr. param.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelOptParam', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelOptParam', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSeriesSets', 'F_SelSeriesSets', 2, 'Caption', 'Alegere serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSeriesSets', 'Label1', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSeriesSets', 'DBGrid1', 2, 'Item(0)', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSeriesSets', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSeriesSets', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelOptParam', 'F_SelOptParam', 1, 'Caption', 'Select Optimising Parameter');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelSeriesSets', 'F_SelSeriesSets', 1, 'Caption', 'Select Series');

-- ---------------------------------------------------------------------------
-- Stock: the Stocks form, its document header, the stock documents and their
-- list; the messages of the stock movements and of the stock report
-- ---------------------------------------------------------------------------

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'F_Stocks', 1, 'Caption', 'Stocks');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label4', 1, 'Caption', 'Search');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 1, 'Item(0)', 'Item_No');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 1, 'Item(1)', 'Item_No (New)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 1, 'Item(2)', 'Pieces');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 1, 'Item(3)', 'Length');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 1, 'Item(4)', 'Color');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label1', 1, 'Caption', 'Item:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'SpeedButton1', 1, 'Caption', 'i');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'SpeedButton1', 1, 'Hint', 'Item information');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label6', 1, 'Caption', 'Item (New):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label2', 1, 'Caption', 'Pieces:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label3', 1, 'Caption', 'Length (mm/sm*100):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label5', 1, 'Caption', 'Color');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton5', 1, 'Caption', 'Help');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton5', 1, 'Hint', 'Choose the item or the colour of the box last entered');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton1', 1, 'Caption', 'Add');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton2', 1, 'Caption', 'Take Out');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton4', 1, 'Caption', 'Report');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'BitBtn2', 1, 'Caption', 'Transactions');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'BitBtn1', 1, 'Caption', 'Materials');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton3', 1, 'Caption', 'Exit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'F_Stocks', 2, 'Caption', 'Stocuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label4', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 2, 'Item(0)', 'Articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 2, 'Item(1)', 'Articol (nou)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 2, 'Item(2)', 'Bucati');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 2, 'Item(3)', 'Lungime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'DBGrid1', 2, 'Item(4)', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label1', 2, 'Caption', 'Articol:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'SpeedButton1', 2, 'Caption', 'i');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'SpeedButton1', 2, 'Hint', 'Informatii articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label6', 2, 'Caption', 'Articol (nou):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label2', 2, 'Caption', 'Bucati:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label3', 2, 'Caption', 'Lungime (mm/mp*100):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'Label5', 2, 'Caption', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton5', 2, 'Caption', 'Alege');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton5', 2, 'Hint', 'Alegeti articolul sau culoarea casetei folosite ultima');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton2', 2, 'Caption', 'Scoate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton4', 2, 'Caption', 'Raport');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'BitBtn2', 2, 'Caption', 'Tranzactii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'BitBtn1', 2, 'Caption', 'Materiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks', 'MyButton3', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'F_Stocks_op', 1, 'Caption', 'Stock Operation');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label1', 1, 'Caption', 'Document:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label2', 1, 'Caption', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label3', 1, 'Caption', 'Date');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label4', 1, 'Caption', 'Company');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label5', 1, 'Caption', 'Remarks');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'SpeedButton1', 1, 'Caption', 'Ok');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'F_Stocks_op', 2, 'Caption', 'Operatie de stoc');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label1', 2, 'Caption', 'Document:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label2', 2, 'Caption', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label3', 2, 'Caption', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label4', 2, 'Caption', 'Compania');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'Label5', 2, 'Caption', 'Observatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Stocks_op', 'SpeedButton1', 2, 'Caption', 'Ok');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'F_Input_mat', 1, 'Caption', 'Input materials');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label4', 1, 'Caption', 'Search');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbFirst', 1, 'Hint', 'First document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbPrior', 1, 'Hint', 'Prior document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbNext', 1, 'Hint', 'Next document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbLast', 1, 'Hint', 'Last document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbInsert', 1, 'Hint', 'New document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbDelete', 1, 'Hint', 'Delete document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbPost', 1, 'Hint', 'Save the header');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbCancel', 1, 'Hint', 'Cancel the changes');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton3', 1, 'Caption', 'Exit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label11', 1, 'Caption', 'Receipt');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label12', 1, 'Caption', 'Consumption note');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label13', 1, 'Caption', 'Inventory operation');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label14', 1, 'Caption', 'Document:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label3', 1, 'Caption', 'Number:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label1', 1, 'Caption', 'Date :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label2', 1, 'Caption', 'Supplier :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label10', 1, 'Caption', 'Observations:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label9', 1, 'Caption', 'Materials: ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 1, 'Item(0)', 'Item_No');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 1, 'Item(1)', 'Item_No(New)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 1, 'Item(2)', 'Qty');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 1, 'Item(3)', 'Length');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 1, 'Item(4)', 'Color');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label5', 1, 'Caption', 'Item:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'SpeedButton1', 1, 'Caption', 'i');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'SpeedButton1', 1, 'Hint', 'Item information');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label15', 1, 'Caption', 'Item(New):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label6', 1, 'Caption', 'Pieces:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label7', 1, 'Caption', 'Length (mm):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label8', 1, 'Caption', 'Color');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton5', 1, 'Caption', 'Help');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton5', 1, 'Hint', 'Choose for the box last entered');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton1', 1, 'Caption', 'Add');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton2', 1, 'Caption', 'Take Out (Delete)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'F_Input_mat', 2, 'Caption', 'Intrari materiale');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label4', 2, 'Caption', 'Cautare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbFirst', 2, 'Hint', 'Primul document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbPrior', 2, 'Hint', 'Documentul anterior');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbNext', 2, 'Hint', 'Documentul urmator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbLast', 2, 'Hint', 'Ultimul document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbInsert', 2, 'Hint', 'Document nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbDelete', 2, 'Hint', 'Sterge documentul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbPost', 2, 'Hint', 'Salveaza antetul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'nbCancel', 2, 'Hint', 'Renunta la modificari');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton3', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label11', 2, 'Caption', 'Fisa de intrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label12', 2, 'Caption', 'Bon de consum');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label13', 2, 'Caption', 'Operatie inventar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label14', 2, 'Caption', 'Document:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label3', 2, 'Caption', 'Numar:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label1', 2, 'Caption', 'Data :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label2', 2, 'Caption', 'Furnizor :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label10', 2, 'Caption', 'Observatii:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label9', 2, 'Caption', 'Materiale: ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 2, 'Item(0)', 'Articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 2, 'Item(1)', 'Articol (nou)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 2, 'Item(2)', 'Cant.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 2, 'Item(3)', 'Lungime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'DBGrid1', 2, 'Item(4)', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label5', 2, 'Caption', 'Articol:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'SpeedButton1', 2, 'Caption', 'i');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'SpeedButton1', 2, 'Hint', 'Informatii articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label15', 2, 'Caption', 'Articol (nou):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label6', 2, 'Caption', 'Bucati:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label7', 2, 'Caption', 'Lungime (mm):');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'Label8', 2, 'Caption', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton5', 2, 'Caption', 'Alege');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton5', 2, 'Hint', 'Alegeti pentru caseta folosita ultima');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Input_mat', 'MyButton2', 2, 'Caption', 'Scoate (sterge)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'F_Transactions', 1, 'Caption', 'Transactions');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'SpeedButton1', 1, 'Caption', 'Filter');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 1, 'Item(0)', 'Doc');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 1, 'Item(1)', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 1, 'Item(2)', 'Date');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 1, 'Item(3)', 'Company');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 1, 'Item(4)', 'Type');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 1, 'Item(5)', 'Remarks');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbFirst', 1, 'Hint', 'First document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbPrior', 1, 'Hint', 'Prior document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbNext', 1, 'Hint', 'Next document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbLast', 1, 'Hint', 'Last document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbInsert', 1, 'Hint', 'New document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbDelete', 1, 'Hint', 'Delete document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbPost', 1, 'Hint', 'Save the header');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbCancel', 1, 'Hint', 'Cancel the changes');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'MyButton3', 1, 'Caption', 'Exit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'GroupBox1', 1, 'Caption', 'Fields for filter');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox1', 1, 'Caption', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox2', 1, 'Caption', 'Date');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox3', 1, 'Caption', 'Company');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox4', 1, 'Caption', 'Type');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label1', 1, 'Caption', 'Nr: ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label2', 1, 'Caption', 'From:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label3', 1, 'Caption', 'To:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label5', 1, 'Caption', 'Company');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label4', 1, 'Caption', 'Type:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'F_Transactions', 2, 'Caption', 'Tranzactii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'SpeedButton1', 2, 'Caption', 'Filtru');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 2, 'Item(0)', 'Document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 2, 'Item(1)', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 2, 'Item(2)', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 2, 'Item(3)', 'Compania');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 2, 'Item(4)', 'Tip');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'DBGrid1', 2, 'Item(5)', 'Observatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbFirst', 2, 'Hint', 'Primul document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbPrior', 2, 'Hint', 'Documentul anterior');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbNext', 2, 'Hint', 'Documentul urmator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbLast', 2, 'Hint', 'Ultimul document');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbInsert', 2, 'Hint', 'Document nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbDelete', 2, 'Hint', 'Sterge documentul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbPost', 2, 'Hint', 'Salveaza antetul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'nbCancel', 2, 'Hint', 'Renunta la modificari');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'MyButton3', 2, 'Caption', 'Iesire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'GroupBox1', 2, 'Caption', 'Campuri pentru filtru');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox1', 2, 'Caption', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox2', 2, 'Caption', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox3', 2, 'Caption', 'Compania');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'CheckBox4', 2, 'Caption', 'Tip');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label1', 2, 'Caption', 'Nr: ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label2', 2, 'Caption', 'De la :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label3', 2, 'Caption', 'Pana la:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label5', 2, 'Caption', 'Compania');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Transactions', 'Label4', 2, 'Caption', 'Tip:');

-- OR IGNORE: the report column heads are shared with other reports.
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (45, 1, 'Enter the item number!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (45, 2, 'Introduceti numarul articolului!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (46, 1, 'The item does not exist in the catalog!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (46, 2, 'Articolul nu exista in catalog!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (47, 1, 'Enter the number of pieces!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (47, 2, 'Introduceti numarul de bucati!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (48, 1, 'The number of pieces must be a whole number!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (48, 2, 'Numarul de bucati trebuie sa fie un numar intreg!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (49, 1, 'This item is kept by length: leave the pieces empty or 0!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (49, 2, 'Acest articol se tine pe lungime: lasati bucatile goale sau 0!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (50, 1, 'Enter the length!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (50, 2, 'Introduceti lungimea!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (51, 1, 'The length must be a whole number!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (51, 2, 'Lungimea trebuie sa fie un numar intreg!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (52, 1, 'This item is kept by pieces: leave the length empty or 0!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (52, 2, 'Acest articol se tine pe bucati: lasati lungimea goala sau 0!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (53, 1, 'There is no stock of this item, colour and length!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (53, 2, 'Nu exista stoc pentru acest articol, culoare si lungime!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (54, 1, 'The quantity to take out is larger than what there is!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (54, 2, 'Cantitatea de scos este mai mare decat cea existenta!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1101, 1, 'The number of pieces must be a whole number of at least 1!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1101, 2, 'Numarul de bucati trebuie sa fie un numar intreg de cel putin 1!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1102, 1, 'The length must be a whole number of at least 1!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1102, 2, 'Lungimea trebuie sa fie un numar intreg de cel putin 1!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1103, 1, 'The number of pieces is too large: at most %1 are allowed!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1103, 2, 'Numarul de bucati este prea mare: sunt permise cel mult %1!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1104, 1, 'The length is too large: at most %1 is allowed!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1104, 2, 'Lungimea este prea mare: este permis cel mult %1!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1105, 1, 'The stock or the document line would grow beyond %1, the most it can hold: nothing was changed!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1105, 2, 'Stocul sau linia documentului ar depasi %1, cel mult cat poate tine: nu s-a schimbat nimic!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1106, 1, 'The piece %1 of position %2 is %3 mm long: no bar can give it, so it is left out of the cutting!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (1106, 2, 'Bucata %1 din pozitia %2 are %3 mm: nicio bara nu o poate da, asa ca este lasata in afara debitarii!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (88, 1, 'Length');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (88, 2, 'Lungime');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (134, 1, 'Total');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (134, 2, 'Total');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (177, 1, 'There is no supplier: add one among the clients and suppliers!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (177, 2, 'Nu exista niciun furnizor: adaugati unul intre clienti si furnizori!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (204, 1, 'The own company is missing: add the workshop as neither client nor supplier!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (204, 2, 'Lipseste firma proprie: adaugati atelierul ca nici client, nici furnizor!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (221, 1, 'This document has no line of this item, colour and length!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (221, 2, 'Documentul nu are nicio linie cu acest articol, culoare si lungime!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (317, 1, 'Unit price');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (317, 2, 'Pret unitar');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (318, 1, 'Value');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (318, 2, 'Valoare');

-- The project exchange: export and the per-project catalog lists.
INSERT INTO Messages (ID, LangID, Msg) VALUES (19, 1, 'The template of the exchange file cannot be opened!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (19, 2, 'Sablonul fisierului de transfer nu poate fi deschis!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (20, 1, 'The file already there cannot be replaced!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (20, 2, 'Fisierul existent nu poate fi inlocuit!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (21, 1, 'The file cannot be created!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (21, 2, 'Fisierul nu poate fi creat!');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'F_Export', 2, 'Caption', 'Export');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'DBGrid1', 2, 'Item(0)', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'DBGrid1', 2, 'Item(1)', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'DBGrid1', 2, 'Item(2)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'DBGrid1', 2, 'Item(3)', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'DBGrid1', 2, 'Item(4)', 'Ref.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'RadioGroup1', 2, 'Caption', 'Sortare dupa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'RadioGroup1', 2, 'Item(0)', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'RadioGroup1', 2, 'Item(1)', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'RadioGroup1', 2, 'Item(2)', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'MyButton1', 2, 'Caption', 'Export');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Export', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjItems', 'F_ProjItems', 2, 'Caption', 'Proiect-Articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjItems', 'DBGrid1', 2, 'Item(0)', 'Articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjItems', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjItems', 'MyButton2', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjItems', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjProfiles', 'F_ProjProfiles', 2, 'Caption', 'Proiect-Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjProfiles', 'DBGrid1', 2, 'Item(0)', 'Profil');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjProfiles', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjProfiles', 'MyButton2', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjProfiles', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSets', 'F_ProjSets', 2, 'Caption', 'Proiect-Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSets', 'DBGrid1', 2, 'Item(0)', 'Nr. set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSets', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSets', 'MyButton2', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSets', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjGlazingSets', 'F_ProjGlazingSets', 2, 'Caption', 'Proiect-Seturi de geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjGlazingSets', 'DBGrid1', 2, 'Item(0)', 'ID geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjGlazingSets', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjGlazingSets', 'MyButton2', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjGlazingSets', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSetsHelp', 'F_ProjSetsHelp', 2, 'Caption', 'Proiect-Ajutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSetsHelp', 'DBGrid1', 2, 'Item(0)', 'Cod');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSetsHelp', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSetsHelp', 'MyButton2', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSetsHelp', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjOptParam', 'F_ProjOptParam', 2, 'Caption', 'Proiect-Parametri optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjOptParam', 'DBGrid1', 2, 'Item(0)', 'Nr. param.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjOptParam', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjOptParam', 'MyButton2', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjOptParam', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSeriesSets', 'F_ProjSeriesSets', 2, 'Caption', 'Proiect-Seturi pe serii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSeriesSets', 'DBGrid1', 2, 'Item(0)', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSeriesSets', 'MyButton1', 2, 'Caption', 'Adauga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSeriesSets', 'MyButton2', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjSeriesSets', 'MyButton3', 2, 'Caption', 'Inchide');

-- The project import: its messages and windows.
INSERT INTO Messages (ID, LangID, Msg) VALUES (230, 1, 'Project name');
INSERT INTO Messages (ID, LangID, Msg) VALUES (230, 2, 'Nume proiect');
INSERT INTO Messages (ID, LangID, Msg) VALUES (231, 1, 'The name is taken. New name of the project:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (231, 2, 'Numele este folosit. Numele nou al proiectului:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (236, 1, 'A project with this name exists already. Import it under another name?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (236, 2, 'Exista deja un proiect cu acest nume. Il importati sub alt nume?');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'F_Import', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'DBGrid1', 2, 'Item(0)', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'DBGrid1', 2, 'Item(1)', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'DBGrid1', 2, 'Item(2)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'DBGrid1', 2, 'Item(3)', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'DBGrid1', 2, 'Item(4)', 'Ref.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Import', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Confirm', 'F_Confirm', 2, 'Caption', 'Confirmare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Confirm', 'MyButton1', 2, 'Caption', 'Da');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Confirm', 'MyButton2', 2, 'Caption', 'Nu');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Confirm', 'MyButton3', 2, 'Caption', 'Toate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Confirm', 'MyButton4', 2, 'Caption', 'Niciunul');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportItems', 'F_ImportItems', 2, 'Caption', 'Import articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportItems', 'DBGrid1', 2, 'Item(0)', 'Articol');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportItems', 'DBGrid1', 2, 'Item(1)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportItems', 'DBGrid1', 2, 'Item(2)', 'Grupa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportItems', 'DBGrid1', 2, 'Item(3)', 'Pret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportItems', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportItems', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportProfiles', 'F_ImportProfiles', 2, 'Caption', 'Import profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportProfiles', 'DBGrid1', 2, 'Item(0)', 'Nr. profil');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportProfiles', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportProfiles', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSets', 'F_ImportSets', 2, 'Caption', 'Import seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSets', 'DBGrid1', 2, 'Item(0)', 'Nr. set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSets', 'DBGrid1', 2, 'Item(1)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSets', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSets', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportGlazingSets', 'F_ImportGlazingSets', 2, 'Caption', 'Import seturi de vitrare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportGlazingSets', 'DBGrid1', 2, 'Item(0)', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportGlazingSets', 'DBGrid1', 2, 'Item(1)', 'Geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportGlazingSets', 'DBGrid1', 2, 'Item(2)', 'Bagheta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportGlazingSets', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportGlazingSets', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportOptParam', 'F_ImportOptParam', 2, 'Caption', 'Import parametri optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportOptParam', 'DBGrid1', 2, 'Item(0)', 'Nr. param.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportOptParam', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportOptParam', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSetHelp', 'F_ImportSetHelp', 2, 'Caption', 'Import dialoguri de set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSetHelp', 'DBGrid1', 2, 'Item(0)', 'Cod');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSetHelp', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSetHelp', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSeriesSets', 'F_ImportSeriesSets', 2, 'Caption', 'Import seturi de serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSeriesSets', 'DBGrid1', 2, 'Item(0)', 'Serie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSeriesSets', 'MyButton1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ImportSeriesSets', 'MyButton2', 2, 'Caption', 'Renunta');

-- Messages of the Necessary Materials sections, the Shopping List and its stock booking
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (14, 1, 'The consumption was booked in the stock.');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (14, 2, 'Consumul a fost inregistrat in stoc.');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (66, 1, 'Everything is in stock. Book the consumption of this project in the stock?');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (66, 2, 'Totul este in stoc. Inregistrati consumul acestui proiect in stoc?');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (139, 1, 'Coated surface per colour');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (139, 2, 'Suprafata vopsita pe culori');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (160, 1, 'Necessary materials (optimised)');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (160, 2, 'Materiale necesare (optimizat)');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (163, 1, 'Shopping list');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (163, 2, 'Lista de cumparaturi');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (167, 1, 'The customer of the project is not among the companies: nothing was booked!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (167, 2, 'Clientul proiectului nu este printre firme: nu s-a inregistrat nimic!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (197, 1, 'Necessary materials (not optimised)');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (197, 2, 'Materiale necesare (neoptimizat)');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (4042, 1, 'The consumption of this project is already booked in the stock; it was not booked again.');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (4042, 2, 'Consumul acestui proiect este deja inregistrat in stoc; nu a fost inregistrat din nou.');

-- ---------------------------------------------------------------------------
-- A casement set with a property dialog: its first condition names the dialog
-- DKP-OPT ("*$"); its lines read the answers: the hinge side (radio group
-- *side, L or R, which the drawing reads to show the hinge on the right)
-- and the drain caps (check box DRAIN, a flag).
-- ---------------------------------------------------------------------------

INSERT INTO SETS (SETS_NR, SETS_MATCHCODE, SETS_DESIGNATION, SETS_NUMCA, SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN,
        SETS_IA, SETS_DS, SETS_DU, SETS_DW, SETS_DH, SETS_OPENCODE,
        SETS_01_NUMBER, SETS_01_PIECE, SETS_01_LENGTH, SETS_01_CONDITION,
        SETS_02_NUMBER, SETS_02_PIECE, SETS_02_LENGTH, SETS_02_CONDITION,
        SETS_03_NUMBER, SETS_03_PIECE, SETS_03_LENGTH, SETS_03_CONDITION,
        SETS_04_NUMBER, SETS_04_PIECE, SETS_04_LENGTH, SETS_04_CONDITION,
        SETS_05_NUMBER, SETS_05_PIECE, SETS_05_LENGTH, SETS_05_CONDITION)
    VALUES ('DKP-50', 'DKP', 'Tilt and turn casement with options', '1', 'Y', 'N', 'N', 'N',
        'I', 8, 8, 0, 0, '3',
        '', '', '', '*$DKP-OPT',
        '*HW-50', '1', '', '',
        'DC-50', '2', '', 'L',
        'SIL-300', '1', '', 'R',
        'C50-01', '3', '', 'DRAIN');
INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '1C100', 'DKP-50', '');

INSERT INTO Set_Help (ID, Code, Type, Left, Top, Width, Height, Caption, VarName, Value, Parent) VALUES
    (901, 'DKP-OPT', 1, 10, 0, 250, 60, 'Casement', '', '', -1),
    (902, 'DKP-OPT', 4, 10, 18, 230, 17, 'Choose the hinge side and the options;', '', '', 901),
    (903, 'DKP-OPT', 4, 10, 34, 230, 17, 'the handle height is in mm.', '', '', 901),
    (904, 'DKP-OPT', 2, 10, 70, 150, 17, 'Drain caps', 'DRAIN', '*', -1),
    (905, 'DKP-OPT', 2, 10, 95, 150, 17, 'Child lock', '*LOCK', '', -1),
    (906, 'DKP-OPT', 4, 10, 125, 100, 17, 'Handle height', '', '', -1),
    (907, 'DKP-OPT', 3, 120, 120, 121, 25, '', '*W', '700', -1),
    (908, 'DKP-OPT', 5, 280, 0, 185, 105, 'Hinge side', '*side', 'L', -1),
    (909, 'DKP-OPT', 6, 0, 0, 0, 0, 'Left', '', 'L', 908),
    (910, 'DKP-OPT', 6, 0, 0, 0, 0, 'Right', '', 'R', 908);

INSERT INTO Messages (ID, LangID, Msg) VALUES (292, 1, 'This surface cannot get a set of its own here. Right-click > Edit fields > Fill in the ''Field number''');
INSERT INTO Messages (ID, LangID, Msg) VALUES (292, 2, 'Aceasta suprafata nu poate primi aici un set propriu. Clic dreapta > Editare campuri > Completati ''Numar camp''');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4002, 1, 'This layer already has ten fields; no further field can be added.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4002, 2, 'Acest strat are deja zece campuri; nu se mai poate adauga niciun camp.');

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Setare', 'F_Setare', 2, 'Caption', 'Seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Setare', 'DBGrid1', 2, 'Item(0)', 'Set');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Setare', 'DBGrid1', 2, 'Item(1)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Setare', 'Label1', 2, 'Caption', 'FARA IMAGINE');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Setare', 'Label2', 2, 'Caption', 'PENTRU ACEST SET');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Setare', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Setare', 'Button2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FormaDefinita', 'FormaDefinita', 2, 'Caption', 'Date');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FormaDefinita', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('FormaDefinita', 'MyButton2', 2, 'Caption', 'Renunta');

-- The dialog designer and the list of set dialogs.
INSERT INTO Messages (ID, LangID, Msg) VALUES (261, 1, 'Caption');
INSERT INTO Messages (ID, LangID, Msg) VALUES (261, 2, 'Eticheta');
INSERT INTO Messages (ID, LangID, Msg) VALUES (262, 1, 'Value');
INSERT INTO Messages (ID, LangID, Msg) VALUES (262, 2, 'Valoare');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4003, 1, 'A dialog with this code exists already. Replace it?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (4003, 2, 'Exista deja un dialog cu acest cod. Il inlocuiti?');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SetHelp', 'F_SetHelp', 2, 'Caption', 'Ajutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SetHelp', 'grid', 2, 'Item(0)', 'Cod');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SetHelp', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SetHelp', 'MyButton2', 2, 'Caption', 'Copiere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SetHelp', 'MyButton3', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'EditorResurse', 2, 'Caption', 'Editor de dialoguri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton1', 2, 'Caption', 'Butoane radio');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton2', 2, 'Caption', 'Text');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton3', 2, 'Caption', 'Editare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton4', 2, 'Caption', 'Casuta bifare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton5', 2, 'Caption', 'Cadru');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton6', 2, 'Caption', 'Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton7', 2, 'Caption', 'Modifica butoanele radio');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton8', 2, 'Caption', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'MyButton9', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'checkBoxChecked', 2, 'Caption', 'Bifat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'Label1', 2, 'Caption', 'Eticheta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'Label2', 2, 'Caption', 'Variabila');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('EditorResurse', 'Label3', 2, 'Caption', 'Valoare implicita');

-- The second language of the project forms, the designer's grid editor, the pickers and the
-- remaining captions of the catalog and report forms.
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_FileNew', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_FileNew', 'Button2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_FileNew', 'Button3', 2, 'Caption', 'Cauta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_FileNew', 'CheckBox1', 2, 'Caption', 'Copiaza din proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_FileNew', 'F_FileNew', 2, 'Caption', 'Proiect nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_FileNew', 'Label1', 2, 'Caption', 'Numele proiectului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'DBGrid1', 2, 'Item(0)', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'DBGrid1', 2, 'Item(1)', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'DBGrid1', 2, 'Item(2)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'DBGrid1', 2, 'Item(3)', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'DBGrid1', 2, 'Item(4)', 'Ref.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'DBGrid1', 2, 'Item(5)', 'Executat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'F_SearchName', 2, 'Caption', 'Cauta proiect dupa nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'MyButton1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'RadioGroup1', 2, 'Caption', ' Criterii de cautare ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'RadioGroup1', 2, 'Item(0)', 'Cautare dupa nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'RadioGroup1', 2, 'Item(1)', 'Cautare dupa numar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SearchName', 'Refresh', 2, 'Caption', 'Reimprospateaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'DBGrid1', 2, 'Item(0)', 'Nr.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'DBGrid1', 2, 'Item(1)', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'DBGrid1', 2, 'Item(2)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'DBGrid1', 2, 'Item(3)', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'DBGrid1', 2, 'Item(4)', 'Ref.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'F_ListProjects', 2, 'Caption', 'Lista proiectelor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'GroupBox1', 2, 'Caption', 'Sortare dupa');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'MyButton1', 2, 'Caption', 'Tipareste');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'r1', 2, 'Caption', 'Nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'r2', 2, 'Caption', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ListProjects', 'r3', 2, 'Caption', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Button2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Button6', 2, 'Caption', 'Ajutor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CheckBox1', 2, 'Caption', 'Proiect executat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 1, 'Item(0)', 'Crimped        (720.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 1, 'Item(1)', 'Crimped        (725.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 1, 'Item(2)', 'Bolt                (740.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 1, 'Item(3)', 'Bolt                (???.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 1, 'Item(4)', 'Mechanical    (730.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 1, 'Item(5)', 'Mechanical    (735.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label28', 1, 'Caption', 'Building height (m)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 2, 'Caption', 'Tip colt');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 2, 'Item(0)', 'Sertizare        (720.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 2, 'Item(1)', 'Sertizare        (725.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 2, 'Item(2)', 'Bolt                (740.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 2, 'Item(3)', 'Bolt                (???.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 2, 'Item(4)', 'Mecanic        (730.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'CornerType', 2, 'Item(5)', 'Mecanic        (735.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'F_ProjectHeader', 2, 'Caption', 'Antet proiect...');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'GroupBox2', 2, 'Caption', 'Pret pe ora :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label1', 2, 'Caption', 'Informatii generale despre proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label10', 2, 'Caption', 'Observatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label11', 2, 'Caption', 'Costuri proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label12', 2, 'Caption', 'Transport materii prime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label13', 2, 'Caption', 'Transport produse');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label14', 2, 'Caption', 'Adaos suplimentar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label15', 2, 'Caption', 'Profit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label16', 2, 'Caption', 'Pierderi profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label17', 2, 'Caption', 'accesorii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label18', 2, 'Caption', 'geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label19', 2, 'Caption', 'TVA %');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label2', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label20', 2, 'Caption', 'Fabricatie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label21', 2, 'Caption', 'Montaj');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label22', 2, 'Caption', 'Alte operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label27', 2, 'Caption', 'Pv (kN/cm2)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label28', 2, 'Caption', 'Inaltimea cladirii (m)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label29', 2, 'Caption', 'Baghet');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label3', 2, 'Caption', 'Client');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label30', 2, 'Caption', 'Discounturi aprobate pentru proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label31', 2, 'Caption', 'Valoare:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label32', 2, 'Caption', '1EUR =');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label4', 2, 'Caption', 'Seria');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label5', 2, 'Caption', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label6', 2, 'Caption', 'Geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label7', 2, 'Caption', 'Data');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'Label8', 2, 'Caption', 'Sistem');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'RadioGroup8', 2, 'Caption', 'Costuri de executie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'RadioGroup8', 2, 'Item(0)', 'pe proiect (EUR)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'RadioGroup8', 2, 'Item(1)', 'pe proiect (%)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'RadioGroup8', 2, 'Item(2)', 'pe pozitie compact');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'RadioGroup8', 2, 'Item(3)', 'pe pozitie complet');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'TabSheet1', 2, 'Caption', 'General');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'TabSheet2', 2, 'Caption', 'Costuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'TabSheet3', 2, 'Caption', 'Discounturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'gdtip', 2, 'Caption', 'Tipul discountului general');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'gdtip', 2, 'Item(0)', 'Procent (%)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'gdtip', 2, 'Item(1)', 'Fix');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'tipd', 2, 'Caption', 'Tip');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'tipd', 2, 'Item(0)', 'Fara discounturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'tipd', 2, 'Item(1)', 'Discount general');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ProjectHeader', 'tipd', 2, 'Item(2)', 'Discount explicit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataItems', 'Button2', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Button2', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label10', 2, 'Caption', 'In-2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label11', 2, 'Caption', 'Int.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label12', 2, 'Caption', 'AEx');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label13', 2, 'Caption', 'AInt');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label14', 2, 'Caption', 'Ins dX');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label15', 2, 'Caption', 'Ins dY');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label16', 2, 'Caption', 'PNr dX');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label17', 2, 'Caption', 'PNr dY');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label18', 2, 'Caption', 'JXw');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label19', 2, 'Caption', 'JYw');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label2', 2, 'Caption', 'Int.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label24', 2, 'Caption', 'TGr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label3', 2, 'Caption', 'Int.1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label4', 2, 'Caption', 'Int.2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label5', 2, 'Caption', 'AEx');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label6', 2, 'Caption', 'AInt');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label7', 2, 'Caption', 'Au-1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label74', 2, 'Caption', 'Armg 1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label75', 2, 'Caption', 'Armg 2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label77', 2, 'Caption', 'Corr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label8', 2, 'Caption', 'Au-2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label9', 2, 'Caption', 'In-1');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label93', 2, 'Caption', 'Evb-B');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label94', 2, 'Caption', 'Evb-P');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label95', 2, 'Caption', 'Evb-S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label96', 2, 'Caption', 'T-Verb');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label97', 2, 'Caption', 'X-Verb');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label98', 2, 'Caption', 'Abh-Zub');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label99', 2, 'Caption', 'Abh-Pr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Button2', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label10', 2, 'Caption', 'dU');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label11', 2, 'Caption', 'dW');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label12', 2, 'Caption', 'dH');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label15', 2, 'Caption', 'AP Y/N');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label4', 2, 'Caption', 'Num.Ca.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label5', 2, 'Caption', 'CA Y/N');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label6', 2, 'Caption', 'KP Y/N');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label7', 2, 'Caption', 'MR Y/N');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label8', 2, 'Caption', 'I/A');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataSets', 'Label9', 2, 'Caption', 'dS');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataGlass', 'Button2', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 2, 'Caption', 'Tip colt');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 1, 'Item(0)', 'Crimped        (720.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 1, 'Item(1)', 'Crimped        (725.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 1, 'Item(2)', 'Bolt                (740.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 1, 'Item(3)', 'Bolt                (???.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 1, 'Item(4)', 'Mechanical    (730.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 1, 'Item(5)', 'Mechanical    (735.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 2, 'Item(0)', 'Sertizare        (720.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 2, 'Item(1)', 'Sertizare        (725.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 2, 'Item(2)', 'Bolt                (740.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 2, 'Item(3)', 'Bolt                (???.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 2, 'Item(4)', 'Mecanic        (730.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'CornerType', 2, 'Item(5)', 'Mecanic        (735.xx.xxx.xx)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'F_EditHeader', 2, 'Caption', 'Antet implicit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit1', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit11', 2, 'Caption', 'Pierderi profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit12', 2, 'Caption', 'TVA %');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit13', 2, 'Caption', 'Transport materii prime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit14', 2, 'Caption', 'Transport produse');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit15', 2, 'Caption', 'Profit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit16', 2, 'Caption', 'Adaos suplimentar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit21', 2, 'Caption', 'Valoare:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit22', 2, 'Caption', '1 EUR =');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit24', 2, 'Caption', 'Montaj');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit25', 2, 'Caption', 'Fabricatie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit6', 2, 'Caption', 'Observatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit7', 2, 'Caption', 'accesorii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit8', 2, 'Caption', 'Alte operatii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'LEdit9', 2, 'Caption', 'geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'MyButton1', 2, 'Caption', '&Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'MyButton2', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'RadioGroup8', 2, 'Caption', 'Costuri de executie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'RadioGroup8', 2, 'Item(0)', 'pe proiect (EUR)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'RadioGroup8', 2, 'Item(1)', 'pe proiect (%)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'RadioGroup8', 2, 'Item(2)', 'pe pozitie compact');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'RadioGroup8', 2, 'Item(3)', 'pe pozitie complet');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'TabSheet1', 2, 'Caption', 'General / Discounturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'TabSheet2', 2, 'Caption', 'Costuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'gdtip', 2, 'Caption', 'Tipul discountului general');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'gdtip', 2, 'Item(0)', 'Procent (%)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'gdtip', 2, 'Item(1)', 'Fix');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'tipd', 2, 'Caption', 'Tip');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'tipd', 2, 'Item(0)', 'Fara discounturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'tipd', 2, 'Item(1)', 'Discount general');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'tipd', 2, 'Item(2)', 'Discount explicit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ItemGroups', 'Button2', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OptParams', 'Button1', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Companies', 'Button1', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Button1', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label4', 2, 'Caption', 'rgb');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label6', 1, 'Caption', 'The colour shown may differ from the real one!');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'Label6', 2, 'Caption', 'Culoarea afisata poate fi diferita de cea reala !!!');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Serii', 'Button1', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Profiles', 'Button1', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'Button1', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Button1', 2, 'Caption', 'S');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_GlazingSets', 'Label14', 2, 'Caption', 'id_geam');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'F_HeaderFooter', 2, 'Caption', 'Titlul si descrierea raportului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'F_Antet', 2, 'Caption', 'Antet');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label6', 2, 'Caption', 'E-mail');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label7', 2, 'Caption', 'Web');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label8', 2, 'Caption', 'Persoana de contact');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'Label9', 2, 'Caption', '* - Campuri obligatorii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'alc', 2, 'Caption', '≡C');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'alc', 2, 'Hint', 'Centru');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'all', 2, 'Caption', '≡L');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'all', 2, 'Hint', 'Aliniere stanga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'alr', 2, 'Caption', '≡R');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'alr', 2, 'Hint', 'Aliniere dreapta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'bold', 2, 'Caption', 'B');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'bold', 2, 'Hint', 'Aldin');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'italic', 2, 'Caption', 'I');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'italic', 2, 'Hint', 'Cursiv');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'loadimg', 2, 'Caption', 'Sigla');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'loadimg', 2, 'Hint', 'Incarca o sigla');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'underline', 2, 'Caption', 'U');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Antet', 'underline', 2, 'Hint', 'Subliniat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Button1', 2, 'Caption', 'Deseneaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Button2', 2, 'Caption', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Button3', 2, 'Caption', 'Incarca structura');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'F_Grid', 2, 'Caption', 'Deseneaza structura');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Label1', 2, 'Caption', 'Marimea structurii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Label2', 2, 'Caption', 'Randuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Label3', 2, 'Caption', 'Coloane');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Label4', 2, 'Caption', 'Zoom:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Label5', 2, 'Caption', 'Nr. vert.:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'Label6', 2, 'Caption', 'Nr. oriz.:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'MyButton1', 2, 'Caption', 'Salveaza structura');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'MyButton2', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'b4', 2, 'Caption', 'Sterge verticalele');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'b5', 2, 'Caption', 'Sterge orizontalele');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'b6', 2, 'Caption', 'Sterge tot');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'b7', 2, 'Caption', 'Perimetru');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'zoomAll', 2, 'Hint', 'Arata tot');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'zoomIn', 2, 'Hint', 'Mareste');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Grid', 'zoomOut', 2, 'Hint', 'Micsoreaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'DBGrid1', 2, 'Item(0)', 'Formular');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'DBGrid1', 2, 'Item(1)', 'Componenta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'DBGrid1', 2, 'Item(2)', 'Camp');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'DBGrid1', 2, 'Item(3)', 'Text');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditStrings', 'MyButton1', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'DBGrid1', 2, 'Item(0)', 'Formular');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'DBGrid1', 2, 'Item(1)', 'Componenta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'DBGrid1', 2, 'Item(2)', 'Camp');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'DBGrid1', 2, 'Item(3)', 'Text');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'DBGrid1', 2, 'Item(4)', 'Text2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateStrings', 'MyButton4', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'BitBtn1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'BitBtn2', 2, 'Caption', 'Export');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'DBGrid1', 2, 'Item(0)', 'ID');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'DBGrid1', 2, 'Item(1)', 'Text');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'DBGrid1', 2, 'Item(2)', 'Text2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'Label3', 2, 'Caption', 'Editati aici:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_TranslateMessages', 'MyButton4', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'BitBtn1', 2, 'Caption', 'Import');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'BitBtn2', 2, 'Caption', 'Export');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'MyButton1', 2, 'Caption', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rb3', 2, 'Caption', 'Grupa articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rb4', 2, 'Caption', 'Ajutor seturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rb5', 2, 'Caption', 'Mesaje');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rb6', 2, 'Caption', 'Texte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rg1', 2, 'Caption', 'ID');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rg1', 2, 'Item(0)', 'Vechi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rg1', 2, 'Item(1)', 'Nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rg2', 2, 'Caption', 'Campuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rg2', 2, 'Item(0)', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ExpImp', 'rg2', 2, 'Item(1)', 'Preturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label1', 2, 'Caption', 'Rotunjire:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label10', 2, 'Caption', 'Este bine sa faceti intai o copie de siguranta a bazei de date');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label2', 2, 'Caption', 'la multipli de');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label3', 2, 'Caption', 'Grupe articole');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label6', 2, 'Caption', 'Procent de adaugat (sau scazut daca e negativ)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label7', 2, 'Caption', 'Pret unitar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label8', 2, 'Caption', 'Pret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'Label9', 2, 'Caption', 'Preturi pe suprafete:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'MyButton2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectStruct', 'F_SelectStruct', 2, 'Caption', 'Alegeti structura');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectStruct', 'MyButton1', 2, 'Caption', '<< Anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectStruct', 'MyButton2', 2, 'Caption', 'Urmatoarea >>');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectStruct', 'MyButton3', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectStruct', 'MyButton4', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PreDefStruct', 'F_PreDefStruct', 2, 'Caption', 'Structuri predefinite');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PreDefStruct', 'Label1', 2, 'Caption', 'Seria ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PreDefStruct', 'MyButton1', 2, 'Caption', '<< Anterioara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PreDefStruct', 'MyButton2', 2, 'Caption', 'Urmatoarea >>');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PreDefStruct', 'MyButton3', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_PreDefStruct', 'MyButton4', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'Button7', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'DBGrid1', 2, 'Item(0)', 'Pozitie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'DBGrid1', 2, 'Item(1)', 'Supr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'DBGrid1', 2, 'Item(2)', 'Seria');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'DBGrid1', 2, 'Item(3)', 'Proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'DBGrid1', 2, 'Item(4)', 'pos_nr');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'F_SelectPosition', 2, 'Caption', 'Alegeti pozitia');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'GroupBox1', 2, 'Caption', ' Introducere / Editare ');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelectPosition', 'MyButton3', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'DBGrid1', 2, 'Item(0)', 'culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'Label6', 1, 'Caption', 'The colour shown may differ from the real one!');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SelCuloare', 'Label6', 2, 'Caption', 'Culoarea afisata poate fi diferita de cea reala !!!');

-- ---------------------------------------------------------------------------
-- The fields dialog and the designer's field tools
-- ---------------------------------------------------------------------------
INSERT INTO Messages (ID, LangID, Msg) VALUES (12, 1, 'The infill profile must end with the direction of its laths');
INSERT INTO Messages (ID, LangID, Msg) VALUES (12, 2, 'Profilul de umplutura trebuie sa se termine cu directia lamelelor');
INSERT INTO Messages (ID, LangID, Msg) VALUES (13, 1, 'The field has glass but no glazing bead!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (13, 2, 'Campul are sticla dar nu are bagheta!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (18, 1, 'The glass and the glazing bead do not match!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (18, 2, 'Sticla si bagheta nu se potrivesc!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (42, 1, 'Unknown code: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (42, 2, 'Cod necunoscut: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (56, 1, 'Choose a surface of the drawing first!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (56, 2, 'Alegeti intai o suprafata din desen!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (253, 1, 'Set');
INSERT INTO Messages (ID, LangID, Msg) VALUES (253, 2, 'Set');
INSERT INTO Messages (ID, LangID, Msg) VALUES (255, 1, 'Glazing bead');
INSERT INTO Messages (ID, LangID, Msg) VALUES (255, 2, 'Bagheta');
INSERT INTO Messages (ID, LangID, Msg) VALUES (256, 1, 'Part widths');
INSERT INTO Messages (ID, LangID, Msg) VALUES (256, 2, 'Latimi parti');
INSERT INTO Messages (ID, LangID, Msg) VALUES (257, 1, 'Field numbers');
INSERT INTO Messages (ID, LangID, Msg) VALUES (257, 2, 'Numere campuri');
INSERT INTO Messages (ID, LangID, Msg) VALUES (258, 1, 'Meeting rail');
INSERT INTO Messages (ID, LangID, Msg) VALUES (258, 2, 'Montant mobil');
INSERT INTO Messages (ID, LangID, Msg) VALUES (311, 1, 'The casement of this field has no profile yet: choose the casement first.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (311, 2, 'Canatul acestui camp nu are inca profil: alegeti intai canatul.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (312, 1, 'The frame has no profile yet: choose the frame profile first.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (312, 2, 'Tocul nu are inca profil: alegeti intai profilul tocului.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (313, 1, 'The grid of this position has no profiles yet: choose its profiles first.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (313, 2, 'Structura acestei pozitii nu are inca profile: alegeti intai profilele.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (314, 1, 'Adjoining profile');
INSERT INTO Messages (ID, LangID, Msg) VALUES (314, 2, 'Profil de alaturare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SgFields', 'F_SgFields', 2, 'Caption', 'Campuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SgFields', 'Label1', 2, 'Caption', 'Alegeti valoarea');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SgFields', 'Button1', 2, 'Caption', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SgFields', 'Button2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SgFields', 'Button3', 2, 'Caption', 'Ajutor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_SgFields', 'MyButton3', 2, 'Caption', 'Proprietati');

-- ---------------------------------------------------------------------------
-- Messages of the client offer, the report totals and the positions list's
-- report buttons (language 1 English, language 2 Romanian).
-- ---------------------------------------------------------------------------
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (6, 1, 'Select the positions to report first!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (6, 2, 'Selectati intai pozitiile pentru raport!');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (130, 1, 'Series');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (130, 2, 'Serie');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (131, 1, 'Width');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (131, 2, 'Latime');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (132, 1, 'Height');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (132, 2, 'Inaltime');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (133, 1, 'Price per piece');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (133, 2, 'Pret pe bucata');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (138, 1, 'perimeter');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (138, 2, 'perimetru');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (165, 1, ':');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (165, 2, ':');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (284, 1, 'Materials');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (284, 2, 'Materiale');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (285, 1, 'Price details');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (285, 2, 'Detalii de pret');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (288, 1, 'Discount :');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (288, 2, 'Discount :');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (289, 1, 'Transport :');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (289, 2, 'Transport :');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (290, 1, 'Price per piece after discount');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (290, 2, 'Pret pe bucata dupa discount');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (299, 1, 'Work time');
INSERT OR IGNORE INTO Messages (ID, LangID, Msg) VALUES (299, 2, 'Timp de lucru');

-- The designer's nested positions and position reports.
INSERT INTO Messages (ID, LangID, Msg) VALUES (237, 1, 'Change the content of the surface');
INSERT INTO Messages (ID, LangID, Msg) VALUES (237, 2, 'Schimbati continutul suprafetei');
INSERT INTO Messages (ID, LangID, Msg) VALUES (234, 1, 'Name of the nested position, beginning with "#" (e.g. #D1):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (234, 2, 'Numele pozitiei incluse, incepand cu "#" (ex. #D1):');
INSERT INTO Messages (ID, LangID, Msg) VALUES (325, 1, 'Every line of the grid must have a profile!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (325, 2, 'Fiecare linie a grilei trebuie sa aiba un profil!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3801, 1, 'The surface has no field on this layer: give it an opening type first.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3801, 2, 'Suprafata nu are niciun camp pe acest strat: alegeti intai un tip de deschidere.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3802, 1, 'The nested position has changes that are not saved. Save them?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (3802, 2, 'Pozitia inclusa are modificari nesalvate. Le salvati?');
-- Messages of the fastenings dialog, the corner check and the profile picker
INSERT INTO Messages (ID, LangID, Msg) VALUES (39, 1, 'the sum of the parts is greater than the height!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (39, 2, 'suma partilor depaseste inaltimea!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (40, 1, 'the sum of the parts differs from the height!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (40, 2, 'suma partilor difera de inaltime!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (41, 1, 'There are more values than parts in: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (41, 2, 'Sunt mai multe valori decat parti in: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (238, 1, 'Not every part has a value in');
INSERT INTO Messages (ID, LangID, Msg) VALUES (238, 2, 'Nu toate partile au o valoare in');
INSERT INTO Messages (ID, LangID, Msg) VALUES (239, 1, ' The missing expansion joints will be 0. Continue?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (239, 2, ' Rosturile lipsa vor fi 0. Continuati?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (240, 1, ' The missing parts get 2 fastenings per mullion. Continue?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (240, 2, ' Partile lipsa vor avea 2 prinderi pe montant. Continuati?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (246, 1, 'do not fit together at the corner (different widths or depths).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (246, 2, 'nu se potrivesc la colt (latimi sau adancimi diferite).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (304, 1, 'The same glazing bead stands in both directions.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (304, 2, 'Acelasi baghet este ales pentru ambele directii.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (305, 1, 'Choose another vertical glazing bead.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (305, 2, 'Alegeti alt baghet vertical.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (306, 1, 'Choose both glazing beads, horizontal and vertical.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (306, 2, 'Alegeti ambele baghete, orizontal si vertical.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (315, 1, 'No further adjoining profile can be added to this set.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (315, 2, 'Nu se mai pot adauga profile alaturate pentru acest set.');

-- The designer's delete question, property and opening-type notes.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5401, 1, 'Delete position');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5401, 2, 'Stergere pozitie');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5402, 1, 'The set %1 has no property dialog: it has nothing to set.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5402, 2, 'Setul %1 nu are dialog de proprietati: nu are nimic de setat.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5403, 1, 'The series %1 has no set of the opening type "%2" on this level.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5403, 2, 'Seria %1 nu are niciun set pentru tipul de deschidere "%2" pe acest nivel.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5491, 1, 'Surface %1 is chosen: Escape on the drawing leaves it, then Close closes the window.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5491, 2, 'Suprafata %1 este aleasa: Escape pe desen o paraseste, apoi Inchide inchide fereastra.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5597, 1, 'Surface %1 is chosen: Escape on the drawing leaves it, then this button makes its report.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5597, 2, 'Suprafata %1 este aleasa: Escape pe desen o paraseste, apoi acest buton face raportul.');
-- A number box that refuses what was typed names itself and what it takes.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5405, 1, '%1: "%2" is not allowed. Type a number from %3 to %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5405, 2, '%1: "%2" nu este permis. Introduceti un numar de la %3 la %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5406, 1, '%1: "%2" is not allowed. Type a whole number from %3 to %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5406, 2, '%1: "%2" nu este permis. Introduceti un numar intreg de la %3 la %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5407, 1, 'A cut code 1 to 8 may follow after ".", and "-" or "!" may end it.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5407, 2, 'Dupa "." poate urma un cod de taiere de la 1 la 8, iar la sfarsit "-" sau "!".');
-- ---------------------------------------------------------------------------
-- Texts in each language: captions designed in another language, the report
-- configuration, Qts own dialogs (form "Qt": Component = Qts context, Field =
-- Qts English text) and the listing headings of the gasket and sheet-metal groups
-- ---------------------------------------------------------------------------

INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Culori', 'F_Culori', 1, 'Caption', 'Colors');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Series_Sets', 'MyButton1', 1, 'Caption', 'Exit');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Operations', 'DBGrid1', 1, 'Item(0)', 'No.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_Operations', 'DBGrid1', 1, 'Item(1)', 'Operation');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'DBGrid1', 1, 'Item(0)', 'No.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'DBGrid1', 1, 'Item(1)', 'Component');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_OpCosts', 'DBGrid1', 1, 'Item(2)', 'Cost');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('calcstatic', 'Label2', 1, 'Caption', 'Building height (m)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label1', 1, 'Caption', 'Profile no.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label20', 1, 'Caption', 'Type code');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label21', 1, 'Caption', 'Glazing bead group');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label22', 1, 'Caption', 'Side (I/A)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label23', 1, 'Caption', 'Surface type (/0/1/2/I/A)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label76', 1, 'Caption', 'Cutting loss');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label80', 1, 'Caption', 'Diff. 45');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label81', 1, 'Caption', 'Diff. 90');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label90', 1, 'Caption', 'Static values');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label91', 1, 'Caption', 'Width');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_DataProfiles', 'Label92', 1, 'Caption', 'Depth');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'Heading1', 2, 'Caption', 'Informatii generale despre proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'Heading2', 2, 'Caption', 'Discounturi aprobate pentru proiect');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_EditHeader', 'Heading3', 2, 'Caption', 'Preferinte specifice proiectului');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'TabControl1', 2, 'Item(0)', 'Lista de piese (LoP)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'TabControl1', 2, 'Item(1)', 'Detaliu');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'TabControl1', 2, 'Item(2)', 'Cost');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'TabControl1', 2, 'Item(3)', 'Stocuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'TabControl1', 2, 'Item(4)', 'Raport general');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'TabControl1', 2, 'Item(5)', 'Raport client');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_HeaderFooter', 'TabControl1', 2, 'Item(6)', 'Raport preturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'ComboBox1', 2, 'Item(0)', 'Fara');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'ComboBox1', 2, 'Item(1)', 'In sus');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'ComboBox1', 2, 'Item(2)', 'In jos');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_ModifyPrice', 'ComboBox1', 2, 'Item(3)', 'La cel mai apropiat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'F_RConfig', 2, 'Caption', 'Configurarea rapoartelor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'raports', 2, 'Caption', 'Rapoarte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'fields', 2, 'Caption', 'Campuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'config', 2, 'Caption', 'Optiuni de taiere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r1', 2, 'Caption', 'Lista de piese (LoP)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r11', 2, 'Caption', 'Dimensiuni interioare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r2', 2, 'Caption', 'Detalii de taiere');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r3', 2, 'Caption', 'Profile');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r4', 2, 'Caption', 'Materiale necesare neoptimizate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r5', 2, 'Caption', 'Materiale necesare optimizate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r6', 2, 'Caption', 'Lista de cumparaturi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'r7', 2, 'Caption', 'Geamuri');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'CheckBox1', 2, 'Caption', 'Toate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f1', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f1', 2, 'Item(0)', 'Noua');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f1', 2, 'Item(1)', 'Veche');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f1', 2, 'Item(2)', 'Ambele');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f2', 2, 'Caption', 'Denumire');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f3', 2, 'Caption', 'Culoare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f4', 2, 'Caption', 'Cantitate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f5', 2, 'Caption', 'Unitate de optimizare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f6', 2, 'Caption', 'Cantitate totala');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f7', 2, 'Caption', 'Unitate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f8', 2, 'Caption', 'Lungime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f9', 2, 'Caption', 'Greutate (Kg)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f10', 2, 'Caption', 'Pret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'f11', 2, 'Caption', 'Pret 2');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'CheckBox2', 2, 'Caption', 'Toate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'Label1', 2, 'Caption', 'Pierdere la inceput :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'Label2', 2, 'Caption', 'Pierdere la capat :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'Label3', 2, 'Caption', 'Pozitionare :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'Label4', 2, 'Caption', 'Latime panza :');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'Button1', 2, 'Caption', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('F_RConfig', 'Button2', 2, 'Caption', 'Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'OK', 'OK');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Save', 'Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Save All', 'Salveaza tot');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Open', 'Deschide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, '&Yes', '&Da');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Yes to &All', 'Da la &toate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, '&No', '&Nu');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'N&o to All', 'N&u la toate');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Abort', 'Abandon');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Retry', 'Reincearca');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Ignore', 'Ignora');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Close', 'Inchide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Cancel', '&Renunta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Discard', 'Renunta la modificari');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Help', 'Ajutor');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Apply', 'Aplica');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Reset', 'Reseteaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPlatformTheme', 2, 'Restore Defaults', 'Valori implicite');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Look in:', 'Cauta in:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'File &name:', '&Nume fisier:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Files of type:', 'Fisiere de tipul:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '&Open', '&Deschide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '&Save', '&Salveaza');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '&Choose', '&Alege');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Save As', 'Salveaza ca');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Open', 'Deschide');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Back', 'Inapoi');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Forward', 'Inainte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Parent Directory', 'Dosarul parinte');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Create New Folder', 'Dosar nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'List View', 'Lista');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Detail View', 'Detalii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Directory:', 'Dosar:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '&Rename', '&Redenumeste');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '&Delete', '&Sterge');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Show &hidden files', 'Arata fisierele &ascunse');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '&New Folder', 'Dosar &nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'New Folder', 'Dosar nou');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Recent Places', 'Locuri recente');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'Find Directory', 'Cauta dosar');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, 'All Files (*)', 'Toate fisierele (*)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '%1 already exists.' || char(10) || 'Do you want to replace it?', '%1 exista deja.' || char(10) || 'Doriti sa il inlocuiti?');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '%1' || char(10) || 'File not found.' || char(10) || 'Please verify the correct file name was given.', '%1' || char(10) || 'Fisierul nu a fost gasit.' || char(10) || 'Verificati daca ati dat numele corect al fisierului.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileDialog', 2, '%1' || char(10) || 'Directory not found.' || char(10) || 'Please verify the correct directory name was given.', '%1' || char(10) || 'Dosarul nu a fost gasit.' || char(10) || 'Verificati daca ati dat numele corect al dosarului.');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileSystemModel', 2, 'Name', 'Nume');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileSystemModel', 2, 'Size', 'Marime');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileSystemModel', 2, 'Type', 'Tip');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileSystemModel', 2, 'Date Modified', 'Data modificarii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QFileSystemModel', 2, 'Computer', 'Calculator');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Form', 'Formular');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Paper', 'Hartie');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Page size:', 'Format pagina:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Width:', 'Latime:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Height:', 'Inaltime:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Paper source:', 'Sursa hartiei:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Orientation', 'Orientare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Portrait', 'Portret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Landscape', 'Peisaj');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Reverse landscape', 'Peisaj inversat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Reverse portrait', 'Portret inversat');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Margins', 'Margini');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'top margin', 'marginea de sus');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'left margin', 'marginea din stanga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'right margin', 'marginea din dreapta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'bottom margin', 'marginea de jos');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Page Layout', 'Asezarea paginii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Page order:', 'Ordinea paginilor:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Pages per sheet:', 'Pagini pe foaie:');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Millimeters (mm)', 'Milimetri (mm)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Inches (in)', 'Inci (in)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Points (pt)', 'Puncte (pt)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Didot (DD)', 'Didot (DD)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Cicero (CC)', 'Cicero (CC)');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintPreviewDialog', 2, 'Page Setup', 'Configurarea paginii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Page Setup', 'Configurarea paginii');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Portrait', 'Portret');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Landscape', 'Peisaj');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Orientation', 'Orientare');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Left to Right, Top to Bottom', 'De la stanga la dreapta, de sus in jos');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Left to Right, Bottom to Top', 'De la stanga la dreapta, de jos in sus');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Right to Left, Bottom to Top', 'De la dreapta la stanga, de jos in sus');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Right to Left, Top to Bottom', 'De la dreapta la stanga, de sus in jos');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Bottom to Top, Left to Right', 'De jos in sus, de la stanga la dreapta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Bottom to Top, Right to Left', 'De jos in sus, de la dreapta la stanga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Top to Bottom, Left to Right', 'De sus in jos, de la stanga la dreapta');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPrintDialog', 2, 'Top to Bottom, Right to Left', 'De sus in jos, de la dreapta la stanga');
INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES ('Qt', 'QPageSetupWidget', 2, 'Custom', 'Personalizat');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5451, 1, 'No administrator password has been set yet.' || char(10) || 'Set it now?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5451, 2, 'Nu a fost stabilita inca o parola de administrator.' || char(10) || 'O stabiliti acum?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5452, 1, 'The password could not be stored!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5452, 2, 'Parola nu a putut fi salvata!');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5453, 1, 'Gaskets');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5453, 2, 'Garnituri');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5454, 1, 'Sheet metal');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5454, 2, 'Tabla');
-- A catalog editor closed with a change not saved asks (Yes, No, Cancel).
INSERT INTO Messages (ID, LangID, Msg) VALUES (5404, 1, 'Save the changes of the current record?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5404, 2, 'Salvati modificarile inregistrarii curente?');
-- A catalog editor closed with a value its record refuses asks whether to drop the change (Yes, No).
INSERT INTO Messages (ID, LangID, Msg) VALUES (5596, 1, 'Drop the change and close the window?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5596, 2, 'Renuntati la modificare si inchideti fereastra?');

-- A file the project import refuses, and why.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5461, 1, 'The file %1 does not exist.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5461, 2, 'Fisierul %1 nu exista.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5462, 1, '%1 is not a project exchange file.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5462, 2, '%1 nu este un fisier de schimb de proiecte.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5463, 1, '%1 is damaged: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5463, 2, '%1 este deteriorat: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5464, 1, '%1 cannot be read: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5464, 2, '%1 nu poate fi citit: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5465, 1, '%1 was written by a newer version of the program (layout %2; this one reads up to %3).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5465, 2, '%1 a fost scris de o versiune mai noua a programului (structura %2; aceasta citeste pana la %3).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5466, 1, '%1 lacks the table %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5466, 2, 'In %1 lipseste tabelul %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5467, 1, '%1: the table %2 lacks the column %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5467, 2, '%1: in tabelul %2 lipseste coloana %3.');
-- A catalog editor refuses a value its field cannot hold.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5468, 1, '''%1'' is not a valid value for the field %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5468, 2, '''%1'' nu este o valoare valida pentru campul %2');
-- The names of the file types the file dialogs offer.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5469, 1, 'PDF files');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5469, 2, 'Fisiere PDF');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5470, 1, 'Pictures');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5470, 2, 'Imagini');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5471, 1, 'All files');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5471, 2, 'Toate fisierele');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5531, 1, 'Kesto projects');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5531, 2, 'Proiecte Kesto');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5532, 1, 'Comma Separated File');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5532, 2, 'Fisier cu valori separate prin virgula');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5533, 1, 'Rich Text File');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5533, 2, 'Fisier Rich Text');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5534, 1, 'Excel files');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5534, 2, 'Fisiere Excel');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5535, 1, 'Database files');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5535, 2, 'Fisiere baza de date');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5536, 1, 'Database update files');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5536, 2, 'Fisiere de actualizare a bazei de date');
-- The titles of the dialogs that choose a database file or an update file.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5537, 1, 'Select the PROJECTS database...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5537, 2, 'Alegeti baza de date PROIECTE...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5538, 1, 'Select the SETTINGS database...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5538, 2, 'Alegeti baza de date SETARI...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5539, 1, 'Select the update file...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5539, 2, 'Alegeti fisierul de actualizare...');
-- The reports' footer (the company line, its phones and addresses) and what
-- a replay of a change log did.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5800, 1, 'Kesto Workshop Software - aluminium windows, doors and curtain walls');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5800, 2, 'Kesto Workshop Software - ferestre, usi si pereti cortina din aluminiu');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5801, 1, 'Tel. +40 21 000 0000   Fax +40 21 000 0001');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5801, 2, 'Telefon +40 21 000 0000   Fax +40 21 000 0001');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5802, 1, 'E-mail office@kesto.example   Web www.kesto.example');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5802, 2, 'E-mail office@kesto.example   Pagina web www.kesto.example');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5803, 1, 'Update finished: %1 queries ok, %2 queries failed, %3 queries were ignored.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5803, 2, 'Actualizare terminata: %1 comenzi reusite, %2 comenzi esuate, %3 comenzi ignorate.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5930, 1, 'The project needs a name: type one.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5930, 2, 'Proiectul are nevoie de un nume: scrieti unul.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5871, 1, 'New name of the project:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5871, 2, 'Numele nou al proiectului:');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5872, 1, 'The name "%1" cannot be used for a position: it must not contain _ \ / : * ? " < > | or control characters, and must not be "." or "..".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5872, 2, 'Numele "%1" nu poate fi folosit pentru o pozitie: nu poate contine _ \ / : * ? " < > | sau caractere de control si nu poate fi "." sau "..".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5873, 1, 'Save the changes to the letterhead?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5873, 2, 'Salvati modificarile antetului?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5874, 1, 'Save the changes to the title and description of the report?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5874, 2, 'Salvati modificarile titlului si descrierii raportului?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5875, 1, 'Update finished: %1, %2, %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5875, 2, 'Actualizare terminata: %1, %2, %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5876, 1, '%1 query ok');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5876, 2, '%1 comanda reusita');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5877, 1, '%1 queries ok');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5877, 2, '%1 comenzi reusite');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5878, 1, '%1 query failed');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5878, 2, '%1 comanda esuata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5879, 1, '%1 queries failed');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5879, 2, '%1 comenzi esuate');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5880, 1, '%1 query was ignored');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5880, 2, '%1 comanda ignorata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5881, 1, '%1 queries were ignored');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5881, 2, '%1 comenzi ignorate');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5900, 1, '"%1" is not a structure number: type a whole number of 0 or more.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5900, 2, '"%1" nu este un numar de structura: scrieti un numar intreg de 0 sau mai mare.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5901, 1, 'The structure drawn here is not saved. Save it as a predefined structure?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5901, 2, 'Structura desenata aici nu este salvata. O salvati ca structura predefinita?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5980, 1, 'Nothing is written: the box is empty. Type the whole new text of the chosen string, then press OK.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5980, 2, 'Nu s-a scris nimic: caseta este goala. Scrieti tot textul nou al textului ales, apoi apasati OK.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5981, 1, 'Nothing is written: no string of %1 is chosen to write the text into.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5981, 2, 'Nu s-a scris nimic: nu este ales niciun text din limba %1 in care sa se scrie.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5982, 1, 'The text typed is not written. Write it into %1 in %2?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5982, 2, 'Textul scris nu este salvat. Il scrieti in %1, limba %2?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5983, 1, 'The text typed is not written: no string of %1 is chosen to write it into. Drop the text?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5983, 2, 'Textul scris nu este salvat: nu este ales niciun text din limba %1 in care sa fie scris. Renuntati la el?');
-- A text or a message whose row is no longer there (deleted behind the form):
-- %1 .. %3 the row (form / component / field, or the message number), %4 or %2 the language's name.
INSERT INTO Messages (ID, LangID, Msg) VALUES (6060, 1, 'The text %1 / %2 / %3 of the language %4 does not exist (any more); nothing is written.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6060, 2, 'Textul %1 / %2 / %3 al limbii %4 nu (mai) exista; nu s-a scris nimic.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6061, 1, 'The message %1 of the language %2 does not exist (any more); nothing is written.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6061, 2, 'Mesajul %1 al limbii %2 nu (mai) exista; nu s-a scris nimic.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5990, 1, 'Updates');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5990, 2, 'Actualizari');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5991, 1, 'Help');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5991, 2, 'Ajutor');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5992, 1, 'The changes of %1 are not saved. Save them?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5992, 2, 'Modificarile din %1 nu sunt salvate. Le salvati?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6000, 1, 'Save the name "%3" typed for operation %1 "%2"?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6000, 2, 'Salvati numele "%3" scris pentru operatia %1 "%2"?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5920, 1, 'Row %1, %2: the position has no surface "%3"; its surfaces are numbered 1 to %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5920, 2, 'Randul %1, %2: pozitia nu are suprafata "%3"; suprafetele ei sunt numerotate de la 1 la %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5921, 1, 'Row %1, %2: the position has no surface "%3"; it has no surfaces yet.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5921, 2, 'Randul %1, %2: pozitia nu are suprafata "%3"; nu are inca nicio suprafata.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5922, 1, 'Row %1, %2: "%3" is not a width in millimetres.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5922, 2, 'Randul %1, %2: "%3" nu este o latime in milimetri.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5924, 1, 'The catalog has no profile for "%1" in the series %2, so there is nothing to choose from.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5924, 2, 'Catalogul nu are niciun profil pentru "%1" in seria %2, deci nu este nimic de ales.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5925, 1, 'The catalog has no profile for "%1", so there is nothing to choose from.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5925, 2, 'Catalogul nu are niciun profil pentru "%1", deci nu este nimic de ales.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6080, 1, 'The position has no series: choose one under Series in the designer''s General.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6080, 2, 'Pozitia nu are serie: alegeti una la Serie, in General din fereastra pozitiei.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6081, 1, 'The project has no series: choose one under Series in this header.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6081, 2, 'Proiectul nu are serie: alegeti una la Seria, in acest antet.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6082, 1, 'Row %1, %2: "%3" has a comma with no surface number before it.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6082, 2, 'Randul %1, %2: "%3" are o virgula fara numar de suprafata inaintea ei.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6083, 1, 'Row %1, %2: the catalog has no profile "%3".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6083, 2, 'Randul %1, %2: catalogul nu are profilul "%3".');
-- The colours the options offer for the background of the drawings.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5541, 1, 'Black');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5541, 2, 'Negru');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5542, 1, 'Maroon');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5542, 2, 'Bordo');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5543, 1, 'Green');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5543, 2, 'Verde');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5544, 1, 'Olive');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5544, 2, 'Oliv');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5545, 1, 'Navy');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5545, 2, 'Bleumarin');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5546, 1, 'Purple');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5546, 2, 'Violet');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5547, 1, 'Teal');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5547, 2, 'Verde-albastru');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5548, 1, 'Gray');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5548, 2, 'Gri');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5549, 1, 'Silver');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5549, 2, 'Argintiu');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5550, 1, 'Red');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5550, 2, 'Rosu');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5551, 1, 'Lime');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5551, 2, 'Verde deschis');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5552, 1, 'Yellow');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5552, 2, 'Galben');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5553, 1, 'Blue');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5553, 2, 'Albastru');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5554, 1, 'Fuchsia');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5554, 2, 'Fucsia');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5555, 1, 'Aqua');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5555, 2, 'Turcoaz');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5556, 1, 'White');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5556, 2, 'Alb');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5557, 1, 'Money Green');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5557, 2, 'Verde pal');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5558, 1, 'Sky Blue');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5558, 2, 'Bleu');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5559, 1, 'Cream');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5559, 2, 'Crem');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5560, 1, 'Med Gray');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5560, 2, 'Gri mediu');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5561, 1, 'Custom...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5561, 2, 'Alta culoare...');
-- A yes-or-no field as a list shows it.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5562, 1, 'Yes');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5562, 2, 'Da');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5563, 1, 'No');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5563, 2, 'Nu');
-- The dealer price addition that cannot be stored.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5590, 1, 'The dealer price addition cannot be below %1 %: prices would become negative.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5590, 2, 'Adaosul de pret dealer nu poate fi sub %1 %: preturile ar deveni negative.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5591, 1, 'The dealer price addition %1 % is too large to be stored.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5591, 2, 'Adaosul de pret dealer %1 % este prea mare pentru a fi salvat.');
-- Texts of the program's own: the list of projects' print without a marked
-- project, the navigators' delete question, an operation without a name, the
-- project header's discount prompt.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5592, 1, 'Mark the projects to print first.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5592, 2, 'Marcati mai intai proiectele de tiparit.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5593, 1, 'Delete record?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5593, 2, 'Stergeti inregistrarea?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5840, 1, 'Add the line %1 to the document?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5840, 2, 'Adaugati linia %1 la document?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5841, 1, 'Save the changes of the document and add the line %1 to it?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5841, 2, 'Salvati modificarile documentului si adaugati linia %1 la el?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5842, 1, 'The line %1 was neither added to the stock nor taken out of it.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5842, 2, 'Linia %1 nu a fost nici adaugata in stoc, nici scoasa din stoc.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5843, 1, 'Drop the line');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5843, 2, 'Renunta la linie');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5844, 1, '%1 pieces');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5844, 2, '%1 bucati');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5845, 1, 'length %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5845, 2, 'lungime %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5846, 1, 'colour %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5846, 2, 'culoare %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5847, 1, 'The stock movements made here are not written in a document yet. Yes writes their document, No takes them back out of the stock.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5847, 2, 'Miscarile de stoc facute aici nu sunt inca scrise intr-un document. Da scrie documentul lor, Nu le anuleaza in stoc.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5848, 1, 'The stock movements cannot be taken back (%1): write their document.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5848, 2, 'Miscarile de stoc nu pot fi anulate (%1): scrieti documentul lor.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5950, 1, 'The stock movements made here are not written in a document yet. Yes writes their document, No puts what was taken out back into the stock.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5950, 2, 'Miscarile de stoc facute aici nu sunt inca scrise intr-un document. Da scrie documentul lor, Nu pune inapoi in stoc ce a fost scos.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5951, 1, 'The stock movements made here are not written in a document yet. Yes writes their document, No takes what was added back out of the stock and puts what was taken out back in.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5951, 2, 'Miscarile de stoc facute aici nu sunt inca scrise intr-un document. Da scrie documentul lor, Nu scoate din stoc ce a fost adaugat si pune inapoi ce a fost scos.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5849, 1, 'The document is not saved: fill in %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5849, 2, 'Documentul nu este salvat: completati %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5940, 1, '%1 piece');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5940, 2, '%1 bucata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5941, 1, '%1 pieces');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5941, 2, '%1 de bucati');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5942, 1, '%3 already has a document %1 %2, dated %4. Save this document under the same name and number too?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5942, 2, '%3 are deja un document %1 %2, din data %4. Salvati si acest document cu acelasi nume si numar?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5943, 1, 'A document %1 %2, dated %3, exists already. Save this document under the same name and number too?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5943, 2, 'Exista deja un document %1 %2, din data %3. Salvati si acest document cu acelasi nume si numar?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5594, 1, 'The operation needs a name.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5594, 2, 'Operatia trebuie sa aiba un nume.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5595, 1, 'Insert new discount value : ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5595, 2, 'Introduceti noua valoare a discountului : ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5610, 1, 'Save the changes of the position before closing it?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5610, 2, 'Salvati modificarile pozitiei inainte de a o inchide?');
-- What a set's expansion leaves out, and a price change's item groups that
-- are not a list of codes.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5670, 1, 'Set %1 contains itself through its sub-sets; the repeated sub-set was left out.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5670, 2, 'Setul %1 se contine pe sine prin subseturile sale; subsetul repetat a fost omis.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5671, 1, 'Set %1 nests its sub-sets more than %2 deep; the deeper sub-sets were left out.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5671, 2, 'Setul %1 are subseturi imbricate pe mai mult de %2 niveluri; subseturile mai adanci au fost omise.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5672, 1, 'Line %1 of set %2 asks for %3 x %4 pieces, more than a quantity can hold; the line was left out.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5672, 2, 'Linia %1 a setului %2 cere %3 x %4 bucati, mai mult decat poate cuprinde o cantitate; linia a fost omisa.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5673, 1, 'The item groups "%1" are not a list of item-group codes separated by commas.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5673, 2, 'Grupele de articole "%1" nu sunt o lista de coduri de grupe de articole separate prin virgule.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5700, 1, 'The company needs a name.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5700, 2, 'Firma trebuie sa aiba un nume.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5701, 1, 'A company named %1 exists already.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5701, 2, 'Exista deja o firma cu numele %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5760, 1, 'Row %1 has no set: choose its set or empty the row.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5760, 2, 'Randul %1 nu are set: alegeti setul sau goliti randul.');
-- The price change and the catalog editors refuse a value, naming its box.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5810, 1, '%1: a percentage must be a number from -100 to %3; ''%2'' is not. Nothing is changed.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5810, 2, '%1: procentul trebuie sa fie un numar de la -100 pana la %3; ''%2'' nu este. Nu s-a modificat nimic.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5811, 1, 'The multiple to round to must be a number greater than 0 and not greater than %2; ''%1'' is not. Nothing is changed.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5811, 2, 'Multiplul de rotunjire trebuie sa fie un numar mai mare decat 0 si cel mult %2; ''%1'' nu este. Nu s-a modificat nimic.');
-- Modify Price with every percentage 0 and no rounding: no price would change.
INSERT INTO Messages (ID, LangID, Msg) VALUES (6062, 1, 'Every percentage is 0 and no rounding is chosen: no price would change. Nothing is changed.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6062, 2, 'Toate procentele sunt 0 si nu este aleasa nicio rotunjire: niciun pret nu s-ar schimba. Nu s-a modificat nimic.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5812, 1, 'The field %1 needs a value; the record is not saved.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5812, 2, 'Campul %1 trebuie completat; inregistrarea nu este salvata.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5813, 1, 'A record with %1 exists already; the record is not saved.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5813, 2, 'Exista deja o inregistrare cu %1; inregistrarea nu este salvata.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5814, 1, '''%1'' is not a valid value for the field %2: it takes %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5814, 2, '''%1'' nu este o valoare valida pentru campul %2: accepta %3.');
-- What a number box takes, for its refusal (after 5814's "it takes"): any
-- number, an amount, a number between two (%1, %2), a whole number, one
-- between two, one of at least %1; a number past what a box shows (%1 one of
-- those).
INSERT INTO Messages (ID, LangID, Msg) VALUES (5960, 1, 'a number');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5960, 2, 'un numar');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5961, 1, 'a number of 0 or more');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5961, 2, 'un numar de cel putin 0');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5962, 1, 'a number from %1 to %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5962, 2, 'un numar de la %1 la %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5963, 1, 'a whole number');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5963, 2, 'un numar intreg');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5964, 1, 'a whole number from %1 to %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5964, 2, 'un numar intreg de la %1 la %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5965, 1, 'a whole number of %1 or more');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5965, 2, 'un numar intreg de cel putin %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5966, 1, '%1, of at most 15 digits before the point');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5966, 2, '%1, cu cel mult 15 cifre inainte de punctul zecimal');
-- The project header refuses a text where a number belongs.
INSERT INTO Messages (ID, LangID, Msg) VALUES (5472, 1, '"%1" is not a number (%2).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5472, 2, '"%1" nu este un numar (%2).');
-- The letterhead's logo that cannot be read (the file's path follows).
INSERT INTO Messages (ID, LangID, Msg) VALUES (5473, 1, 'The picture could not be read: ');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5473, 2, 'Imaginea nu a putut fi citita: ');
-- A file chosen in the options that cannot serve as the PROJECTS or SETTINGS
-- database (%2 names which; 5482 adds the database engine's own cause).
INSERT INTO Messages (ID, LangID, Msg) VALUES (5481, 1, 'The file %1 cannot be used as the %2 database: it is not a database file.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5481, 2, 'Fisierul %1 nu poate fi folosit ca baza de date %2: nu este un fisier de baza de date.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5482, 1, 'The file %1 cannot be used as the %2 database: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5482, 2, 'Fisierul %1 nu poate fi folosit ca baza de date %2: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5483, 1, 'The file %1 cannot be used as the %2 database: it lacks these tables: %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (5483, 2, 'Fisierul %1 nu poate fi folosit ca baza de date %2: ii lipsesc aceste tabele: %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6141, 1, 'The position file "%1" could not be written: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6141, 2, 'Fisierul pozitiei "%1" nu a putut fi scris: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6142, 1, 'a folder of that name is in its place');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6142, 2, 'in locul lui se afla un dosar cu acelasi nume');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6143, 1, 'its folder could not be made');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6143, 2, 'dosarul lui nu a putut fi creat');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6144, 1, 'its folder may not be written to');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6144, 2, 'in dosarul lui nu se poate scrie');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6145, 1, 'the file may not be changed');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6145, 2, 'fisierul nu poate fi modificat');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6146, 1, 'the system refused to write it (the disk may be full)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6146, 2, 'sistemul a refuzat scrierea (discul poate fi plin)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6147, 1, 'The position file "%1" could not be put back as it was: %2. It holds the version that was not saved.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6147, 2, 'Fisierul pozitiei "%1" nu a putut fi readus cum era: %2. El contine versiunea care nu a fost salvata.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6148, 1, 'The position "%1" was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6148, 2, 'Pozitia "%1" nu a fost salvata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6149, 1, 'the old position file "%1" could not be removed: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6149, 2, 'vechiul fisier al pozitiei "%1" nu a putut fi sters: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6150, 1, 'the position file "%1" could not be read');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6150, 2, 'fisierul pozitiei "%1" nu a putut fi citit');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6151, 1, 'its nested position "%1" could not be read: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6151, 2, 'pozitia inclusa "%1" nu a putut fi citita: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6152, 1, 'its nested position "%1" could not be copied: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6152, 2, 'pozitia inclusa "%1" nu a putut fi copiata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6153, 1, 'its nested positions could not be listed: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6153, 2, 'pozitiile incluse nu au putut fi listate: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6154, 1, 'no reason was given');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6154, 2, 'nu s-a dat niciun motiv');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6366, 1, 'The consumption of the project "%1" was not booked in the stock: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6366, 2, 'Consumul proiectului "%1" nu a fost inregistrat in stoc: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6313, 1, 'Draw or load a structure before saving it.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6313, 2, 'Desenati sau incarcati o structura inainte de a o salva.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6314, 1, 'The tables of the PROJECTS database cannot be read: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6314, 2, 'Tabelele bazei de date PROJECTS nu pot fi citite: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6315, 1, 'the table %1 shows no columns');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6315, 2, 'tabelul %1 nu arata nicio coloana');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6316, 1, 'the table %1 is missing');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6316, 2, 'tabelul %1 lipseste');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6317, 1, 'Field level %1 is not 0, 1 or 2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6317, 2, 'Nivelul de campuri %1 nu este 0, 1 sau 2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6318, 1, 'No opening type.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6318, 2, 'Niciun tip de deschidere.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6319, 1, 'The numbers of rows and columns must be whole numbers.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6319, 2, 'Numerele de randuri si de coloane trebuie sa fie numere intregi.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6320, 1, 'A structure needs at least one row and one column and two grid lines in one direction.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6320, 2, 'O structura are nevoie de cel putin un rand si o coloana si de doua linii de grila pe o directie.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6321, 1, 'A structure has at most %1 grid lines in each direction.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6321, 2, 'O structura are cel mult %1 linii de grila pe fiecare directie.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6322, 1, '%1 x %2 grid lines make %3 segments; a structure holds at most %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6322, 2, '%1 x %2 linii de grila fac %3 segmente; o structura are cel mult %4.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6323, 1, 'Structure %1 cannot be loaded: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6323, 2, 'Structura %1 nu poate fi incarcata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6324, 1, 'its counts (%1 segments, %2 corners) do not make a lattice of %3 x %4 grid lines.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6324, 2, 'numerele ei (%1 segmente, %2 colturi) nu formeaza o retea de %3 x %4 linii de grila.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6325, 1, 'its stored segments or corners do not match its counts.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6325, 2, 'segmentele sau colturile ei salvate nu corespund numerelor ei.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6326, 1, 'The project %1 is no longer in the database.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6326, 2, 'Proiectul %1 nu mai exista in baza de date.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6327, 1, 'The project %1 is no longer in the database; its header was not saved.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6327, 2, 'Proiectul %1 nu mai exista in baza de date; antetul lui nu a fost salvat.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6328, 1, 'More than %1 different sets are in use: the set %2 and any further set cannot be expanded.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6328, 2, 'Sunt folosite mai mult de %1 seturi diferite: setul %2 si orice alt set nu pot fi dezvoltate.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6331, 1, '"%1" does not exist.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6331, 2, '"%1" nu exista.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6332, 1, '"%1" cannot be opened.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6332, 2, '"%1" nu poate fi deschis.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6333, 1, '"%1" is not an Excel workbook.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6333, 2, '"%1" nu este un registru Excel.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6334, 1, '"%1" unpacks to more than %2 MB; it is not read.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6334, 2, '"%1" se dezarhiveaza la mai mult de %2 MB; nu este citit.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6335, 1, '"%1" holds no worksheet.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6335, 2, '"%1" nu contine nicio foaie de lucru.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6336, 1, 'The worksheet of "%1" cannot be read: row %2 lies outside a worksheet.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6336, 2, 'Foaia de lucru din "%1" nu poate fi citita: randul %2 se afla in afara unei foi de lucru.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6337, 1, 'The worksheet of "%1" cannot be read: cell %2 lies outside a worksheet.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6337, 2, 'Foaia de lucru din "%1" nu poate fi citita: celula %2 se afla in afara unei foi de lucru.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6338, 1, 'The worksheet of "%1" holds more than %2 cells; it is not read.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6338, 2, 'Foaia de lucru din "%1" are mai mult de %2 celule; nu este citita.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6339, 1, 'The worksheet of "%1" cannot be read: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6339, 2, 'Foaia de lucru din "%1" nu poate fi citita: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6340, 1, '"%1" is not an Excel 97-2003 workbook.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6340, 2, '"%1" nu este un registru Excel 97-2003.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6341, 1, '"%1" is a damaged Excel 97-2003 workbook; it cannot be read.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6341, 2, '"%1" este un registru Excel 97-2003 deteriorat; nu poate fi citit.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6342, 1, '"%1" cannot be read: no process could be started to read it.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6342, 2, '"%1" nu poate fi citit: nu a putut fi pornit niciun proces care sa il citeasca.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6343, 1, '"%1" holds more than %2 MB of cells; it is not read.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6343, 2, '"%1" are mai mult de %2 MB de celule; nu este citit.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6344, 1, 'The worksheet of "%1" cannot be read.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6344, 2, 'Foaia de lucru din "%1" nu poate fi citita.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6345, 1, 'The record is saved, but the program holds at most %1 records of the table %2 in memory: it is not seen before those of other records are deleted and the program is started again.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6345, 2, 'Inregistrarea este salvata, dar programul tine in memorie cel mult %1 inregistrari ale tabelului %2: ea nu este vazuta pana cand nu sunt sterse altele si programul nu este pornit din nou.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6346, 1, 'The table %1 holds more than %2 rows: only the first %2 were loaded.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6346, 2, 'Tabelul %1 are mai mult de %2 randuri: au fost incarcate doar primele %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6200, 1, 'The table %1 could not be written: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6200, 2, 'Tabelul %1 nu a putut fi scris: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6201, 1, 'The rows of the position "%1" could not be stored: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6201, 2, 'Randurile pozitiei "%1" nu au putut fi salvate: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6202, 1, 'The position "%1" was not deleted: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6202, 2, 'Pozitia "%1" nu a fost stearsa: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6203, 1, 'The project "%1" was not deleted: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6203, 2, 'Proiectul "%1" nu a fost sters: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6204, 1, 'The position number %1 is not in the database and has no position file "%2".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6204, 2, 'Pozitia cu numarul %1 nu exista in baza de date si nu are fisierul "%2".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6205, 1, 'The grid of the position "%1" (number %2) is missing in the database.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6205, 2, 'Grila pozitiei "%1" (numarul %2) lipseste din baza de date.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6206, 1, 'The curtain-wall data of the position "%1" (number %2) are missing in the database.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6206, 2, 'Datele de fatada ale pozitiei "%1" (numarul %2) lipsesc din baza de date.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6207, 1, 'The position "%1" (number %2) is stored with %3: it was not loaded.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6207, 2, 'Pozitia "%1" (numarul %2) este salvata cu %3: nu a fost incarcata.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6208, 1, 'The layer %1 of the position "%2" (number %3) is stored with %4: it was not loaded.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6208, 2, 'Stratul %1 al pozitiei "%2" (numarul %3) este salvat cu %4: nu a fost incarcat.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6209, 1, 'The table %1 holds the row number %2 for the position %3; only 0 to %4 can be kept. The position was not loaded.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6209, 2, 'Tabelul %1 contine randul cu numarul %2 pentru pozitia %3; se pot pastra doar 0 pana la %4. Pozitia nu a fost incarcata.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6210, 1, '%1 segments cannot be stored (at most %2).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6210, 2, '%1 segmente nu pot fi salvate (cel mult %2).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6211, 1, '%1 corners cannot be stored (at most %2).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6211, 2, '%1 colturi nu pot fi salvate (cel mult %2).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6212, 1, 'A profile list of %1 entries cannot be stored (at most %2).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6212, 2, 'O lista de profile cu %1 intrari nu poate fi salvata (cel mult %2).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6213, 1, '%1 fields on level %2 cannot be stored (at most %3).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6213, 2, '%1 campuri pe nivelul %2 nu pot fi salvate (cel mult %3).');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6214, 1, '%1 segments (at most %2)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6214, 2, '%1 segmente (cel mult %2)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6215, 1, '%1 corners (at most %2)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6215, 2, '%1 colturi (cel mult %2)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6216, 1, '%1 x %2 grid lines (at most %3 each way)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6216, 2, '%1 x %2 linii de grila (cel mult %3 pe fiecare directie)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6217, 1, '%1 fields on level %2 (at most %3)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6217, 2, '%1 campuri pe nivelul %2 (cel mult %3)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6218, 1, 'the field count %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6218, 2, 'numarul de campuri %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6219, 1, 'The position "%1" cannot be saved: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6219, 2, 'Pozitia "%1" nu poate fi salvata: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6220, 1, 'The database gave the position "%1" no usable number.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6220, 2, 'Baza de date nu a dat pozitiei "%1" un numar utilizabil.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6221, 1, 'The project folder "%1" cannot be used: the position file was not written.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6221, 2, 'Dosarul proiectului "%1" nu poate fi folosit: fisierul pozitiei nu a fost scris.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6222, 1, 'The position "%1" is too large for its file: %2. The position file was not written.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6222, 2, 'Pozitia "%1" este prea mare pentru fisierul ei: %2. Fisierul pozitiei nu a fost scris.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6223, 1, 'A project named "%1" exists already.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6223, 2, 'Un proiect cu numele "%1" exista deja.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6224, 1, 'the row %2 of the table %1 was not stored: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6224, 2, 'randul %2 al tabelului %1 nu a fost salvat: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6225, 1, 'the database has no column %1 for its value "%2"');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6225, 2, 'baza de date nu are coloana %1 pentru valoarea "%2"');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6226, 1, 'the value "%2" of the column %1 is not a number');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6226, 2, 'valoarea "%2" a coloanei %1 nu este un numar');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6227, 1, 'The table %1 is missing in "%2".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6227, 2, 'Tabelul %1 lipseste din "%2".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6228, 1, 'The line "%1" was not added to the list %2: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6228, 2, 'Linia "%1" nu a fost adaugata in lista %2: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6229, 1, 'A line was not removed from the list %1: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6229, 2, 'O linie nu a fost scoasa din lista %1: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6230, 1, 'The header defaults could not be saved: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6230, 2, 'Valorile implicite ale antetului nu au putut fi salvate: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6231, 1, 'The material list is full: a position cannot have more than %1 material lines. The list is incomplete.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6231, 2, 'Lista de materiale este plina: o pozitie nu poate avea mai mult de %1 linii de materiale. Lista este incompleta.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6232, 1, 'The grid of the position "%1" has %2 x %3 lines; openings are found only in grids of at most %4 lines each way.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6232, 2, 'Grila pozitiei "%1" are %2 x %3 linii; deschiderile se gasesc doar in grile de cel mult %4 linii pe fiecare directie.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6233, 1, 'There is no project number %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6233, 2, 'Nu exista proiectul cu numarul %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6234, 1, 'Stopped.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6234, 2, 'Oprit.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6235, 1, '%1: the number %2 is used twice.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6235, 2, '%1: numarul %2 este folosit de doua ori.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6236, 1, '%1: there is no column %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6236, 2, '%1: nu exista coloana %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6237, 1, 'The project number %1 cannot be deleted.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6237, 2, 'Proiectul cu numarul %1 nu poate fi sters.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6238, 1, 'The list "%1" could not be read: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6238, 2, 'Lista "%1" nu a putut fi citita: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6239, 1, '"%1" is not a table of grid, profile or field rows.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6239, 2, '"%1" nu este un tabel de randuri de grila, profile sau campuri.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6240, 1, 'The table %1 cannot be used with the layer %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6240, 2, 'Tabelul %1 nu poate fi folosit cu stratul %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6310, 1, 'the picture could not be encoded');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6310, 2, 'imaginea nu a putut fi codificata');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6311, 1, 'The project header was saved, but the preferences file "%1" could not be written: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6311, 2, 'Antetul proiectului a fost salvat, dar fisierul de preferinte "%1" nu a putut fi scris: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6312, 1, 'the files written before it could not all be put back as they were');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6312, 2, 'fisierele scrise inaintea lui nu au putut fi toate readuse cum erau');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6160, 1, 'the position "%1" it replaces could not be deleted: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6160, 2, 'pozitia "%1" pe care o inlocuieste nu a putut fi stearsa: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6161, 1, 'the position "%1" could not be read: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6161, 2, 'pozitia "%1" nu a putut fi citita: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6162, 1, 'The project "%1" could not be copied; nothing of it was kept: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6162, 2, 'Proiectul "%1" nu a putut fi copiat; nu s-a pastrat nimic din el: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6163, 1, 'the position "%1" could not be copied: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6163, 2, 'pozitia "%1" nu a putut fi copiata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6164, 1, 'the position "%1" in "%2" could not be copied: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6164, 2, 'pozitia "%1" din "%2" nu a putut fi copiata: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6170, 1, 'The message of the item group "%1" was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6170, 2, 'Mesajul grupei de articole "%1" nu a fost salvat: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6171, 1, 'The message of the item group "%1" was not deleted: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6171, 2, 'Mesajul grupei de articole "%1" nu a fost sters: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6172, 1, 'The language "%1" was not added: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6172, 2, 'Limba "%1" nu a fost adaugata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6173, 1, 'The language "%1" was not deleted: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6173, 2, 'Limba "%1" nu a fost stearsa: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6174, 1, 'The text %1 / %2 / %3 of the language "%4" was not saved: %5');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6174, 2, 'Textul %1 / %2 / %3 al limbii "%4" nu a fost salvat: %5');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6175, 1, 'The message %1 of the language "%2" was not saved: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6175, 2, 'Mesajul %1 al limbii "%2" nu a fost salvat: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6176, 1, 'The texts of the language "%1" were not imported; it keeps its texts: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6176, 2, 'Textele limbii "%1" nu au fost importate; limba isi pastreaza textele: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6177, 1, 'Row %1 of the sheet (%2) was not imported; the language keeps its texts: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6177, 2, 'Randul %1 din foaie (%2) nu a fost importat; limba isi pastreaza textele: %3');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6178, 1, 'A language named "%1" exists already.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6178, 2, 'Exista deja o limba cu numele "%1".');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6179, 1, 'Row %1 of the sheet cannot be imported (%2); the language keeps its texts.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6179, 2, 'Randul %1 din foaie nu poate fi importat (%2); limba isi pastreaza textele.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6180, 1, 'Row %1 of the sheet cannot be imported (%2); nothing was imported.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6180, 2, 'Randul %1 din foaie nu poate fi importat (%2); nu s-a importat nimic.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6181, 1, 'The record is no longer in the table %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6181, 2, 'Inregistrarea nu mai este in tabelul %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6182, 1, 'The saved record cannot be read back from the table %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6182, 2, 'Inregistrarea salvata nu poate fi recitita din tabelul %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6183, 1, 'The structure %1 was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6183, 2, 'Structura %1 nu a fost salvata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6184, 1, 'The dialog "%1" was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6184, 2, 'Dialogul "%1" nu a fost salvat: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6185, 1, 'The language %1 to copy from does not exist.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6185, 2, 'Limba %1 din care se copiaza nu exista.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6186, 1, 'Language 1 holds the texts every other language falls back to; it cannot be deleted.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6186, 2, 'Limba 1 tine textele la care revin toate celelalte limbi; ea nu poate fi stearsa.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6187, 1, 'The language in use cannot be deleted.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6187, 2, 'Limba folosita nu poate fi stearsa.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6188, 1, 'The sheet holds no rows to import; the language keeps its texts.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6188, 2, 'Foaia nu are randuri de importat; limba isi pastreaza textele.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6189, 1, 'The added materials of the position "%1" were not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6189, 2, 'Materialele adaugate ale pozitiei "%1" nu au fost salvate: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6190, 1, 'The message table holds its maximum of %1 messages: the group''s heading is shown after the program is started again.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6190, 2, 'Tabelul de mesaje are deja numarul maxim de %1 mesaje: titlul grupei va fi afisat dupa repornirea programului.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6191, 1, 'The maker''s code %1 names several items: each row of it updated one of them, in the order the export lists them.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6191, 2, 'Codul de fabricant %1 denumeste mai multe articole: fiecare rand cu acest cod a actualizat unul dintre ele, in ordinea din export.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6350, 1, 'The colour "%1" was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6350, 2, 'Culoarea "%1" nu a fost salvata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6351, 1, 'The item "%1" was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6351, 2, 'Articolul "%1" nu a fost salvat: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6352, 1, 'The record "%1" was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6352, 2, 'Inregistrarea "%1" nu a fost salvata: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6353, 1, 'The record "%1" was not deleted: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6353, 2, 'Inregistrarea "%1" nu a fost stearsa: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6354, 1, 'The line was not added to the stock: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6354, 2, 'Linia nu a fost adaugata in stoc: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6355, 1, 'The line was not taken out of the stock: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6355, 2, 'Linia nu a fost scoasa din stoc: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6356, 1, 'The project "%1" was not taken in: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6356, 2, 'Proiectul "%1" nu a fost preluat: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6357, 1, 'Nothing of the file "%1" was imported: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6357, 2, 'Nimic din fisierul "%1" nu a fost importat: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6358, 1, 'The table %1 could not be read: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6358, 2, 'Tabelul %1 nu a putut fi citit: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6359, 1, 'The table %1 is missing in the database.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6359, 2, 'Tabelul %1 lipseste din baza de date.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6360, 1, 'The list of projects could not be read: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6360, 2, 'Lista proiectelor nu a putut fi citita: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6361, 1, 'The project header could not be saved: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6361, 2, 'Antetul proiectului nu a putut fi salvat: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6362, 1, 'The rows of the table %1 were not taken in: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6362, 2, 'Randurile tabelului %1 nu au fost preluate: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6363, 1, 'The stock document "%1" was not saved: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6363, 2, 'Documentul de stoc "%1" nu a fost salvat: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6364, 1, 'The stock document "%1" was not deleted: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6364, 2, 'Documentul de stoc "%1" nu a fost sters: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6365, 1, 'The prices were not changed: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6365, 2, 'Preturile nu au fost modificate: %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6250, 1, 'The file "%1" could not be written: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6250, 2, 'Fisierul "%1" nu a putut fi scris: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6251, 1, 'The printer could not start the print job.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6251, 2, 'Imprimanta nu a putut incepe tiparirea.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6301, 1, 'the disk is full');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6301, 2, 'discul este plin');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6302, 1, 'The project "%1" was deleted, but its folder "%2" stayed: %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6302, 2, 'Proiectul "%1" a fost sters, dar dosarul lui "%2" a ramas: %3.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6303, 1, 'it holds the folder "%1"');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6303, 2, 'contine dosarul "%1"');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6304, 1, 'its file "%1" could not be removed: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6304, 2, 'fisierul lui "%1" nu a putut fi sters: %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6305, 1, 'the system refused to remove it');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6305, 2, 'sistemul a refuzat stergerea');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6306, 1, 'it is a link to another folder');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6306, 2, 'este o legatura catre alt dosar');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6307, 1, 'The folder "%1" of an earlier project is still there with its files: remove it or choose another name.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6307, 2, 'Dosarul "%1" al unui proiect anterior exista inca, cu fisierele lui: stergeti-l sau alegeti alt nume.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6308, 1, 'The file "%1" could not be removed: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6308, 2, 'Fisierul "%1" nu a putut fi sters: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6329, 1, 'The folder "%1" could not be removed: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6329, 2, 'Dosarul "%1" nu a putut fi sters: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6510, 1, 'the position file "%1" could not be read: %2 (move it out of its folder, then try again)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6510, 2, 'fisierul pozitiei "%1" nu a putut fi citit: %2 (mutati-l din dosarul lui, apoi incercati din nou)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6511, 1, 'its file "%1" could not be read: %2 (move it out of its folder, then try again)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6511, 2, 'fisierul lui "%1" nu a putut fi citit: %2 (mutati-l din dosarul lui, apoi incercati din nou)');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6512, 1, 'it is not a plain file');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6512, 2, 'nu este un fisier obisnuit');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6513, 1, 'the file may not be read');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6513, 2, 'fisierul nu poate fi citit');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6514, 1, 'the system refused to read it');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6514, 2, 'sistemul a refuzat citirea');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6530, 1, 'The offer was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6530, 2, 'Oferta nu a fost terminata: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6531, 1, 'The report was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6531, 2, 'Raportul nu a fost terminat: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6532, 1, 'The cost sheet was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6532, 2, 'Fisa de cost nu a fost terminata: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6533, 1, 'The detail sheet was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6533, 2, 'Fisa de detaliu nu a fost terminata: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6534, 1, 'The list of parts was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6534, 2, 'Lista de repere nu a fost terminata: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6535, 1, 'The shopping list was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6535, 2, 'Lista de cumparaturi nu a fost terminata: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6536, 1, 'The cutting plan was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6536, 2, 'Planul de debitare nu a fost terminat: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6537, 1, 'The list of materials was not finished: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6537, 2, 'Lista de materiale nu a fost terminata: %1.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6420, 1, 'another program is using the database');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6420, 2, 'un alt program foloseste baza de date');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6421, 1, 'the database file cannot be written');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6421, 2, 'fisierul bazei de date nu poate fi scris');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6422, 1, 'the database file cannot be read');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6422, 2, 'fisierul bazei de date nu poate fi citit');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6423, 1, 'the database file is damaged');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6423, 2, 'fisierul bazei de date este deteriorat');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6424, 1, 'the database file cannot be opened');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6424, 2, 'fisierul bazei de date nu poate fi deschis');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6440, 1, 'the database has no table %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6440, 2, 'baza de date nu are tabelul %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6441, 1, 'the database has no column %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6441, 2, 'baza de date nu are coloana %1');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6442, 1, 'the table %1 has no column %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6442, 2, 'tabelul %1 nu are coloana %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6425, 1, 'The %1 database "%2" is in use by another program. Kesto waited for it a few seconds: wait for it again, or choose another file?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6425, 2, 'Baza de date %1 "%2" este folosita de un alt program. Kesto a asteptat-o cateva secunde: o asteptati din nou sau alegeti alt fisier?');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6426, 1, 'Wait again');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6426, 2, 'Asteptati din nou');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6427, 1, 'Choose another file');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6427, 2, 'Alegeti alt fisier');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6428, 1, 'The database "%1" is in use by another program: waiting for it...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6428, 2, 'Baza de date "%1" este folosita de un alt program: se asteapta eliberarea ei...');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6490, 1, 'The language was not changed to "%1": %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6490, 2, 'Limba nu a fost schimbata in "%1": %2');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6470, 1, 'The settings file "%1" could not be read: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6470, 2, 'Fisierul de setari "%1" nu a putut fi citit: %2.');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6473, 1, 'its contents are damaged');
INSERT INTO Messages (ID, LangID, Msg) VALUES (6473, 2, 'continutul lui este deteriorat');
