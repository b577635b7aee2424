/*
 * Carries two typed texts into a position and checks it. Run goes through Store first, so a
 * refused value ends it before any calculation. Show and Restore work on a separate pair of kept
 * texts, which Store and Run leave alone.
 */
#include "dialogs/engine/StaticCheck.h"

#include <tuple>

#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {

void StaticCheck::Show(const WDPosition& p) {
    keptPv_ = p.POS_Pv;
    keptHeight_ = p.POS_L;
}

bool StaticCheck::Store(WDPosition& p, const QString& pv, const QString& height, const Captions& captions,
                        MessageSink& messages) {
    // Both texts are tested before either is assigned, so a refused height does not leave a new
    // wind pressure behind. Blank text skips the range test.
    for (const auto& [text, caption, range] :
         {std::tuple{pv, captions.Pv, kWindPressureRange}, std::tuple{height, captions.Height, kBuildingHeightRange}})
        if (!text.trimmed().isEmpty() && !ReadNumberBox(text, range)) {
            messages.Message(NumberBoxRefusal(caption, text, range), MsgIcon::Warning);
            return false;
        }
    p.POS_Pv = pv;
    p.POS_L = height;
    return true;
}

void StaticCheck::Restore(WDPosition& p) const {
    p.POS_Pv = keptPv_;
    p.POS_L = keptHeight_;
}

QString StaticCheck::Run(WDPosition& p, const QString& pv, const QString& height, const Captions& captions,
                         const CalcContext& context, MessageSink& messages) {
    if (!Store(p, pv, height, captions, messages)) return QString();
    if (pv.trimmed().isEmpty() || height.trimmed().isEmpty()) {
        // Store has already run, so the position holds the blank value here.
        lastText_ = GetMessage(1);
    } else {
        Calculate(p, context);
        lastText_ = CalcStatics(p, messages);
    }
    return lastText_;
}

}  // namespace kesto
