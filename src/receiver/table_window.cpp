#include "receiver/table_window.h"

#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/wait_pointers.h"
#include "receiver/pass_list.h"
#include "receiver/receiver_command.h"
#include "receiver/table_link.h"

#include <QComboBox>
#include <QTimer>

TableWindow::TableWindow(int port_list_ms, const QString& line_end, QWidget* parent)
    : QDialog(parent) {
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    // The port list is filled once the window is up.
    table_ports::keep_room_for_ports(Combo4);
    SComm1 = new TableLink(line_end, this);
    SComm1->on_failed = [this](TableLink::Failure why, const QString& command) {
        report_failure(why, command);
    };
    QTimer::singleShot(platform::scaled_ms(port_list_ms), this,
                       [this] { table_ports::fill_port_list(Combo4); });
}

TableWindow::~TableWindow() {
    // Ends a running command while the window is still whole, so that what
    // the command holds (the wait pointer) is given back to it.
    SComm1->cancel();
}

void TableWindow::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        Form_QueryUnload();
        SComm1->cancel();
        SComm1->close();
    }
    QDialog::done(result);
}

bool TableWindow::open_port_quietly() {
    if (SComm1->open(table_ports::chosen_port(Combo4))) return true;
    platform::beep(); // nothing is sent
    return false;
}

bool TableWindow::open_port() {
    if (open_port_quietly()) return true;
    const QString port = Combo4->currentText();
    QString message;
    if (port.isEmpty()) {
        message = QStringLiteral("No port is chosen for the receiver.\nNothing was sent. Choose "
                                 "the receiver's port in the list \"USB:\".");
    } else {
        message = table_ports::open_failure_message(port, SComm1->open_error());
    }
    setWindowTitle(QStringLiteral("The receiver's port could not be opened; nothing was sent."));
    platform::msgbox(message, platform::kMsgExclamation);
    return false;
}

void TableWindow::show_wait_pointer() {
    SComm1->hold_until_done(std::make_shared<platform::BusyPointer>(this));
}

bool TableWindow::name_unread(const QString& caption_head, const QString& what, const QString& why,
                              const std::vector<UnreadEntry>& unread, const QString& advice) {
    if (unread.empty()) return false;
    QStringList names;  // "Scan 3"
    QStringList listed; // "Scan 3 ("MG03")"
    for (const UnreadEntry& entry : unread) {
        names << entry.name;
        listed << entry.name + QStringLiteral(" (\"") + entry.command + QStringLiteral("\")");
    }
    setWindowTitle(caption_head + names.join(QStringLiteral(", ")));
    platform::msgbox(
        QStringLiteral("These ") + what + QStringLiteral(" were not read from the receiver on ") +
            Combo4->currentText() + QStringLiteral(" (") + why + QStringLiteral("):\n") +
            listed.join(QLatin1Char('\n')) + QLatin1Char('\n') + advice,
        platform::kMsgExclamation);
    return true;
}

void TableWindow::report_failure(TableLink::Failure why, const QString& command) {
    const QString port = Combo4->currentText();
    const QString quoted =
        QStringLiteral("\"") + receiver_command::readable(command) + QStringLiteral("\"");
    QString caption;
    QString message;
    switch (why) {
    case TableLink::Failure::NoReply:
        caption = QStringLiteral("No reply from the receiver; the command ended.");
        message = QStringLiteral("No reply from the receiver on ") + port +
                  (command.isEmpty() ? QString() : QStringLiteral(" to ") + quoted) +
                  QStringLiteral(".\nThe command ended and nothing more was sent. Check that "
                                 "the receiver is on and that ") +
                  port + QStringLiteral(" is its port.");
        break;
    case TableLink::Failure::PortLost:
        caption = QStringLiteral("The receiver's port went away; the command ended.");
        message = QStringLiteral("The receiver's port ") + port + QStringLiteral(" went away") +
                  (command.isEmpty() ? QString() : QStringLiteral(" after ") + quoted) +
                  QStringLiteral(".\nThe command ended and nothing more was sent.");
        break;
    case TableLink::Failure::UnsafeCommand:
        caption = QStringLiteral("A command was not sent; the command ended.");
        message = receiver_command::refusal(command) +
                  QStringLiteral("\nThe command ended and nothing more was sent.");
        break;
    }
    if (const QString note = failure_note(); !note.isEmpty())
        message = note + QLatin1Char('\n') + message;
    setWindowTitle(caption);
    platform::msgbox(message, platform::kMsgExclamation);
}

QString TableWindow::ask_csv_save_name() {
    CommonDialog dialog;
    dialog.FileName = QStringLiteral("*.csv");
    dialog.Filter = QStringLiteral("Comma Separated Files (*.csv)|*.csv");
    dialog.ShowSave();
    if (dialog.CancelError) return QString();
    return pass_list::with_csv_extension(dialog.FileName);
}
