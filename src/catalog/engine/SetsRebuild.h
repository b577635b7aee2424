#pragma once
// After the sets have been edited: the set cache is read again from SETS and
// every expanded set is built anew, so that the calculation expands the sets
// as they now stand. The position the designer shows keeps, for each field,
// the index of its expanded set; those indexes are looked up again.


namespace kesto {

class MessageSink;
class WDPosition;

// Empties the expanded-set cache, re-reads SETS into the set cache and gives
// every field of `shown` (when not null) the index of its set's expanded set
// again (-1 for a set that is not in the set cache). What the load says goes
// to `messages`. Returns the number of sets loaded.
int RebuildExpandedSets(WDPosition* shown, MessageSink& messages);

}  // namespace kesto
