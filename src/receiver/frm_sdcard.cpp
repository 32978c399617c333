/*
 * Runs the receiver's SD-card window over its own port. Reading the card sends four commands in
 * turn (info, state, sound-squelch setting, directory) and shows their replies once the port is
 * closed again. Play and stop are short command runs that each end with "EX" and a close. A backup
 * or restore sends one command, then keeps asking for the card's state every two seconds until it
 * stops reporting "processing" or thirty minutes pass, and reports how it ended. The on_failed
 * hook and failure_note share card_work_ and reading_card_, so a link failure can say what it
 * interrupted.
 */
#include "receiver/frm_sdcard.h"

#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "receiver/sd_card.h"
#include "receiver/table_link.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
const char* const kSdcardCaption = "Manage SD Card:";
// How often a running backup or restore is asked after, and how long it may
// take before the window stops asking.
constexpr int kCardWorkPollMs = 2000;
// 30 * 60 * 1000 = 1,800,000 ms, which is thirty minutes. It is compared with the work's elapsed
// time through platform::limit_ms.
constexpr int kCardWorkLimitMs = 30 * 60 * 1000;
// The state numbers reported_card_state returns: 3 keeps the polling going, and 4 makes
// end_card_work report a failure.
constexpr int kCardProcessing = 3;
constexpr int kCardError = 4;

// The state a "SD PST" reply reports, as the status line takes it (the last
// of " PST0".." PST4" in that order); -1 when it reports none.
int reported_card_state(const QString& reply) {
    // Stays -1 when no " PST0" to " PST4" appears. Otherwise the highest number present wins,
    // because later matches overwrite earlier ones: a reply holding both " PST1" and " PST3" gives
    // 3.
    int state = -1;
    for (int n = 0; n <= kCardError; ++n)
        if (reply.contains(QStringLiteral(" PST") + QString::number(n))) state = n;
    return state;
}

QString clock_time(const QTime& t) {
    return t.toString(QStringLiteral("HH:mm:ss"));
}

// Only the first character is raised, so "backup of Src. Banks" becomes "Backup of Src. Banks" at
// the start of the title.
QString first_upper(const QString& text) {
    return text.left(1).toUpper() + text.mid(1);
}

