#pragma once
// The numbered message table: every text the program shows from
// code is fetched by number in the current language. The rows of table
// `Messages` (ID, LangID, MSG) of the current language are read once into a
// table sorted by ID; GetMessage is a binary search in memory.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

struct tagMESSAGE {
    int32_t ID = 0;
    QString MSG;
};

inline constexpr int kMessageCapacity = 3000;

// Records 0 .. MessageTableLast() in ascending order of ID.
extern std::vector<tagMESSAGE> MessageTable;
inline int MessageTableLast() { return int(MessageTable.size()) - 1; }

// Fills the table with the messages of App().LangId from App().ADOConnection2,
// replacing what it held. A language without any message takes the whole
// table of language 1. More than 3000 messages: the first 3000 are kept and
// `messages` is told. False (the table keeps what it held, `messages` told
// that the table could not be read, and why) when the read fails, also
// part-way.
bool LoadMessages(MessageSink& messages);
bool LoadMessages(Database& settings, int32_t langId, MessageSink& messages);
// The two halves of LoadMessages, for a change that lands only once all it
// needs was read: the rows of a language, read whole (nothing, with
// `messages` told, when they could not be), then put in use.
std::optional<std::vector<tagMESSAGE>> ReadMessageTable(Database& settings, int32_t langId, MessageSink& messages);
void UseMessageTable(std::vector<tagMESSAGE> rows);

// The text of message `id` in the loaded language, or
// "Unknown message (id=N) !" when the table has no such number.
QString GetMessage(int id);
// The text of message `id` in the loaded language, or `otherwise` when the
// table has no such number (not loaded yet, or a database without it).
QString GetMessageOr(int id, const QString& otherwise);
// A message's English text, kept with the code that shows it.
struct EnglishMessage {
    int id;
    const char* text;
};
// GetMessageOr with the English text of `id` in `english`; GetMessage where
// `english` has no text of `id`.
QString GetMessageOr(int id, std::initializer_list<EnglishMessage> english);

// The ID of a Messages row whose text is exactly `text`, in any language (the
// first the database returns), or -1. The text is a bound parameter.
int32_t FindMessageId(const QString& text);
int32_t FindMessageId(Database& settings, const QString& text);

