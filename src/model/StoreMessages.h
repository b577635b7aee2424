#pragma once
// Where the position store's messages go (the position file, Load, Save and
// Delete): the sink their caller handed in while the call runs, else the
// program's message sink.

#include "platform/MessageSink.h"

namespace kesto {

// The sink of the store call that runs now.
MessageSink& StoreMessages();

// Sends the store's messages to `sink` (when not null) until it goes out of
// scope; a call inside another keeps the outer one's sink unless it is given
// one of its own.
class StoreMessagesTo {
public:
    explicit StoreMessagesTo(MessageSink* sink);
    ~StoreMessagesTo();
    StoreMessagesTo(const StoreMessagesTo&) = delete;
    StoreMessagesTo& operator=(const StoreMessagesTo&) = delete;

private:
    MessageSink* before_;
};

}  // namespace kesto