// The lowest byte is written first, as the CSS red part. So 0x0000FF gives "background: #ff0000;"
// and 0xC0C0C0 gives "#c0c0c0".
QString css_color(int bgr) {
    return QStringLiteral("background: #%1%2%3;")
        .arg(bgr & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((bgr >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}
} // namespace

frm_sdcard::frm_sdcard(QWidget* parent) : TableWindow(250, QStringLiteral("\r\n"), parent) {
    setObjectName(QStringLiteral("frm_sdcard"));
    setWindowTitle(QString::fromLatin1(kSdcardCaption));
    auto* grid = new QGridLayout(this);
    Label1 =
        new QLabel(QStringLiteral("Card info not read yet: \"Read SD File List\" reads it."), this);
    grid->addWidget(Label1, 0, 0, 1, 3);
    Shape1 = new QFrame(this);
    Shape1->setFixedSize(16, 16);
    grid->addWidget(Shape1, 1, 0);
    Label3 = new QLabel(QStringLiteral("Card state not read yet."), this);
    grid->addWidget(Label3, 1, 1, 1, 2);
    // Until a read gives the card's state, the lamp starts in the same colour it would show as
    // 0xC0C0C0.
    set_lamp(0xC0C0C0);

    Command2 = new QPushButton(QStringLiteral("Read SD File List"), this);
    grid->addWidget(Command2, 2, 0);
    const char* counts[3] = {"WAV: ", "DV1: ", "CSV: "};
    for (int i = 0; i < 3; ++i) {
        // The count's name alone until a read gives its figure.
        auto* label = new QLabel(QString::fromLatin1(counts[i]).trimmed(), this);
        // The full prefix, with its trailing blank, is kept on the label so verwerk_data can put
        // the count after it, for example "WAV: 12".
        label->setProperty("prefix", QString::fromLatin1(counts[i]));
        count_labels.set(i, label);
        grid->addWidget(label, 2, i + 1);
    }
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->addWidget(List1, 3, 0, 1, 4);
    grid->addWidget(
        new QLabel(
            QStringLiteral("Double click a WAV file to play back the file using the DV1 speaker."),
            this),
        4, 0, 1, 4);
    Command8 = new QPushButton(QStringLiteral("Play File"), this);
    Command4 = new QPushButton(QStringLiteral("Stop Playing"), this);
    Command6 = new QPushButton(QStringLiteral("Save as CSV"), this);
    Command6->setToolTip(QStringLiteral("Save this list as CSV file"));
    grid->addWidget(Command8, 5, 0);
    grid->addWidget(Command4, 5, 1);
    grid->addWidget(Command6, 5, 2);

    auto* backup =
        new QGroupBox(QStringLiteral("SD card Backup Options (takes a few minutes) :"), this);
    auto* restore =
        new QGroupBox(QStringLiteral("SD card Restore Options (takes a few minutes) :"), this);
    auto* backup_row = new QHBoxLayout(backup);
    auto* restore_row = new QHBoxLayout(restore);
    const char* captions[10] = {"Src. Banks",  "Src. Groups", "Mem. Banks", "Mem.Groups",
                                "All Data",    "All Data",    "Mem.Groups", "Mem. Banks",
                                "Src. Groups", "Src. Banks"};
    // Buttons 0..4 go in the backup box and 5..9 in the restore box. The captions list the restore
    // targets in reverse, so the restore row is filled from 9 down to 5 and lines up under the
    // matching backup buttons.
    for (int i = 0; i < 10; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), i < 5 ? backup : restore);
        Command7.set(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command7_Click(i); });
    }
    for (int i = 0; i < 5; ++i)
        backup_row->addWidget(Command7[i]);
    for (int i = 9; i >= 5; --i)
        restore_row->addWidget(Command7[i]);
    grid->addWidget(backup, 6, 0, 1, 4);
    grid->addWidget(restore, 7, 0, 1, 4);

    grid->addWidget(new QLabel(QStringLiteral("USB:"), this), 8, 0);
    grid->addWidget(Combo4, 8, 1);
    Command5 = new QPushButton(QStringLiteral("Close"), this);
    grid->addWidget(Command5, 8, 3);

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { close(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        List1->setCurrentItem(item);
        List1_DblClick();
    });
    // A failure ends a running backup or restore; the box says what it meant.
    SComm1->on_failed = [this, report = SComm1->on_failed](TableLink::Failure why,
                                                           const QString& command) {
        // The earlier handler runs before the state is cleared, so anything it asks of
        // failure_note still finds the read or the work under way.
        report(why, command);
        card_work_.reset();
        reading_card_ = false;
    };
}

frm_sdcard::~frm_sdcard() = default;

void frm_sdcard::show_modal() {
    frm_sdcard window;
    platform::show_modal(&window);
}

void frm_sdcard::set_lamp(int bgr) {
    Shape1->setStyleSheet(css_color(bgr));
    Shape1->setProperty("bgr", bgr);
}

void frm_sdcard::Command2_Click() {
    if (SComm1->busy()) return;
    if (!open_port()) return;
    SComm1->take_input();
    SComm1->clear_received();
    sd_rx_buffer.clear();
    show_wait_pointer();
    // Marks the read as under way, so a failure now gets the "card was not read" note.
    // verwerk_data clears it once the exchange has ended.
    reading_card_ = true;
    // Each reply is waited for before the next command goes out, so a late
    // one is still its command's (the info line is the reply to "SD INF"),
    // and one that never comes ends the read with a box naming it. The
    // pauses follow the replies.
    const auto line = [](const QString& since) { return TableLink::ends_in_lf(since); };
    SComm1
        ->await_reply(
            QStringLiteral("SD INF"),
            [this](const QString& since) {
                // The info reply is kept only once its line is whole, so a partial line is never
                // shown in Label1.
                if (!TableLink::ends_in_lf(since)) return false;
                info_reply_ = since;
                return true;
            },
            TableLink::kReplyTimeoutMs, 1000)
        .await_reply(QStringLiteral("SD PST"), line, TableLink::kReplyTimeoutMs, 1000)
        .await_reply(QStringLiteral("SD RSQ"), line, TableLink::kReplyTimeoutMs, 1000)
        .await_reply(QStringLiteral("SD DIR"), &sd_card::listing_complete,
                     TableLink::kReplyTimeoutMs)
        .then([this] {
            // The whole buffer is copied before verwerk_data sends "EX", so the parsing below sees
            // the four replies and nothing after them.
            sd_rx_buffer = SComm1->received();
            verwerk_data();
        });
}