// The names of the file types the file dialogs offer, and the titles of the
// dialogs that choose a database or an update file ("Kesto projects",
// "Comma Separated File", ...: GetMessageOr with the English text, so a
// dialog opened before the messages are loaded names them too).
inline constexpr int kMsgKestoProjects = 5531;
inline constexpr int kMsgCsvFiles = 5532;
inline constexpr int kMsgRtfFiles = 5533;
inline constexpr int kMsgExcelFiles = 5534;
inline constexpr int kMsgDatabaseFiles = 5535;
inline constexpr int kMsgUpdateFiles = 5536;
inline constexpr int kMsgChooseProjectsDb = 5537;
inline constexpr int kMsgChooseSettingsDb = 5538;
inline constexpr int kMsgChooseUpdateFile = 5539;
// A yes-or-no field as a list shows it ("Yes", "No").
inline constexpr int kMsgTrue = 5562;
inline constexpr int kMsgFalse = 5563;
// The dealer price addition that cannot be stored: below -100 % (%1 the
// least), or too large for the file (%1 the typed percentage).
inline constexpr int kMsgDealerBelowLeast = 5590;
inline constexpr int kMsgDealerTooLarge = 5591;
// Texts of the program's own, once written in English alone: the list of
// projects' print without a marked project, the navigators' delete question,
// an operation without a name, the header's discount prompt.
inline constexpr int kMsgMarkProjectsToPrint = 5592;
inline constexpr int kMsgDeleteRecord = 5593;
inline constexpr int kMsgOperationNeedsName = 5594;
inline constexpr int kMsgNewDiscountValue = 5595;
// "Save the changes of the current record?": asked by every way out of a
// form with entered, unsaved input.
inline constexpr int kMsgSaveRecordOnExit = 5404;
// The stock forms' questions and refusals. A line typed and not moved, named
// by its item and what was typed (%1): added to the shown document
// (kMsgAddLineToDocument; with the document's changes saved too,
// kMsgSaveDocumentAndAddLine), or in Stocks added, taken out or dropped
// (kMsgStockLineNotMoved, the choice kMsgDropLine). The parts of the line's
// name: its pieces, length and colour (%1 each as typed). The movements of
// Stocks not written in a document yet at the program's end, and what stops
// taking them back (%1 the reason). A document header without what it needs
// (%1 the boxes).
inline constexpr int kMsgAddLineToDocument = 5840;
inline constexpr int kMsgSaveDocumentAndAddLine = 5841;
inline constexpr int kMsgStockLineNotMoved = 5842;
inline constexpr int kMsgDropLine = 5843;
inline constexpr int kMsgLinePieces = 5844;
inline constexpr int kMsgLineLength = 5845;
inline constexpr int kMsgLineColour = 5846;
inline constexpr int kMsgStockMovesNotWritten = 5847;
inline constexpr int kMsgStockMovesNotTakenBack = 5848;
// The question of kMsgStockMovesNotWritten (which has additions alone) for
// movements that took out alone, and for additions and take-outs.
inline constexpr int kMsgStockMovesNotWrittenTakenOut = 5950;
inline constexpr int kMsgStockMovesNotWrittenBoth = 5951;
inline constexpr int kMsgDocumentNeeds = 5849;
// A count of pieces in a line's name: one piece (kMsgLinePiece), and the
// plural of the counts that take "de" in Romanian (20 to 99 after the
// hundreds: "20 de bucati"; kMsgLinePiecesMany); the other counts take
// kMsgLinePieces. %1 the count.
inline constexpr int kMsgLinePiece = 5940;
inline constexpr int kMsgLinePiecesMany = 5941;
// A document header with the name and number of another document of the same
// company, asked before it is stored (Yes stores it too): %1 the name, %2 the
// number, %3 the company, %4 the date of the other document; without a
// company, %3 the date.
inline constexpr int kMsgCompanyHasDocument = 5942;
inline constexpr int kMsgDocumentNamedExists = 5943;
// "Save the changes of the position before closing it?": the designer's
// Close with a top-level position changed (Yes, No and Cancel).
inline constexpr int kMsgSaveBeforeClosingPosition = 5610;
// What a set's expansion leaves out: a sub-set that leads back to a set being
// expanded (%1 the set), sub-sets nested deeper than the limit (%1 the set,
// %2 the limit), a line whose quantity does not fit (%1 the line, %2 the set,
// %3 its count, %4 the multiplier).
inline constexpr int kMsgSetContainsItself = 5670;
inline constexpr int kMsgSetNestsTooDeep = 5671;
inline constexpr int kMsgSetQuantityTooLarge = 5672;
// A price change's item groups that are not a list of codes (%1 the text).
inline constexpr int kMsgNotItemGroupList = 5673;
// A price change's percentage refused (%1 the box, %2 what was typed, %3 the
// largest percentage); a multiple to round to above the largest (%1 what was
// typed, %2 the largest).
inline constexpr int kMsgPricePercentageRefused = 5810;
inline constexpr int kMsgRoundingMultipleTooLarge = 5811;
// Modify Price with every percentage 0 and no rounding: nothing to change.
inline constexpr int kMsgPriceChangeChangesNothing = 6062;
// A row of a table without a key of its own: a part of its key left empty
// (%1 the box), or a row with the same key that exists already (%1 the
// boxes and their values).
inline constexpr int kMsgRowKeyNeedsValue = 5812;
inline constexpr int kMsgRowExists = 5813;
// A value of a box with a fixed set of meanings that is none of them (%1 the
// value, %2 the box, %3 what it takes).
inline constexpr int kMsgValueNotAmongMeanings = 5814;
// What a number box takes, said after "it takes" of kMsgValueNotAmongMeanings:
// any number, one of 0 or more, one from %1 to %2; a whole number, one from
// %1 to %2, one of %1 or more; and what a number past the boxes' size is
// told (%1 one of those).
inline constexpr int kMsgTakesNumber = 5960;
inline constexpr int kMsgTakesNumberNotBelowZero = 5961;
inline constexpr int kMsgTakesNumberFromTo = 5962;
inline constexpr int kMsgTakesWholeNumber = 5963;
inline constexpr int kMsgTakesWholeNumberFromTo = 5964;
inline constexpr int kMsgTakesWholeNumberFrom = 5965;
inline constexpr int kMsgTakesAtMost15Digits = 5966;
// A company typed without a name, or with the name of another company (%1).
inline constexpr int kMsgCompanyNeedsName = 5700;
inline constexpr int kMsgCompanyNameTaken = 5701;
// A row of the fields with something typed into it but no set (%1 the row).
inline constexpr int kMsgFieldRowWithoutSet = 5760;
// The reports' footer: the company line and the two contact lines below it.
inline constexpr int kMsgFooterCompany = 5800;
inline constexpr int kMsgFooterPhones = 5801;
inline constexpr int kMsgFooterAddresses = 5802;
// What a replay of a change log did (%1 statements ok, %2 failed, %3 ignored).
inline constexpr int kMsgUpdateFinished = 5803;
// A new project's name left empty (File > New, the import's new name).
inline constexpr int kMsgProjectNeedsName = 5930;
// The import's question for another name of a project whose name is refused.
inline constexpr int kMsgOtherProjectName = 5871;
// A position name that cannot name a position file (%1 the name).
inline constexpr int kMsgPositionNameRefused = 5872;
// A position file that could not be written (%1 the file, %2 why: a folder
// of that name in its place, its folder not made, its folder or the file
// not to be written, or anything else the system refused).
inline constexpr int kMsgPositionFileNotWritten = 6141;
inline constexpr int kMsgFolderInPlaceOfFile = 6142;
inline constexpr int kMsgFolderNotMade = 6143;
inline constexpr int kMsgFolderNotWritable = 6144;
inline constexpr int kMsgFileNotWritable = 6145;
inline constexpr int kMsgFileWriteRefused = 6146;
// A position file a failed save wrote that could not be put back as it was
// (%1 the file, %2 why, as above).
inline constexpr int kMsgPositionFileNotPutBack = 6147;
// The questions of the letterhead and of the report's header and trailer
// before what was typed in them is left.
inline constexpr int kMsgSaveLetterhead = 5873;
inline constexpr int kMsgSaveHeaderTrailer = 5874;
// What a replay of a change log did (%1, %2, %3 the counts below), and each
// count for one statement and for any other number (%1 the number).
inline constexpr int kMsgUpdateFinishedCounts = 5875;
inline constexpr int kMsgQueryOk = 5876;
inline constexpr int kMsgQueriesOk = 5877;
inline constexpr int kMsgQueryFailed = 5878;
inline constexpr int kMsgQueriesFailed = 5879;
inline constexpr int kMsgQueryIgnored = 5880;
inline constexpr int kMsgQueriesIgnored = 5881;
// A structure number typed for "Save Structure" that is not a whole number
// of 0 or more (%1 what was typed).
inline constexpr int kMsgNotAStructureNumber = 5900;
// The grid editor (opened from Program data) left with a grid drawn and not
// saved as a predefined structure.
inline constexpr int kMsgSaveDrawnStructure = 5901;
// "Edit Strings": OK with an empty box; OK with no row to write into (%1
// the language shown); a way out with a text typed and not written (%1 the
// current row: form / component / field, %2 its language), and the same
// with no row to write it into (%1 the language shown).
inline constexpr int kMsgNoTextToWrite = 5980;
inline constexpr int kMsgNoStringToWriteInto = 5981;
inline constexpr int kMsgWriteTypedStringInto = 5982;
inline constexpr int kMsgDropTypedString = 5983;
// A text or a message whose row is not there (deleted behind the form): %1
// .. %3 the text's form / component / field and %4 its language's name; %1
// the message's number and %2 its language's name.
inline constexpr int kMsgStringRowMissing = 6060;
inline constexpr int kMsgMessageRowMissing = 6061;
// The text viewer: its titles for the change log and for a help text, and
// its question when it is left with changes not saved (%1 the file's name).
inline constexpr int kMsgTextViewerUpdates = 5990;
inline constexpr int kMsgTextViewerHelp = 5991;
inline constexpr int kMsgSaveTextFileChanges = 5992;
// Operations' question about a name typed and not stored (%1 the operation's
// number, %2 its stored name, %3 the name typed).
inline constexpr int kMsgSaveOperationName = 6000;
// The fields refuse at Save a surface number the position does not have (%1
// the row, %2 the column, %3 the number, %4 how many surfaces it has; the
// second text for a position without surfaces) and a part width that is no
// width (%1 the row, %2 the column, %3 the entry).
inline constexpr int kMsgFieldNoSuchSurface = 5920;
inline constexpr int kMsgFieldNoSurfaces = 5921;
inline constexpr int kMsgFieldPartWidthNotANumber = 5922;
// A profile cell whose picker would offer nothing: the catalog has no profile
// of its kind (%1 the column) in the series (%2), or in any series.
inline constexpr int kMsgNoProfileOfKindInSeries = 5924;
inline constexpr int kMsgNoProfileOfKind = 5925;
// The fields refuse at Save a surface list with a comma that no number comes
// before (%1 the row, %2 the column, %3 the list) and a meeting rail the
// catalog has no profile of (%1 the row, %2 the column, %3 the code).
inline constexpr int kMsgFieldEmptySurfaceItem = 6082;
inline constexpr int kMsgFieldUnknownProfile = 6083;
// A position without a series, where a tool needs one: chosen in the
// designer's General; and a project header without one, for its glass and
// glazing-bead pickers: chosen in the header's Series.
inline constexpr int kMsgPositionHasNoSeries = 6080;
inline constexpr int kMsgProjectHasNoSeries = 6081;

