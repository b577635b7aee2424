#pragma once
// The report window is declared in R_ListOfParts.h; the RTF export of its
// reports comes here.

#include "reports/output/R_ListOfParts.h"