void frm_sdcard::verwerk_data() {
    SComm1->send(QStringLiteral("EX"));
    SComm1->then(
        [this] {
            SComm1->close();
            reading_card_ = false;
            // A read that worked replaces what an earlier one said.
            setWindowTitle(QString::fromLatin1(kSdcardCaption));
            QString info = info_reply_;
            info.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            Label1->setText(info);
            // When the buffer reports no card state, Label3 and the lamp keep what they showed.
            if (const auto state = sd_card::card_state(sd_rx_buffer)) {
                Label3->setText(state->status);
                set_lamp(state->color);
            }
            // Looks for "RSQ1" anywhere in the buffer, not only in the reply to "SD RSQ".
            if (sd_rx_buffer.contains(QStringLiteral("RSQ1")))
                Label1->setText(Label1->text() + QStringLiteral(" / SQ skip enabled."));
            const QStringList entries = sd_card::listing_entries(sd_rx_buffer);
            List1->clear();
            List1->addItems(entries);
            const char* extensions[3] = {".WAV", ".DV1", ".CSV"};
            for (int i = 0; i < 3; ++i)
                count_labels[i]->setText(count_labels[i]->property("prefix").toString() +
                                         QString::number(sd_card::count_with(
                                             entries, QString::fromLatin1(extensions[i]))));
            platform::beep();
        },
        200);
}

void frm_sdcard::play(const QStringList& names) {
    if (!open_port()) return;
    // Each file is sent with no pause except the last, which gets 200 ms before "EX". An empty
    // list opens the port and sends only "EX".
    for (int i = 0; i < names.size(); ++i)
        SComm1->send_step(QStringLiteral("SD PLY") + names[i], i + 1 == names.size() ? 200 : 0);
    SComm1->send_step(QStringLiteral("EX"), 200).then([this] { SComm1->close(); });
}

void frm_sdcard::Command8_Click() {
    if (SComm1->busy()) return;
    QStringList names;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) names << sd_card::file_name(List1->item(i)->text());
    play(names);
}

void frm_sdcard::List1_DblClick() {
    QListWidgetItem* item = List1->currentItem();
    // Only entries whose text contains ".WAV" are played. A double click on any other entry, or
    // while the port is busy, does nothing.
    if (SComm1->busy() || !item || !item->text().contains(QStringLiteral(".WAV"))) return;
    const QString name = sd_card::file_name(item->text());
    setWindowTitle(QStringLiteral("Playing: ") + name);
    play({name});
}

void frm_sdcard::Command4_Click() {
    if (SComm1->busy()) return;
    if (!open_port()) return;
    SComm1->send_step(QStringLiteral("SD PLY/"), 100)
        .send_step(QStringLiteral("SD PLY/"), 100)
        .send_step(QStringLiteral("EX"), 200)
        .then([this] { SComm1->close(); });
}

void frm_sdcard::Command7_Click(int index) {
    if (SComm1->busy()) return;
    // Indices 5..9 are restores and need a Yes first. Backups start without asking.
    if (index >= 5 &&
        platform::msgbox(QStringLiteral("Restore will overwrite existing data, are you really "
                                        "sure you want to restore data?"),
                         platform::kMsgYesNo) != platform::kAnswerYes)
        return;
    if (!open_port()) return;
    // The name joins the kind of work with the button's caption; index 7 gives "restore of Mem.
    // Banks". accepted stays false until the receiver answers the start command.
    card_work_ =
        CardWork{(index < 5 ? QStringLiteral("backup of ") : QStringLiteral("restore of ")) +
                     Command7[index]->text(),
                 QTime::currentTime(), QElapsedTimer(), false};
    card_work_->running.start();
    setWindowTitle(first_upper(card_work_->name) + QStringLiteral(" started at ") +
                   clock_time(card_work_->started) + QStringLiteral("; it takes a few minutes."));
    // The receiver goes on with the backup or restore by itself; a command
    // that nothing answers within the pause never reached it.
    SComm1->send_answered(sd_card::backup_command(index), 5000).then([this] {
        // Once the command is answered, the work counts as started, so a later failure note says
        // it started instead of saying it did not start.
        SComm1->take_input();
        card_work_->accepted = true;
    });
    // The polling is queued right after the start command, so the first state request follows its
    // answer.
    watch_card_work();
}