// A write the database refused, named by what was not stored (%1 the
// colour, item, record or stock document, the project or the table taken
// in, or the file imported; the last % the database's reason), a read it refused (%1 the
// table or nothing, the last % the reason), and a table not there (%1).
inline constexpr int kMsgColourNotSaved = 6350;
inline constexpr int kMsgItemNotSaved = 6351;
inline constexpr int kMsgRecordNotSaved = 6352;
inline constexpr int kMsgRecordNotDeleted = 6353;
inline constexpr int kMsgLineNotAddedToStock = 6354;
inline constexpr int kMsgLineNotTakenOutOfStock = 6355;
inline constexpr int kMsgProjectNotTakenIn = 6356;
inline constexpr int kMsgFileNotImported = 6357;
inline constexpr int kMsgTableNotRead = 6358;
inline constexpr int kMsgTableMissingInDatabase = 6359;
inline constexpr int kMsgProjectListNotRead = 6360;
inline constexpr int kMsgProjectHeaderNotSaved = 6361;
inline constexpr int kMsgCatalogRowsNotTakenIn = 6362;
inline constexpr int kMsgStockDocumentNotSaved = 6363;
inline constexpr int kMsgStockDocumentNotDeleted = 6364;
inline constexpr int kMsgPricesNotChanged = 6365;
// A file the program makes for the user that could not be written (%1 the
// file, %2 why: FileUnwritableCause), and a printer that refused the job.
inline constexpr int kMsgFileNotWritten = 6250;
inline constexpr int kMsgPrintJobNotStarted = 6251;
// A full disk as the reason a file was not written. A project deleted whose folder stayed (%1 the project, %2 the
// folder, %3 why), and why: a folder it holds (%1), a file of it that could
// not be removed (%1 the file, %2 why), the system's refusal, a link. File >
// New over such a folder (%1). A file that could not be removed (%1, %2 why).
inline constexpr int kMsgDiskFull = 6301;
inline constexpr int kMsgProjectFolderStayed = 6302;
inline constexpr int kMsgFolderHoldsFolder = 6303;
inline constexpr int kMsgFolderFileNotRemoved = 6304;
inline constexpr int kMsgRemovalRefused = 6305;
inline constexpr int kMsgFolderIsALink = 6306;
inline constexpr int kMsgEarlierProjectFolder = 6307;
inline constexpr int kMsgFileNotRemoved = 6308;
// A folder a store made that could not be taken away again (%1, %2 why).
inline constexpr int kMsgFolderNotRemoved = 6329;
// Why a file was not written: its picture could not be encoded; the files of
// its set written before it could not all be put back. A project header
// stored whose preferences file could not be written (%1 the file, %2 why).
inline constexpr int kMsgPictureNotEncoded = 6310;
inline constexpr int kMsgPreferencesFileNotWritten = 6311;
inline constexpr int kMsgSetNotPutBack = 6312;

