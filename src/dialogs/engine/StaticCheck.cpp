#include "dialogs/engine/StaticCheck.h"

#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Structures.h"

namespace kesto {

void StaticCheck::Show(const WDPosition& p) {
    keptPv_ = p.POS_Pv;
    keptHeight_ = p.POS_L;
}

void StaticCheck::Store(WDPosition& p, const QString& pv, const QString& height) {
    p.POS_Pv = pv;
    p.POS_L = height;
}

void StaticCheck::Restore(WDPosition& p) const { Store(p, keptPv_, keptHeight_); }

QString StaticCheck::Run(WDPosition& p, const QString& pv, const QString& height, const CalcContext& context,
                         MessageSink& messages) {
    Store(p, pv, height);
    if (pv.isEmpty() || height.isEmpty()) {
        lastText_ = GetMessage(1);
    } else {
        Calculate(p, context);
        lastText_ = CalcStatics(p, messages);
    }
    return lastText_;
}

}  // namespace kesto