void frm_sdcard::watch_card_work() {
    SComm1->await_reply(
        QStringLiteral("SD PST"),
        [this](const QString& since) {
            // Only a whole line that names a state from 0 to 4 counts as the reply, so
            // polled_state_ always holds a reply reported_card_state can read.
            if (!TableLink::ends_in_lf(since) || reported_card_state(since) < 0) return false;
            polled_state_ = since;
            return true;
        },
        TableLink::kReplyTimeoutMs);
    SComm1->then([this] {
        // While the card reports 3 and the limit has not passed, an empty step waits
        // kCardWorkPollMs and the next request is queued. Any other state, or the limit, ends the
        // work.
        if (reported_card_state(polled_state_) == kCardProcessing &&
            card_work_->running.elapsed() < platform::limit_ms(kCardWorkLimitMs)) {
            SComm1->then({}, kCardWorkPollMs);
            watch_card_work();
            return;
        }
        end_card_work();
    });
}

void frm_sdcard::end_card_work() {
    // The work is copied before the reset, so the title and box below can still use its name and
    // start time.
    const CardWork work = *card_work_;
    card_work_.reset();
    SComm1->send(QStringLiteral("EX"));
    SComm1->close();
    const QString now = clock_time(QTime::currentTime());
    const auto state = sd_card::card_state(polled_state_);
    const QString status = state ? state->status : QString();
    if (state) {
        Label3->setText(state->status);
        set_lamp(state->color);
    }
    // How it came out: the outcome after the time, what the box adds, its style.
    const int code = reported_card_state(polled_state_);
    QString outcome = QStringLiteral(" ended at ");
    QString said = QStringLiteral(".\nThe card now reports: \"") + status + QLatin1Char('"');
    int style = platform::kMsgInformation;
    // State 3 here means the time limit ended the polling, not the card. The box then points to a
    // fresh read instead of quoting the state.
    if (code == kCardProcessing) {
        outcome = QStringLiteral(" had not ended at ");
        said = QStringLiteral(", and the window stopped asking after it.\n\"Read SD File "
                              "List\" shows the card's state.");
        style = platform::kMsgExclamation;
    } else if (code == kCardError) {
        outcome = QStringLiteral(" failed at ");
        said = QStringLiteral(": the receiver reports \"") + status + QLatin1Char('"');
        style = platform::kMsgExclamation;
    }
    setWindowTitle(first_upper(work.name) + outcome + now + QLatin1Char('.'));
    platform::msgbox(QStringLiteral("The ") + work.name + QStringLiteral(" started at ") +
                         clock_time(work.started) + outcome + now + said,
                     style);
}

QString frm_sdcard::failure_note() const {
    // A card read has the first claim, then a backup or restore. With neither under way, the empty
    // note adds nothing.
    if (reading_card_)
        return QStringLiteral("The card was not read; the window shows what it showed before.");
    if (!card_work_) return {};
    const QString now = clock_time(QTime::currentTime());
    // Not answered means the start command never reached the receiver, so the note does not give
    // the start time.
    if (!card_work_->accepted)
        return QStringLiteral("The ") + card_work_->name + QStringLiteral(" did not start (") +
               now + QStringLiteral(").");
    return QStringLiteral("The ") + card_work_->name + QStringLiteral(" started at ") +
           clock_time(card_work_->started) + QStringLiteral("; at ") + now +
           QStringLiteral(" the receiver stopped answering, so whether it ended is not known.");
}

void frm_sdcard::Command6_Click() {
    // An empty list saves nothing. An empty name from the dialog, as when it is cancelled, also
    // saves nothing.
    if (List1->count() == 0) return;
    const QString name = ask_csv_path();
    if (name.isEmpty()) return;
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    if (!platform::write_lines(name, sd_card::csv_lines(entries)))
        platform::msgbox(QStringLiteral("Could not write ") + name, platform::kMsgExclamation);
}

QString frm_sdcard::ask_csv_path() {
    return ask_csv_save_name();
}

void frm_sdcard::Form_QueryUnload() {
    // "EX" goes out only when the port is still open, for example when the window closes while a
    // backup is being watched.
    if (SComm1->is_open()) SComm1->send(QStringLiteral("EX"));
    table_ports::save_port_choice(Combo4);
}