// A write to the catalog the database refused, named by what was not stored
// (the last % the database's reason): an item group's message (%1 the
// group), a language added or deleted (%1 its name), a text (%1 .. %3 its
// form / component / field, %4 the language) or a message (%1 its number, %2
// the language) translated, a language's texts imported (%1 the language; a
// row: %1 its number, %2 its cells), a grid structure (%1 its number) and a
// dialog's design (%1 its code). A language of a name taken (%1); a row of a
// sheet that holds no text or no number (%1 the row, %2 its cells); a record
// gone from its table, or not read back once saved (%1 the table).
inline constexpr int kMsgGroupMessageNotSaved = 6170;
inline constexpr int kMsgGroupMessageNotDeleted = 6171;
inline constexpr int kMsgLanguageNotAdded = 6172;
inline constexpr int kMsgLanguageNotDeleted = 6173;
inline constexpr int kMsgStringTextNotSaved = 6174;
inline constexpr int kMsgMessageTextNotSaved = 6175;
inline constexpr int kMsgLanguageTextsNotImported = 6176;
inline constexpr int kMsgLanguageRowNotImported = 6177;
inline constexpr int kMsgLanguageNameTaken = 6178;
inline constexpr int kMsgLanguageRowRefused = 6179;
inline constexpr int kMsgCatalogRowRefused = 6180;
inline constexpr int kMsgRecordNoLongerInTable = 6181;
inline constexpr int kMsgRecordNotReadBack = 6182;
inline constexpr int kMsgStructureNotSaved = 6183;
inline constexpr int kMsgDialogDesignNotSaved = 6184;
// The translations' refusals: a language to copy from that is not there (%1
// its number), language 1 and the language in use kept, a sheet without rows.
inline constexpr int kMsgSourceLanguageMissing = 6185;
inline constexpr int kMsgFirstLanguageKept = 6186;
inline constexpr int kMsgLanguageInUseKept = 6187;
inline constexpr int kMsgSheetWithoutRows = 6188;
// What the store of positions, the copy of projects and the project import
// did not store, in the program's words, then the database's reason. A
// table not written (%1 the table, %2 why), the rows of a position not
// stored (%1 its name, %2 why), a position not deleted (%1 its name, %2 why:
// the database's reason, its file not read or not removed), a project not
// deleted (%1 its name, %2 why).
inline constexpr int kMsgTableNotWritten = 6200;
inline constexpr int kMsgPositionRowsNotStored = 6201;
inline constexpr int kMsgPositionNotDeleted = 6202;
inline constexpr int kMsgProjectNotDeleted = 6203;
// A position that could not be loaded: not stored and without a file (%1
// its number, %2 the file), its grid or its curtain-wall rows missing (%1
// its name, %2 its number), stored beyond what a position holds (%1 its
// name, %2 its number, %3 what), the same for a layer (%1 the layer, %2 the
// name, %3 the number, %4 what), a row number beyond the capacity (%1 the
// table, %2 the number, %3 the position's number, %4 the last one kept).
inline constexpr int kMsgPositionNotStoredNoFile = 6204;
inline constexpr int kMsgPositionGridMissing = 6205;
inline constexpr int kMsgPositionCurtainWallMissing = 6206;
inline constexpr int kMsgPositionStoredTooLarge = 6207;
inline constexpr int kMsgLayerStoredTooLarge = 6208;
inline constexpr int kMsgRowNumberTooLarge = 6209;
// Counts a position cannot hold: as a refusal to store (%1 the count, %2 the
// most, %3 the level where there is one) and as the cause of one (the same).
inline constexpr int kMsgSegmentsNotStored = 6210;
inline constexpr int kMsgCornersNotStored = 6211;
inline constexpr int kMsgProfileListNotStored = 6212;
inline constexpr int kMsgFieldsNotStored = 6213;
inline constexpr int kMsgSegmentsTooMany = 6214;
inline constexpr int kMsgCornersTooMany = 6215;
inline constexpr int kMsgGridLinesTooMany = 6216;
inline constexpr int kMsgFieldsTooMany = 6217;
inline constexpr int kMsgFieldCountUnreadable = 6218;
// A position that cannot be saved (%1 its name, %2 why), one the database
// gave no usable number (%1), a project folder that cannot be used (%1 the
// project), a position too large for its file (%1 its name, %2 what).
inline constexpr int kMsgPositionCannotBeSaved = 6219;
inline constexpr int kMsgPositionGivenNoNumber = 6220;
inline constexpr int kMsgProjectFolderUnusable = 6221;
inline constexpr int kMsgPositionTooLargeForFile = 6222;
// The project import: a name taken (%1). A row the copy of a project could
// not store (%1 the table, %2 the row, %3 why), and why: a column the
// database does not have (%1 the column, %2 the value), a value that is no
// number (%1 the column, %2 the value). A table missing in a file (%1 the
// table, %2 the file). A position of the project not copied (%1 its name,
// %2 why).
inline constexpr int kMsgProjectNameExists = 6223;
inline constexpr int kMsgRowNotStored = 6224;
inline constexpr int kMsgColumnNotInDatabase = 6225;
inline constexpr int kMsgValueNotANumber = 6226;
inline constexpr int kMsgTableMissingInFile = 6227;
inline constexpr int kMsgProjectPositionNotCopied = 6163;
// A project's catalog list: a line not added (%1 the line, %2 the list, %3
// why), a line not removed (%1 the list, %2 why). The header defaults not
// saved (%1 why).
inline constexpr int kMsgListLineNotAdded = 6228;
inline constexpr int kMsgListLineNotRemoved = 6229;
inline constexpr int kMsgHeaderDefaultsNotSaved = 6230;
// A position's material list full (%1 the most lines), a grid too large to
// find its openings in (%1 the position, %2 x %3 its lines, %4 the most).
inline constexpr int kMsgMaterialListFull = 6231;
inline constexpr int kMsgGridTooLargeForOpenings = 6232;
// A position's added materials the database refused (%1 the position, %2 the
// database's reason); a group's heading beyond the message table's maximum
// (%1 the maximum); makers' codes that name several items (%1 the codes).
inline constexpr int kMsgAddedMaterialsNotSaved = 6189;
inline constexpr int kMsgMessageTableFull = 6190;
inline constexpr int kMsgMakerCodeAmbiguous = 6191;
// The copy of a project: a project number not found (%1), a copy stopped, a
// number used twice in a table (%1 the table, %2 the number). A catalog row
// that names a column its table does not have (%1 the table, %2 the column).
// A project number that cannot be deleted (%1). A picker's list not read (%1
// its title, %2 why). A table the grid rows cannot go to (%1), one used with
// a layer it cannot have (%1 the table, %2 the layer).
inline constexpr int kMsgNoProjectNumber = 6233;
inline constexpr int kMsgCopyStopped = 6234;
inline constexpr int kMsgNumberUsedTwice = 6235;
inline constexpr int kMsgNoSuchColumn = 6236;
inline constexpr int kMsgProjectNumberNotDeletable = 6237;
inline constexpr int kMsgListNotRead = 6238;
inline constexpr int kMsgNotARowTable = 6239;
inline constexpr int kMsgTableNotForLayer = 6240;
// A spreadsheet that cannot be read (%1 the file): missing, not opened, not
// a workbook, one that unpacks past the limit (%2 the MB), no worksheet, a
// row or a cell outside a worksheet (%2 its number or reference), more cells
// than the most (%2), the reader's own reason (%2); an Excel 97-2003
// workbook: none, damaged, no process to read it, more cells than the MB
// limit (%2), its worksheet unreadable.
inline constexpr int kMsgSheetMissing = 6331;
inline constexpr int kMsgSheetNotOpened = 6332;
inline constexpr int kMsgNotAnXlsx = 6333;
inline constexpr int kMsgXlsxUnpacksTooLarge = 6334;
inline constexpr int kMsgNoWorksheet = 6335;
inline constexpr int kMsgRowOutsideWorksheet = 6336;
inline constexpr int kMsgCellOutsideWorksheet = 6337;
inline constexpr int kMsgWorksheetTooManyCells = 6338;
inline constexpr int kMsgWorksheetNotRead = 6339;
inline constexpr int kMsgNotAnXls = 6340;
inline constexpr int kMsgXlsDamaged = 6341;
inline constexpr int kMsgXlsNoReader = 6342;
inline constexpr int kMsgXlsTooLarge = 6343;
inline constexpr int kMsgXlsWorksheetNotRead = 6344;
// A record saved beyond the records a catalog's cache holds (%1 the most,
// %2 the table); a catalog table with more rows than its cache (%1 the
// table, %2 the most).
inline constexpr int kMsgRecordSavedCacheFull = 6345;
inline constexpr int kMsgTableRowsBeyondCache = 6346;

