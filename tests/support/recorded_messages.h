#pragma once
// While it lives, every question the program asks is answered with OK and its
// prompt kept, for tests that check the messages shown rather than script
// them. The responder that was installed before comes back when it goes.

#include "platform/dialogs.h"

#include <QStringList>

namespace testing_support {

struct RecordedMessages {
    RecordedMessages();
    ~RecordedMessages();
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    QStringList prompts;

private:
    platform::DialogResponder previous_;
};

} // namespace testing_support
