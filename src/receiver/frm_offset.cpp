/*
 * Edits the receiver's offset frequencies in a grid of boxes numbered 1 to offset_table::kOffsets.
 * A box 0 is also built but hidden, so that box indexes match offset numbers. The boxes start from
 * the settings store and are saved back to it on close, after which the scanner's offset presets
 * are reloaded. A read queues steps on SComm1: "VFZ", one awaited reply per offset, then "EX" and
 * verwerk_data, which fills the boxes and names any offset left unread. A send writes only
 * non-empty boxes, each awaiting an answer, and then notes in the title which offsets were left
 * out.
 */
#include "receiver/frm_offset.h"

#include "core/bas_registry.h"
#include "core/dv1_tables.h"
#include "grid/key_filters.h"
#include "platform/dialogs.h"
#include "platform/key_codes.h"
#include "platform/sound.h"
#include "receiver/offset_table.h"
#include "receiver/table_link.h"
#include "receiver/write_record.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace {
const char* const kOffsetCaption = "Edit Offset Frequencies:";

// Pads to at least two digits for the read title: 5 gives "05", 12 stays "12".
QString offset_two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// "Offset 5", as the box's label names it.
QString offset_name(int number) {
    return QStringLiteral("Offset ") + QString::number(number);
}

// What the title adds after a send that left offsets out because their box
// is empty ("" when it sent every offset), so the user sees that nothing
// was written over them.
QString offsets_left_out_note(const std::vector<int>& empty) {
    // Nothing left out means no note, so the caller falls back to the plain caption.
    if (empty.empty()) return {};
    if (static_cast<int>(empty.size()) == offset_table::kOffsets)
        return QStringLiteral("every box is empty; no offset was sent.");
    // For empty offsets {3, 7}, this is numbers_text's list of "Offset" numbers followed by the
    // plural " are empty and were not sent."; a single one takes the singular wording.
    return receiver_write::numbers_text(QStringLiteral("Offset"), empty,
                                        [](int n) { return QString::number(n); }) +
           (empty.size() == 1 ? QStringLiteral(" is empty and was not sent.")
                              : QStringLiteral(" are empty and were not sent."));
}

// Each offset's name paired with its reply key, in order 1..kOffsets; begin_read and
// keep_unread_with_values use these to track which offsets the receiver has not given.
std::vector<TableWindow::UnreadEntry> offset_entries() {
    std::vector<TableWindow::UnreadEntry> offsets;
    for (int i = 1; i <= offset_table::kOffsets; ++i)
        offsets.push_back({offset_name(i), offset_table::key(i)});
    return offsets;
}
} // namespace

