#pragma once
// The one message of a document whose run was stopped: which document was not
// finished and why, told once by whoever started the run.

#include <QString>

#include "platform/MessageSink.h"

namespace kesto {

// The documents a run makes.
enum class RunDocument {
    Offer,          // the client offer
    Report,         // the general (project) report
    CostSheet,      // the computation sheet's cost kind
    DetailSheet,    // the detail sheet
    PartsList,      // the list of parts
    ShoppingList,   // the shopping list
    CuttingPlan,    // the cutting optimisation
    MaterialsList,  // the materials of the positions (kesto-calc's list)
};

// "The offer was not finished: CAUSE", in the user's language; CAUSE is
// every failure of `record` joined as a cause (AsCause).
QString RunStoppedText(RunDocument document, const RunRecord& record);
// Tells RunStoppedText once to the record's own sink, as an error; nothing
// when the record holds no failure.
void TellRunStopped(RunDocument document, const RunRecord& record);

}  // namespace kesto
