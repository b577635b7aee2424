#pragma once
// The fastenings of a curtain wall as the fastenings dialog checks them: three
// "/"-separated lists in typed order (the length of each part between
// fastenings, the expansion joint of each part, the fastenings per mullion of
// each part), checked against the position's height and completed, then
// copied into the position with the part typed last first.

#include <QList>
#include <QString>
#include <functional>

#include "platform/MessageSink.h"

namespace kesto {

class WDPosition;

// Reads a "/"-separated list of numbers ("." decimals) into `list` (emptied
// first). An empty item, and a trailing "/", give `defaultValue`. False, with
// `list` empty, when an item is no number; an empty text is an empty list.
bool ParseList(QList<double>& list, const QString& text, double defaultValue);

struct FastenTexts {
    QString Distances, Joints, Fixings;  // the three lists as typed
    QString Height;                      // the position's height as shown
    // The captions the messages name the lists by.
    QString DistancesCaption, JointsCaption, FixingsCaption;
};

struct FastenLists {
    QList<double> Distances, ExpansionJoints, FixingCounts;
};

// The OK of the dialog: true with `out` filled when the lists may be stored
// (an empty first list: no parts); false when a list is refused (`messages`
// is told why) or the user declined to complete a short list (`confirm` is
// asked with the question's text; nothing is told then).
bool CheckFastenings(const FastenTexts& texts, const std::function<bool(const QString&)>& confirm,
                     FastenLists& out, MessageSink& messages);

// Stores checked lists and their texts into `p`: the part typed last first,
// the fastening counts doubled and the part typed first counted once more.
void ApplyFastenings(WDPosition& p, const FastenLists& lists, const FastenTexts& texts);

}  // namespace kesto