// A grid structure saved with no grid drawn. The tables of the PROJECTS
// database not read (%1 why), and why: a table that shows no columns (%1),
// a table missing (%1). A set asked for a field level that is not 0, 1 or 2
// (%1), or for no opening type.
inline constexpr int kMsgDrawStructureFirst = 6313;
inline constexpr int kMsgProjectTablesNotRead = 6314;
inline constexpr int kMsgTableShowsNoColumns = 6315;
inline constexpr int kMsgTableIsMissing = 6316;
inline constexpr int kMsgFieldLevelRefused = 6317;
inline constexpr int kMsgNoOpeningType = 6318;
// A grid drawn or loaded: rows and columns that are not whole numbers; a
// lattice too small, too wide (%1 the most lines each way) or of too many
// segments (%1 x %2 the lines, %3 the segments, %4 the most). A structure that
// cannot be loaded (%1 its number, %2 why), and why: counts that make no
// lattice (%1 segments, %2 corners, %3 x %4 the lines), stored rows that do
// not match the counts.
inline constexpr int kMsgRowsColumnsNotWhole = 6319;
inline constexpr int kMsgStructureTooSmall = 6320;
inline constexpr int kMsgStructureTooWide = 6321;
inline constexpr int kMsgStructureTooManySegments = 6322;
inline constexpr int kMsgStructureNotLoaded = 6323;
inline constexpr int kMsgStructureCountsNoLattice = 6324;
inline constexpr int kMsgStructureRowsDisagree = 6325;
// A project shown or saved that is no longer in the database (%1 its
// number). More sets in use than the expanded sets can hold (%1 the most,
// %2 the first set left out).
inline constexpr int kMsgProjectGone = 6326;
inline constexpr int kMsgProjectGoneHeaderNotSaved = 6327;
inline constexpr int kMsgTooManySetsInUse = 6328;
// A project's consumption that the stock did not take (%1 the project, %2 why).
inline constexpr int kMsgConsumptionNotBooked = 6366;
// A change of language that could not be made (%1 the language chosen, %2 why).
inline constexpr int kMsgLanguageNotChanged = 6490;

