#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace platform {

namespace {
DialogResponder& responder() {
    static DialogResponder r;
    return r;
}

QString box_title(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

struct Button {
    QMessageBox::StandardButton qt;
    int code;
};

std::vector<Button> buttons_of(int style) {
    switch (style & 0x0F) {
    case kMsgOkCancel:
        return {{QMessageBox::Ok, kAnswerOk}, {QMessageBox::Cancel, kAnswerCancel}};
    case kMsgAbortRetryIgnore:
        return {{QMessageBox::Abort, kAnswerAbort},
                {QMessageBox::Retry, kAnswerRetry},
                {QMessageBox::Ignore, kAnswerIgnore}};
    case kMsgYesNoCancel:
        return {
            {QMessageBox::Yes, kAnswerYes}, {QMessageBox::No, kAnswerNo}, {QMessageBox::Cancel, kAnswerCancel}};
    case kMsgYesNo:
        return {{QMessageBox::Yes, kAnswerYes}, {QMessageBox::No, kAnswerNo}};
    case kMsgRetryCancel:
        return {{QMessageBox::Retry, kAnswerRetry}, {QMessageBox::Cancel, kAnswerCancel}};
    default:
        return {{QMessageBox::Ok, kAnswerOk}};
    }
}

// The answer of a box closed with Esc or its close button: the platform
// treats that as Cancel where there is one, as OK on a lone OK box.
int escape_answer(int style) {
    switch (style & 0x0F) {
    case kMsgOkOnly:
        return kAnswerOk;
    case kMsgYesNo:
        return kAnswerNo;
    case kMsgAbortRetryIgnore:
        return kAnswerAbort;
    default:
        return kAnswerCancel;
    }
}
// Puts a box over its owner: a child dialog of it, in the always-on-top
// layer when the owner is, so that the window manager never shows the owner
// (or, for a tool window, the main window) above the box.
void keep_above_owner(QWidget* box, QWidget* owner) {
    if (!owner) return;
    if (owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}
} // namespace

QWidget* question_owner() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    if (!owner)
        if (QWidget* focus = QApplication::focusWidget()) owner = focus->window();
    return owner && owner->isVisible() ? owner->window() : nullptr;
}

DialogResponder set_dialog_responder(DialogResponder r) {
    DialogResponder old = std::move(responder());
    responder() = std::move(r);
    return old;
}

bool has_dialog_responder() {
    return static_cast<bool>(responder());
}

DialogAnswer ask_responder(const DialogQuestion& q) {
    if (!has_dialog_responder()) return DialogAnswer{};
    return responder()(q);
}

QString kind_name(DialogQuestion::Kind kind) {
    switch (kind) {
    case DialogQuestion::Kind::Message:
        return QStringLiteral("message box");
    case DialogQuestion::Kind::Input:
        return QStringLiteral("input box");
    case DialogQuestion::Kind::Modal:
        return QStringLiteral("modal window");
    case DialogQuestion::Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case DialogQuestion::Kind::SaveFile:
        return QStringLiteral("save-file dialog");
    case DialogQuestion::Kind::Folder:
        return QStringLiteral("folder browser");
    case DialogQuestion::Kind::Printer:
        return QStringLiteral("printer set-up dialog");
    }
    return QStringLiteral("dialog");
}

int msgbox(const QString& prompt, int style, const QString& title) {
    if (has_dialog_responder()) {
        DialogQuestion q;
        q.kind = DialogQuestion::Kind::Message;
        q.prompt = prompt;
        q.title = title;
        q.style = style;
        q.owner = question_owner();
        return ask_responder(q).code;
    }
    const std::vector<Button> buttons = buttons_of(style);
    // Without a GUI there is nobody to ask: take the box's Esc answer.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return escape_answer(style);

    // The box belongs to the window that asked; it is made on the heap so
    // that the owner closing while the box is open takes the box with it
    // instead of leaving this function a box that is gone.
    QWidget* owner = question_owner();
    QPointer<QMessageBox> box = new QMessageBox(owner);
    keep_above_owner(box, owner);
    box->setWindowTitle(box_title(title));
    // Messages are plain text; some carry "<" or "&" that must not turn them
    // into markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(prompt);
    switch (style & 0x70) {
    case kMsgCritical:
        box->setIcon(QMessageBox::Critical);
        break;
    case kMsgQuestion:
        box->setIcon(QMessageBox::Question);
        break;
    case kMsgExclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case kMsgInformation:
        box->setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    QMessageBox::StandardButtons set;
    for (const auto& b : buttons)
        set |= b.qt;
    box->setStandardButtons(set);
    const std::size_t default_index = static_cast<std::size_t>((style & 0x300) >> 8);
    box->setDefaultButton(buttons[default_index < buttons.size() ? default_index : 0].qt);
    box->exec();
    int answer = escape_answer(style);
    if (!box) return answer;
    if (auto* clicked = box->clickedButton()) {
        const auto chosen = box->standardButton(clicked);
        for (const auto& b : buttons)
            if (b.qt == chosen) answer = b.code;
    }
    delete box;
    return answer;
}

QString inputbox(const QString& prompt, const QString& title, const QString& default_text) {
    if (has_dialog_responder()) {
        DialogQuestion q;
        q.kind = DialogQuestion::Kind::Input;
        q.prompt = prompt;
        q.title = title;
        q.default_text = default_text;
        q.owner = question_owner();
        const DialogAnswer a = ask_responder(q);
        return a.accepted ? a.text : QString();
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return QString();
    QWidget* owner = question_owner();
    QPointer<QInputDialog> box = new QInputDialog(owner);
    keep_above_owner(box, owner);
    box->setWindowTitle(box_title(title));
    box->setLabelText(prompt);
    box->setTextValue(default_text);
    box->setInputMode(QInputDialog::TextInput);
    const bool accepted = box->exec() == QDialog::Accepted;
    if (!box) return QString();
    const QString text = accepted ? box->textValue() : QString();
    delete box;
    return text;
}

int show_modal(QWidget* window) {
    if (has_dialog_responder()) {
        DialogQuestion q;
        q.kind = DialogQuestion::Kind::Modal;
        q.prompt = window ? window->windowTitle() : QString();
        q.window = window;
        q.owner = question_owner();
        return ask_responder(q).code;
    }
    if (!window) return 0;
    if (auto* dialog = qobject_cast<QDialog*>(window)) return dialog->exec();
    // A window that deletes itself on close must not be read after it went.
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    while (guard && guard->isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

} // namespace platform
