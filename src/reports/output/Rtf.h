#pragma once
// The report window is declared in R_ListOfParts.h; its CSV and RTF exports
// (TFR_ListOfParts::ExportToExcelClick, TFR_ListOfParts::ExportToWordClick)
// are defined in Rtf.cpp on the documents of engine/Csvdoc.h and
// engine/RtfDocument.h.

#include "reports/output/R_ListOfParts.h"