// A file that is there but whose bytes cannot be read (%1 the path, %2 why,
// FileUnreadableCause): as a position file, and as the file of a position
// being deleted.
inline constexpr int kMsgPositionFileNotReadWhy = 6510;
inline constexpr int kMsgItsFileNotRead = 6511;
// Why a file could not be read.
inline constexpr int kMsgNotAPlainFile = 6512;
inline constexpr int kMsgFileNotReadable = 6513;
inline constexpr int kMsgReadRefused = 6514;
// Why the database refused, in the program's words (the disk being full is
// kMsgDiskFull): another program holds it, the file cannot be written, read
// or opened, or it is damaged.
inline constexpr int kMsgDbInUse = 6420;
inline constexpr int kMsgDbNotWritable = 6421;
inline constexpr int kMsgDbNotReadable = 6422;
inline constexpr int kMsgDbDamaged = 6423;
inline constexpr int kMsgDbCannotOpen = 6424;
// A table or a column a statement names that the database lacks (the file
// damaged, or of another version): %1 the table; %1 the column; %1 the
// table, %2 its column.
inline constexpr int kMsgDbNoTable = 6440;
inline constexpr int kMsgDbNoColumn = 6441;
inline constexpr int kMsgDbNoColumnInTable = 6442;

// A database another program holds at the start (%1 PROJECTS or SETTINGS,
// %2 its file), the choices offered, and the window shown while the program
// waits for one (%1 its file).
inline constexpr int kMsgStartDbInUse = 6425;
inline constexpr int kMsgStartWaitAgain = 6426;
inline constexpr int kMsgStartChooseOther = 6427;
inline constexpr int kMsgStartWaitingForDb = 6428;

// A settings file of the program folder that is there but could not be read
// (%1 the file, %2 why: a folder in its place, the file not to be read, the
// system's refusal, or contents that are not the file's layout).
inline constexpr int kMsgSettingFileNotRead = 6470;
inline constexpr int kMsgFileContentsDamaged = 6473;

// A document whose run was stopped on a failure (%1 why): the offer, the
// general report, the cost sheet, the detail sheet, the list of parts, the
// shopping list, the cutting plan, the list of materials (RunStop.h).
inline constexpr int kMsgOfferNotFinished = 6530;
inline constexpr int kMsgReportNotFinished = 6531;
inline constexpr int kMsgCostSheetNotFinished = 6532;
inline constexpr int kMsgDetailSheetNotFinished = 6533;
inline constexpr int kMsgPartsListNotFinished = 6534;
inline constexpr int kMsgShoppingListNotFinished = 6535;
inline constexpr int kMsgCuttingPlanNotFinished = 6536;
inline constexpr int kMsgMaterialsListNotFinished = 6537;

}  // namespace kesto
