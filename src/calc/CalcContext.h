#pragma once
// What the calculation of a position takes from outside the position: the
// SETTINGS connection (catalog tables it reads row by row: GEAM, OpCost,
// ITEMS, Series_Profiles), the PROJECTS connection (nested positions, the
// materials added by hand), the project's corner type, the operation-cost
// mode and where its messages go. The catalog caches are read as loaded.
//
// A caller that runs inside the program makes it with ProgramCalcContext();
// a tool or a test fills one of its own.

#include <QString>
#include <cstdint>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

struct CalcContext {
    // The SETTINGS and PROJECTS connections; a missing one makes the steps
    // that read it find nothing (no glazing row: the calculation stops).
    Database* Settings = nullptr;
    Database* Projects = nullptr;
    // The folder of the open project's position files, where a nested
    // position's file is read (empty: nested positions are read from the tables).
    QString PositionFilesFolder;
    // The project's corner type (0..5): the connector variant of the grid joints.
    int32_t CornerType = 0;
    // The operation-cost mode: true prices operation 2 by its OpCost rows
    // (SumOperation2Cost), false counts it as time.
    bool DetailedOpCosts = false;
    // Receives every message of the run; never null. A read the materials
    // need that fails, and a refusal, is told to it as a failure
    // (MessageSink::Failure): a document's run keeps it in its record.
    MessageSink* Messages = &DialogsSink();

    MessageSink& Sink() const { return *Messages; }
};

// The context of the running program: the installed application state's
// connections (the catalog's SETTINGS connection when one is cached), the open
// project's corner type and operation-cost mode, messages shown to the user.
CalcContext ProgramCalcContext();

}  // namespace kesto