frm_offset::frm_offset(QWidget* parent) : TableWindow(250, QStringLiteral("\r\n"), parent) {
    setObjectName(QStringLiteral("frm_offset"));
    // Caption, the caption used when offsets are named as not read, the noun for them, and their
    // count.
    set_table_words({QString::fromLatin1(kOffsetCaption),
                     QString::fromLatin1(kOffsetCaption) + QStringLiteral(" not read: "),
                     QStringLiteral("offsets"), offset_table::kOffsets});
    show_table_caption();
    auto* grid = new QGridLayout(this);
    // Starting at 0 keeps Label1 and Text1 indexed by offset number; entry 0 is hidden and gets no
    // stored value.
    for (int i = 0; i <= offset_table::kOffsets; ++i) {
        auto* label =
            new QLabel(QStringLiteral("Offset ") + QString::number(i) + QLatin1Char(':'), this);
        auto* box = new QLineEdit(this);
        box->setMaxLength(9);
        Label1.set(i, label);
        Text1.set(i, box);
        if (i == 0) {
            label->hide();
            box->hide();
        } else {
            // Ten offsets per column pair: offset 11 gives row 0, column 2, with its box in column
            // 3.
            const int row = (i - 1) % 10;
            const int col = (i - 1) / 10 * 2;
            grid->addWidget(label, row, col);
            grid->addWidget(box, row, col + 1);
            // Each offset has its own setting in the "offset" section; with none stored, the box
            // shows "000.000x".
            box->setText(basRegistry::get_setting(offset_table::setting_name(i),
                                                  QStringLiteral("000.000x"),
                                                  QStringLiteral("offset")));
        }
        // textEdited fires only on user typing, not on setText, so loading from the store or a
        // read does not mark an offset as changed.
        if (i > 0)
            connect(box, &QLineEdit::textEdited, this, [this, i] { note_changed(offset_name(i)); });
        auto* keys = platform::KeyBridge::attach(box);
        // Return, and any key the decimal filter swallows, is zeroed through the reference.
        keys->KeyPress = [](int& key) {
            if (key == platform::kKeyReturn ||
                textmodule::filter_decimal_key(key) == KeyVerdict::Swallow)
                key = 0;
        };
    }
    const char* captions[4] = {"Read Offset Data", "Send Offset Data", "Clear", "Default"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command3.set(i, button);
        // Two buttons per row in rows 10 and 11, each spanning two columns: index 3 lands at row
        // 11, column 2.
        grid->addWidget(button, 10 + i / 2, i % 2 * 2, 1, 2);
        connect(button, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    Command3[0]->setToolTip(QStringLiteral("Read from Receiver"));
    Command3[1]->setToolTip(QStringLiteral("Send to Receiver"));
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setToolTip(QStringLiteral("Store and close editor"));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    grid->addWidget(new QLabel(QStringLiteral("USB:"), this), 12, 0);
    // Combo4 comes from TableWindow; its choice is saved on close.
    grid->addWidget(Combo4, 12, 1);
    grid->addWidget(Command2, 12, 3);
    // The boxes are the stored offsets: those that were not the receiver's
    // when the window closed are still not.
    keep_unread_with_values(QStringLiteral("offset"), offset_entries());
}

frm_offset::~frm_offset() = default;

void frm_offset::show_modal() {
    frm_offset window;
    platform::show_modal(&window);
}

void frm_offset::Command3_Click(int index) {
    // A click while an exchange is still queued is ignored, so two runs never share the port.
    if (SComm1->busy()) return;
    switch (index) {
    case 0:
        read_offsets();
        break;
    case 1:
        send_offsets();
        break;
    case 2:
        clear_offsets();
        break;
    case 3:
        load_defaults();
        break;
    default:
        break;
    }
}

void frm_offset::Command2_Click() {
    close();
}

void frm_offset::read_offsets() {
    // Clearing the received text first lets verwerk_data parse only this run's replies.
    if (!open_port()) return;
    SComm1->take_input();
    SComm1->clear_received();
    begin_read(offset_entries());
    SComm1->send_step(QStringLiteral("VFZ"), 1000);
    const auto ask = [this](int number) {
        SComm1->await_reply(
            offset_table::key(number),
            [](const QString& since) { return TableLink::ends_in_lf(since); },
            TableLink::kReplyTimeoutMs, 200);
    };
    // Offset 1 is asked first and again in the run: the receiver's first
    // answer after "VFZ" is not to be trusted alone.
    ask(1);
    // The loop starts at 0, so offset 0 is asked too, and offset 1 is asked twice counting the
    // first ask. A title step precedes each ask.
    for (int n = 0; n <= offset_table::kOffsets; ++n) {
        SComm1->then(
            [this, n] { setWindowTitle(QStringLiteral("Reading OFFSET: ") + offset_two(n)); });
        ask(n);
    }
    // The last step sends "EX" and then hands over to verwerk_data, which closes the port.
    SComm1->then([this] {
        setWindowTitle(QStringLiteral("Finished reading OFFSET."));
        SComm1->send(QStringLiteral("EX"));
        verwerk_data();
    });
}

void frm_offset::verwerk_data() {
    SComm1->close();
    const QString& received = SComm1->received();
    // An offset the receiver reports as not set shows an empty box, which
    // a send leaves out: no earlier value stands in for the receiver's.
    // One whose reply never came, or came unreadable, keeps its box but is
    // named.
    std::vector<UnreadEntry> unread;
    for (int i = 1; i <= offset_table::kOffsets; ++i) {
        // A readable value fills the box, a reported "not set" empties it, and anything else
        // leaves the text as it was.
        if (const auto value = offset_table::reported_value(received, i))
            Text1[i]->setText(*value);
        else if (offset_table::reported_unset(received, i))
            Text1[i]->clear();
        else
            unread.push_back({offset_name(i), offset_table::key(i)});
    }
    name_unread(QStringLiteral("no reply that could be read came"), unread,
                QStringLiteral("They keep the text they had; \"Send Offset Data\" asks before it "
                               "sends them as shown."));
}

// Trimming makes a box of spaces count as empty, so it is neither sent nor counted as an offset to
// send.
QStringList frm_offset::offsets_to_send() const {
    QStringList names;
    for (int i = 1; i <= offset_table::kOffsets; ++i)
        if (!Text1[i]->text().trimmed().isEmpty()) names << offset_name(i);
    return names;
}

void frm_offset::send_offsets() {
    // An empty box holds no offset, neither the receiver's nor the user's:
    // nothing goes out for it.
    const QStringList names = offsets_to_send();
    // The user is asked before the port opens, so declining leaves the port untouched.
    if (!confirm_write(names, QStringLiteral("Send them to the receiver as shown?")) ||
        !open_port())
        return;
    show_wait_pointer();
    // Each offset must be answered within its pause: a receiver that stays
    // silent ends the send with a message instead of nineteen lines into
    // nothing.
    for (int i = 1; i <= offset_table::kOffsets; ++i) {
        // Offsets are matched by name, so each skip agrees with offsets_to_send.
        if (!names.contains(offset_name(i))) continue;
        SComm1
            ->then([this, i] {
                setWindowTitle(QStringLiteral("Sending Offset: ") + QString::number(i));
            })
            .send_answered(offset_table::write_command(i, Text1[i]->text()), 500);
    }
    // The numbers of the offsets not sent, kept for the title note.
    std::vector<int> empty;
    for (int i = 1; i <= offset_table::kOffsets; ++i)
        if (!names.contains(offset_name(i))) empty.push_back(i);
    // names and empty are captured by value because this step runs after the method has returned.
    // The sent offsets stop being named as unread, and the note goes after "; " when unread names
    // remain in the caption.
    SComm1->then([this, names, empty] {
        platform::beep();
        setWindowTitle(QStringLiteral("Finished sending OFFSET."));
        SComm1->send(QStringLiteral("EX"));
        SComm1->close();
        clear_unread(names);
        const QString left_out = offsets_left_out_note(empty);
        if (left_out.isEmpty())
            show_table_caption();
        else // after the caption's colon, or after the offsets it names as not read
            setWindowTitle(table_caption() +
                           (has_unread() ? QStringLiteral("; ") : QStringLiteral(" ")) + left_out);
    });
}

void frm_offset::clear_offsets() {
    if (platform::msgbox(QStringLiteral("Are you sure you want to clear all offset data?"),
                         platform::kMsgYesNo) != platform::kAnswerYes)
        return;
    // setText does not emit textEdited, so each visible offset is marked changed explicitly below.
    for (int i = 0; i <= offset_table::kOffsets; ++i)
        Text1[i]->setText(QStringLiteral("000.000"));
    for (int i = 1; i <= offset_table::kOffsets; ++i)
        note_changed(offset_name(i));
}

void frm_offset::load_defaults() {
    if (platform::msgbox(QStringLiteral("Are you sure you want to load defaults?"),
                         platform::kMsgYesNo) != platform::kAnswerYes)
        return;
    // Only offsets 1 to 12 take defaults; the rest keep their text and are not marked changed.
    for (int i = 1; i <= 12; ++i) {
        Text1[i]->setText(*offset_table::default_text(i));
        note_changed(offset_name(i));
    }
}

void frm_offset::Form_QueryUnload() {
    // The presets are reloaded only after every box has been saved.
    table_ports::save_port_choice(Combo4);
    for (int i = 1; i <= offset_table::kOffsets; ++i)
        basRegistry::save_setting(offset_table::setting_name(i), Text1[i]->text(),
                                  QStringLiteral("offset"));
    mod_scanner_specific::load_offset_presets();
}
