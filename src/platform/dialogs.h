#pragma once
// Message box, input box and modal windows. Every question goes through one
// place, so that tests can install a scripted responder that records it and
// gives the answer instead of blocking on a real dialog.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// Message-box styles (add one button set and at most one icon).
enum MsgStyle : int {
    kMsgOkOnly = 0,
    kMsgOkCancel = 1,
    kMsgAbortRetryIgnore = 2,
    kMsgYesNoCancel = 3,
    kMsgYesNo = 4,
    kMsgRetryCancel = 5,
    kMsgCritical = 16,
    kMsgQuestion = 32,
    kMsgExclamation = 48,
    kMsgInformation = 64,
    kMsgDefaultButton2 = 256,
    kMsgDefaultButton3 = 512,
};

// Message-box answers.
enum MsgAnswer : int {
    kAnswerOk = 1,
    kAnswerCancel = 2,
    kAnswerAbort = 3,
    kAnswerRetry = 4,
    kAnswerIgnore = 5,
    kAnswerYes = 6,
    kAnswerNo = 7,
};

// What a responder is asked.
struct DialogQuestion {
    enum class Kind { Message, Input, Modal, OpenFile, SaveFile, Folder, Printer };
    Kind kind = Kind::Message;
    QString prompt;            // message text, input prompt, window caption
    QString title;             // box title
    int style = 0;             // message-box style
    QString default_text;      // input box: the proposed text; file dialogs: the proposed name
    QString filter;            // file dialogs: "desc|pattern|desc|pattern"
    QString init_dir;          // file and folder dialogs
    QWidget* window = nullptr; // a modal window: the responder may drive it
    // The window that asked (the one the user was in); the box is shown over
    // it. Null when no window of the program was active.
    QWidget* owner = nullptr;
};

// The answer: for a message box `code` (kAnswerOk, kAnswerYes ...); for an input box or
// a file or folder dialog `text` ("" with accepted=false means cancelled); for
// a modal window `code` is its result. A file dialog also takes
// `filter_index` (1-based) as the filter the user picked; 0 keeps the one the
// dialog proposed.
struct DialogAnswer {
    int code = kAnswerCancel;
    QString text;
    bool accepted = false;
    int filter_index = 0;
};

using DialogResponder = std::function<DialogAnswer(const DialogQuestion&)>;

// Installs the responder (an empty function restores the real dialogs) and
// returns the one that was installed before.
DialogResponder set_dialog_responder(DialogResponder responder);
bool has_dialog_responder();
DialogAnswer ask_responder(const DialogQuestion& q);

// The window a question asked now belongs to: the active modal window, else
// the active window, else the window holding the focus; null when there is
// none. A box is parented to it so that it always opens above that window
// (also above an always-on-top one) and the window does not drop behind
// another while its question is open.
QWidget* question_owner();

// "message box", "input box", ... for diagnostics.
QString kind_name(DialogQuestion::Kind kind);

// Shows a message box; title "" gives the application's title. Returns the
// answer code.
int msgbox(const QString& prompt, int style = kMsgOkOnly, const QString& title = QString());

// Shows an input box; returns the text, "" when cancelled.
QString inputbox(const QString& prompt, const QString& title = QString(),
                 const QString& default_text = QString());

// Runs a window modally (its exec result); a responder answers with `code`
// instead and the window is not shown.
int show_modal(QWidget* window);

} // namespace platform
