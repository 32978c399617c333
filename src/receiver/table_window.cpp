/*
 * Serves as the base of the receiver-table windows: the port list, one TableLink, the failure box,
 * and the record of entries whose values did not come from the receiver. A read calls begin_read
 * with the entries it asks for, then name_unread with those it did not get. A script failure
 * reaches report_failure, which marks every entry of the pending read as unread. not_receivers_
 * feeds the title and the warning before a write. For a window that set a section with
 * keep_unread_with_values, it also feeds the lists saved on closing; entries are matched by name
 * and saved by command.
 */
#include "receiver/table_window.h"

#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/wait_pointers.h"
#include "receiver/kept_unread.h"
#include "receiver/pass_list.h"
#include "receiver/receiver_command.h"
#include "receiver/table_link.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

// The port list is filled port_list_ms (scaled) after construction; until then, Combo4 only keeps
// room for its entries.
TableWindow::TableWindow(int port_list_ms, const QString& line_end, QWidget* parent)
    : QDialog(parent) {
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    // The port list is filled once the window is up.
    table_ports::keep_room_for_ports(Combo4);
    SComm1 = new TableLink(line_end, this);
    // Every early end of a script reaches the user through report_failure.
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
    // unloaded_ makes these steps run once however often done is called. The unread lists are
    // saved before the link stops and closes.
    if (!unloaded_) {
        unloaded_ = true;
        Form_QueryUnload();
        keep_unread();
        SComm1->cancel();
        SComm1->close();
    }
    QDialog::done(result);
}

bool TableWindow::open_port_quietly() {
    // When no entry is chosen, the port is 0, which open refuses with no device.
    if (SComm1->open(table_ports::chosen_port(Combo4))) return true;
    platform::beep(); // nothing is sent
    return false;
}

bool TableWindow::open_port() {
    if (open_port_quietly()) return true;
    const QString port = Combo4->currentText();
    QString message;
    // An empty text means no entry is chosen, as before the delayed fill or after an out-of-range
    // saved index.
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
    // The link holds the pointer object, which goes when the running script ends, however it ends.
    SComm1->hold_until_done(std::make_shared<platform::BusyPointer>(this));
}

void TableWindow::begin_read(std::vector<UnreadEntry> entries) {
    reading_ = std::move(entries);
}

void TableWindow::mark_unread(const std::vector<UnreadEntry>& entries) {
    // A name already listed is skipped, so no entry appears twice and a listed entry keeps its
    // changed flag.
    for (const UnreadEntry& entry : entries)
        if (!is_unread(entry.name)) not_receivers_.push_back(entry);
}

namespace {
bool holds_entry(const std::vector<TableWindow::UnreadEntry>& entries, const QString& name) {
    return std::any_of(
        entries.begin(), entries.end(),
        [&name](const TableWindow::UnreadEntry& entry) { return entry.name == name; });
}
} // namespace

void TableWindow::keep_unread_with_values(const QString& section,
                                          const std::vector<UnreadEntry>& entries) {
    kept_section_ = section;
    const kept_unread::Entries kept = kept_unread::load(section);
    for (UnreadEntry entry : entries) {
        // Only entries whose command was saved as unread are marked. Their changed flag comes from
        // the saved changed list, unless the name is already listed.
        if (!kept.unread.contains(entry.command)) continue;
        entry.changed = kept.changed.contains(entry.command);
        mark_unread({entry});
    }
    show_table_caption();
}

void TableWindow::keep_unread() {
    // Without a section nothing is saved; only windows that called keep_unread_with_values keep
    // their list.
    if (kept_section_.isEmpty()) return;
    kept_unread::Entries kept;
    for (const UnreadEntry& entry : not_receivers_) {
        kept.unread << entry.command;
        if (entry.changed) kept.changed << entry.command;
    }
    kept_unread::save(kept_section_, kept);
}

bool TableWindow::name_unread(const QString& why, const std::vector<UnreadEntry>& unread,
                              const QString& advice) {
    // What this read asked for is now the receiver's, but for what it did
    // not get; what it did not get again keeps what the user did to it.
    std::erase_if(not_receivers_, [&](const UnreadEntry& entry) {
        return holds_entry(reading_, entry.name) && !holds_entry(unread, entry.name);
    });
    // Suppose reading_ holds Scan 1..3 and Scan 3 did not come. Scan 1 and 2 leave not_receivers_,
    // and Scan 3 stays with its changed flag or is added.
    reading_.clear();
    mark_unread(unread);
    show_table_caption();
    // True only when the box was shown.
    if (unread.empty()) return false;
    QStringList listed; // "Scan 3 ("MG03")"
    for (const UnreadEntry& entry : unread)
        listed << entry.name + QStringLiteral(" (\"") + entry.command + QStringLiteral("\")");
    platform::msgbox(QStringLiteral("These ") + words_.what +
                         QStringLiteral(" were not read from the receiver on ") +
                         Combo4->currentText() + QStringLiteral(" (") + why +
                         QStringLiteral("):\n") + listed.join(QLatin1Char('\n')) +
                         QLatin1Char('\n') + advice,
                     platform::kMsgExclamation);
    return true;
}

