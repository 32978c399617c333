/*
 * Installs a dialog responder that records each prompt and answers OK, and restores the previous
 * responder on destruction.
 */
#include "support/recorded_messages.h"

namespace testing_support {

RecordedMessages::RecordedMessages() {
    previous_ = platform::set_dialog_responder([this](const platform::DialogQuestion& q) {
        prompts << q.prompt;
        platform::DialogAnswer a;
        a.code = platform::kAnswerOk;
        return a;
    });
}

RecordedMessages::~RecordedMessages() {
    platform::set_dialog_responder(previous_);
}

} // namespace testing_support