void TableWindow::read_all() {
    // After this, no entry counts as unread and no read is pending.
    reading_.clear();
    not_receivers_.clear();
}

void TableWindow::clear_unread(const QStringList& names) {
    std::erase_if(not_receivers_,
                  [&names](const UnreadEntry& entry) { return names.contains(entry.name); });
}

void TableWindow::forget_unread() {
    not_receivers_.clear();
}

bool TableWindow::is_unread(const QString& name) const {
    return holds_entry(not_receivers_, name);
}

void TableWindow::note_changed(const QString& name) {
    for (UnreadEntry& entry : not_receivers_)
        if (entry.name == name) entry.changed = true;
}

bool TableWindow::confirm_write(const QStringList& names, const QString& question) {
    const QString warning = unread_warning(names);
    // When none of names is listed as unread, the write goes ahead without asking.
    if (warning.isEmpty()) return true;
    return platform::msgbox(warning + question, platform::kMsgYesNo | platform::kMsgQuestion) ==
           platform::kAnswerYes;
}

QString TableWindow::unread_warning(const QStringList& names) const {
    QStringList named;
    QStringList earlier; // showing the values they had before the read
    QStringList changed; // showing what the user made of them since
    for (const UnreadEntry& entry : not_receivers_) {
        if (!names.contains(entry.name)) continue;
        named << entry.name;
        (entry.changed ? changed : earlier) << entry.name;
    }
    // When none of the entries has changed, one line covers them all; otherwise the unchanged and
    // the changed ones get a line each.
    if (named.isEmpty()) return {};
    QString text = QStringLiteral("These ") + words_.what +
                   QStringLiteral(" were not read from the receiver: ") +
                   named.join(QStringLiteral(", ")) + QStringLiteral(".\n");
    if (changed.isEmpty()) {
        text += QStringLiteral("The window shows earlier values for them, which may not be what "
                               "the receiver holds.\n");
    } else {
        if (!earlier.isEmpty())
            text += QStringLiteral("The window shows earlier values for ") +
                    earlier.join(QStringLiteral(", ")) +
                    QStringLiteral(", which may not be what the receiver holds.\n");
        text += QStringLiteral("Changed in the window since: ") +
                changed.join(QStringLiteral(", ")) +
                QStringLiteral("; what the receiver holds for ") +
                (changed.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")) +
                QStringLiteral(" is still unknown.\n");
    }
    return text;
}

QString TableWindow::unread_names_short() const {
    // With words_.entries at 10, ten or more listed entries read as "all " and words_.what; an
    // entries count of 0 or less never shortens the text.
    if (words_.entries > 0 && static_cast<int>(not_receivers_.size()) >= words_.entries)
        return QStringLiteral("all ") + words_.what;
    QStringList names;
    for (const UnreadEntry& entry : not_receivers_)
        names << entry.name;
    return names.join(QStringLiteral(", "));
}

QString TableWindow::table_caption() const {
    return not_receivers_.empty() ? words_.caption : words_.unread_head + unread_names_short();
}

void TableWindow::show_table_caption() {
    setWindowTitle(table_caption());
}

QString TableWindow::earlier_values_note() const {
    if (not_receivers_.empty()) return {};
    // Starts with a blank so it can follow a caption directly.
    return QStringLiteral(" The window still shows earlier values, not the receiver's, for ") +
           unread_names_short() + QLatin1Char('.');
}

void TableWindow::report_failure(TableLink::Failure why, const QString& command) {
    const QString port = Combo4->currentText();
    // readable shows any control character by its code, so the box never carries a raw line end.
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
    // A window's non-empty failure_note goes above the message.
    if (const QString note = failure_note(); !note.isEmpty())
        message = note + QLatin1Char('\n') + message;
    // A read that ended early got none of its entries: the window shows
    // what it held before, and says so until a read gets them.
    mark_unread(reading_);
    // Cleared so that a later failure or name_unread finds no pending read.
    reading_.clear();
    setWindowTitle(caption + earlier_values_note());
    platform::msgbox(message, platform::kMsgExclamation);
}

QString TableWindow::ask_csv_save_name() {
    CommonDialog dialog;
    dialog.FileName = QStringLiteral("*.csv");
    dialog.Filter = QStringLiteral("Comma Separated Files (*.csv)|*.csv");
    dialog.ShowSave();
    // A cancelled dialog gives an empty name; otherwise the name goes through with_csv_extension.
    if (dialog.CancelError) return QString();
    return pass_list::with_csv_extension(dialog.FileName);
}
