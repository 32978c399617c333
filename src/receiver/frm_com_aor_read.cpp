// frm_com_aor: the read sequence: bank names, channels, search banks.

#include "receiver/frm_com_aor.h"

#include "core/model_state.h"
#include "core/tone_tables.h"
#include "grid/grid_primitives.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/scomm.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "receiver/ar8200_reply_filter.h"
#include "receiver/dv1_codec_state.h"
#include "receiver/dv1_memory_grids.h"
#include "receiver/dv1_reply_parser.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// How long the read waits for answers still owed while the receiver says
// nothing; what has not come by then is taken as lost. A receiver that is
// slow with one answer holds back the ones after it, so the time counts from
// its last answer, not from the request.
constexpr int kLateAnswerMs = 20000;
std::chrono::milliseconds late_answer_age() {
    return std::chrono::milliseconds(platform::limit_ms(kLateAnswerMs));
}

QString two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The per-channel queries after "MA": step k sends kComAorReadQueries[k - 1].
const char* const kComAorReadQueries[] = {"SH", "CI", "DI", "IF", "CM", "DS", "NR", "CN",
                                          "OF", "AT", "PP", "LQ", "NQ", "SQ", "VQ", "CC",
                                          "PC", "NC", "OT", "AC", "RG", "PC", "NM", "TS"};

QString& bank_text(int bank) {
    static QString none;
    if (bank < 0 || bank >= static_cast<int>(g_bank_replies.size())) {
        none.clear();
        return none;
    }
    return g_bank_replies[static_cast<size_t>(bank)];
}

} // namespace

void frm_com_aor::Command8_Click() {
    List1->clear();
    List2->clear();
    for (int i = 0; i <= 100 && i < static_cast<int>(g_bank_replies.size()); ++i)
        g_bank_replies[static_cast<size_t>(i)].clear();
    write_bank = -1;
    read_bank = -1;
    search_counter = 0;
    receive_text.clear();
    late_requests_.clear();
    given_up_.reset();
    after_late_values_ = nullptr;
    asking_again_ = false;
    ++late_values_ticket_;
    phase_ = Phase::Start;
    open_comms([this] { Timer7->setEnabled(true); },
               [this] {
                   Command3->setEnabled(true);
                   running_ = false;
                   phase_ = Phase::Idle;
               });
}

void frm_com_aor::Timer7_Timer() {
    Timer7->setEnabled(false);
    if (stop_flag) return;
    if (banks_ticked()) {
        do {
            ++read_bank;
        } while (read_bank < g_bank_count && !(read_bank < 40 && Check1[read_bank]->isChecked()));
        if (read_bank > g_bank_count - 1) {
            status(QStringLiteral("END CHANNELS 1"));
            if (g_model_code == 8200)
                filter_freqs();
            else
                mod_scanner_specific::parse_memory_replies(banks_ticked(), search_ticked(),
                                                           Check2->isChecked());
            data_received_ = true;
            search_counter = 0;
            if (search_ticked()) {
                Command11_Click();
                return;
            }
            finish_read();
            return;
        }
        phase_ = Phase::Read;
        // No channel of this bank is read yet (its name comes first).
        read_channel = 0;
        channel_text_start_ = 0;
        settle_taken_input(take_input());
        receive_text.clear();
        if (g_model_code != 101) {
            ask_first_channel();
            return;
        }
        ask_bank_name();
        return;
    }
    if (search_ticked()) {
        search_counter = 0;
        Command11_Click();
    }
}

void frm_com_aor::ask_bank_name() {
    // Asked as any read request: its answer is waited for, a late one is
    // taken, one that is not this bank's name is asked again.
    awaited_id = kNameReplyId;
    receive_text.clear();
    name_asked_ = std::chrono::steady_clock::now();
    write_line(QStringLiteral("MW") + two(read_bank));
    SComm1->setRThreshold(1);
    arm_read_timeout();
    List1->addItem(QStringLiteral("MW") + two(read_bank));
}

void frm_com_aor::take_bank_name(const QString& reply) {
    bool found = false;
    const QString name = mod_scanner_specific::bank_name_from_reply(reply, &found);
    if (found && read_bank >= 0 && read_bank < static_cast<int>(g_bank_names.size()))
        g_bank_names[static_cast<size_t>(read_bank)] = name;
    receive_text.clear();
    // The first channel keeps the name's pause after the name's request.
    if (hold_for_pause(name_asked_, 500, [this] { ask_first_channel(); })) return;
    ask_first_channel();
}

void frm_com_aor::ask_first_channel() {
    if (stop_flag) return;
    if (wait_for_owed_answers([this] { ask_first_channel(); })) return;
    awaited_id = 1;
    read_channel = 0;
    channel_text_start_ = static_cast<int>(bank_text(read_bank).size());
    Text4->setText(QStringLiteral("00"));
    status(QStringLiteral("Reading channels: 00"));
    write_line(QStringLiteral("MR") + bank_key(read_bank) + QStringLiteral("00"));
    SComm1->setRThreshold(1);
    arm_read_timeout();
    List1->addItem(QStringLiteral("MA") + two(read_bank) + QStringLiteral("00"));
}

void frm_com_aor::Timer4_Timer(int k) {
    if (stop_flag) return;
    if (wait_for_owed_answers([this, k] { Timer4_Timer(k); })) return;
    const QString command =
        k == 0 ? (g_model_code == 101 ? QStringLiteral("MA") : QStringLiteral("RX")) +
                     two(read_bank) + Text4->text()
               : QString::fromLatin1(kComAorReadQueries[k - 1]);
    awaited_id = k + 2;
    // The query goes out when its step is due; keeping the last reply and
    // showing the bank's text come after, so they do not lengthen the step.
    // No reply is taken before this handler returns.
    write_line(command);
    arm_read_timeout();
    bank_text(read_bank) += receive_text;
    Text6->setText(bank_text(read_bank).right(200));
    receive_text.clear();
}

void frm_com_aor::finish_channel() {
    awaited_id = 1;
    bank_text(read_bank) = QStringLiteral("id21: ") + bank_text(read_bank) + receive_text;
    receive_text.clear();
    channel_text_start_ = static_cast<int>(bank_text(read_bank).size());
    given_up_.reset();
    ++read_channel;
    // A late answer of this channel's queries must not pass for the next
    // channel's (or the next bank's) answer to the same query.
    if (wait_for_owed_answers([this] { ask_next_channel(); })) return;
    ask_next_channel();
}

void frm_com_aor::ask_next_channel() {
    awaited_id = 1;
    if (read_channel < 51) {
        Text4->setText(two(read_channel));
        write_line(QStringLiteral("MR") + bank_key(read_bank) + two(read_channel));
        arm_read_timeout();
        status(QStringLiteral("Reading channels: ") + QString::number(read_bank) +
               QStringLiteral(" / ") + two(read_channel));
        List1->addItem(QStringLiteral("MR") + two(read_bank) + two(read_channel));
        return;
    }
    SComm1->setRThreshold(0);
    QString& text = bank_text(read_bank);
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (Check2->isChecked()) {
        QDir().mkpath(debug_folder);
        platform::write_text(debug_folder + QStringLiteral("/buffer") + QString::number(read_bank) +
                                 QStringLiteral(".txt"),
                             text);
    }
    Timer7->setEnabled(true);
}

void frm_com_aor::ask_read_again() {
    // The request given up on may still be answered: that answer is its
    // own, never the answer of the request asked after it.
    if (const receiver_replies::Request given_up = awaited_read_request(); !given_up.code.isEmpty())
        late_requests_.add(given_up, std::chrono::steady_clock::now());
    note_given_up_step();
    if (phase_ == Phase::SearchRead) {
        Timer14_Timer();
        return;
    }
    if (awaited_id == kNameReplyId) {
        ask_after_wake([this] { ask_bank_name(); });
        return;
    }
    ask_after_wake([this] {
        // The channel is asked again from its recall, which selects the
        // channel its queries read; what came for it so far goes.
        QString& text = bank_text(read_bank);
        if (channel_text_start_ >= 0 && channel_text_start_ <= static_cast<int>(text.size()))
            text.truncate(channel_text_start_);
        receive_text.clear();
        awaited_id = 1;
        Text4->setText(two(read_channel));
        SComm1->setRThreshold(1);
        write_line(QStringLiteral("MR") + bank_key(read_bank) + two(read_channel));
        arm_read_timeout();
        List1->addItem(QStringLiteral("MR") + two(read_bank) + two(read_channel));
    });
}

void frm_com_aor::Command11_Click() {
    if (stop_flag) return;
    // A late answer of an earlier search bank's "IF" or "AT" must not pass
    // for this one's. A search bank asked again goes out at once.
    if (!std::exchange(asking_again_, false)) {
        if (wait_for_owed_answers([this] { Command11_Click(); })) return;
        // A new search bank: no step of it was given up on.
        given_up_.reset();
    }
    ++search_counter;
    if (search_counter <= 40) {
        if (!search_ticked() || stop_flag) return;
        phase_ = Phase::SearchRead;
        settle_taken_input(take_input());
        awaited_id = 80;
        SComm1->setRThreshold(1);
        search_text_start_ = static_cast<int>(receive_text.size());
        read_data(QStringLiteral("SR") + two(search_counter - 1));
        // Each request of a search bank waits for its answer as long as a
        // channel's does; without one the bank is asked again, a few times
        // at most.
        arm_read_timeout();
        status(QStringLiteral("Reading search bank: ") + QString::number(search_counter - 1));
        return;
    }
    hand_over_search_replies();
    finish_read();
}

void frm_com_aor::hand_over_search_replies() {
    QString text = receive_text;
    text.replace(QLatin1Char('\r'), QStringLiteral("*** "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (g_bank_replies.size() > 40) g_bank_replies[40] = text;
    if (g_model_code == 101) {
        mod_scanner_specific::parse_memory_replies(false, true, Check2->isChecked());
        data_received_ = true;
    }
}

void frm_com_aor::Timer12_Timer(int k) {
    if (stop_flag) return;
    if (wait_for_owed_answers([this, k] { Timer12_Timer(k); })) return;
    // A search bank is selected no sooner than 1 s after the last one was:
    // the pause after "SS" holds back the next "SS", not the steps between.
    if (k == 0 && hold_for_pause(last_search_select_, 1000, [this] { Timer12_Timer(0); })) return;
    awaited_id = k + 81;
    // The request goes out when its step is due; its retry and time-out are
    // armed after it.
    if (k == 0) {
        read_data(QStringLiteral("SS") + two(search_counter - 1));
        last_search_select_ = std::chrono::steady_clock::now();
    } else if (k == 1 && g_model_code == 101)
        read_data(QStringLiteral("IF"));
    else if (k == 2)
        read_data(QStringLiteral("AT"));
    arm_read_timeout();
}

void frm_com_aor::Timer14_Timer() {
    Timer14->setEnabled(false);
    // One silence is one try, whichever of the two limits saw it first.
    Timer3->setEnabled(false);
    if (stop_flag) return;
    ask_after_wake([this] {
        SComm1->setRThreshold(1);
        settle_taken_input(take_input());
        // What came for this search bank is asked again from its start.
        receive_text.truncate(search_text_start_);
        --search_counter;
        asking_again_ = true;
        Command11_Click();
    });
}

void frm_com_aor::filter_freqs() {
    QString text;
    for (int i = 0; i <= 100 && i < static_cast<int>(g_bank_replies.size()); ++i)
        text += g_bank_replies[static_cast<size_t>(i)] + QLatin1Char(' ');
    if (Check2->isChecked()) {
        QDir().mkpath(debug_folder);
        platform::write_text(debug_folder + QStringLiteral("/totalbuffer.txt"), text);
        platform::write_text(debug_folder + QStringLiteral("/totalbuffer2.txt"),
                             g_bank_replies.size() > 40 ? g_bank_replies[40] : QString());
    }
    frm_editor* form = g_main_form;
    if (!form) return;
    const mod_scanner_specific::Filtered8200 found = mod_scanner_specific::filter_8200_replies(
        text, g_ctcss_tones_8200, g_col_alpha, g_col_tone);
    bool changed = false;
    auto store = [&changed](FlexGrid* grid, const mod_scanner_specific::Record8200& r, int row) {
        if (!grid || row < 1 || row >= grid->Rows()) return;
        for (const auto& [caption, value] : r.cells) {
            const int col = gridedit::g_get_colnum(grid, caption);
            if (col < 1) continue;
            grid->setTextMatrix(row, col, value);
            changed = true;
        }
    };
    for (const auto& r : found.searches)
        store(form->limgrid[0], r, r.index);
    for (const auto& r : found.channels)
        store(form->convgrid[r.bank], r, r.index + 1);
    if (changed) g_doc_modified = 1;
}

void frm_com_aor::skip_missing_unit() {
    Timer3->setEnabled(false);
    stop_retry_timers();
    if (phase_ == Phase::Read && awaited_id == kNameReplyId) {
        // The bank keeps the name it had; the message names it.
        missing_bank_names_ << QString::number(read_bank);
        receive_text.clear();
        ask_first_channel();
        return;
    }
    if (phase_ == Phase::SearchRead) {
        missing_search_banks_ << two(search_counter - 1);
        // What came for this search bank goes, so that no garbled part of it
        // reaches the parser; the next search bank follows.
        receive_text.truncate(search_text_start_);
        Command11_Click();
        return;
    }
    missing_channels_ << QString::number(read_bank) + QLatin1Char('/') + two(read_channel);
    // The channel's replies so far go: a row half filled from them would look
    // read. The next channel follows.
    QString& text = bank_text(read_bank);
    if (channel_text_start_ >= 0 && channel_text_start_ <= static_cast<int>(text.size()))
        text.truncate(channel_text_start_);
    receive_text.clear();
    finish_channel();
}

QString frm_com_aor::missing_units_text() const {
    const auto listed = [](const QStringList& items) {
        constexpr int kShown = 20;
        QString text = items.mid(0, kShown).join(QStringLiteral(", "));
        if (items.size() > kShown)
            text += QStringLiteral(" and ") + QString::number(items.size() - kShown) +
                    QStringLiteral(" more");
        return text;
    };
    QStringList parts;
    if (!missing_channels_.isEmpty())
        parts << QStringLiteral("channels (bank/channel) ") + listed(missing_channels_);
    if (!missing_search_banks_.isEmpty())
        parts << QStringLiteral("search banks ") + listed(missing_search_banks_);
    if (!missing_bank_names_.isEmpty())
        parts << QStringLiteral("names of banks ") + listed(missing_bank_names_);
    return parts.join(QStringLiteral("; "));
}

void frm_com_aor::finish_read() {
    const QString missing = missing_units_text();
    if (missing.isEmpty()) {
        end_transfer([this] { Timer2->setEnabled(true); });
        return;
    }
    // The window stays open with this text in its status line.
    fail_transfer(QStringLiteral("Error, the read is incomplete: no clear reply came for ") +
                  missing + QStringLiteral(". These were not read; read them again."));
}

QString frm_com_aor::keep_cut_read() {
    const auto ticked = [this](int b) { return b < 40 && Check1[b]->isChecked(); };
    QStringList kept;
    QStringList not_read;
    if (phase_ == Phase::Read) {
        // The banks before this one are complete, and this one too once its
        // last channel is done; of a bank under way its complete channels
        // are kept, not the one that was cut.
        const bool bank_done = read_channel >= 51;
        std::vector<int> done;
        for (int b = 0; b < read_bank; ++b)
            if (ticked(b)) done.push_back(b);
        if (bank_done) done.push_back(read_bank);
        const int channels = bank_done ? 0 : std::min(read_channel, g_channels_per_bank);
        if (done.empty() && channels == 0) return QString();
        if (!bank_done) {
            QString& text = bank_text(read_bank);
            if (channel_text_start_ >= 0 && channel_text_start_ < static_cast<int>(text.size()))
                text.truncate(channel_text_start_);
            text.replace(QLatin1Char('\r'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        if (g_model_code == 8200)
            filter_freqs();
        else
            mod_scanner_specific::parse_memory_replies(true, false, Check2->isChecked());
        data_received_ = true;
        if (!done.empty()) kept << receiver_write::numbers_text(QStringLiteral("bank"), done);
        if (channels == 1)
            kept << QStringLiteral("channel ") + two(read_bank) + QStringLiteral("/00");
        else if (channels > 1)
            kept << QStringLiteral("channels ") + two(read_bank) + QStringLiteral("/00 to ") +
                        two(read_bank) + QLatin1Char('/') + two(channels - 1);
        if (!bank_done) {
            not_read << QStringLiteral("the channels from ") + two(read_bank) + QLatin1Char('/') +
                            two(channels) + QStringLiteral(" on");
        } else {
            int next = read_bank + 1;
            while (next < g_bank_count && !ticked(next))
                ++next;
            if (next < g_bank_count)
                not_read << QStringLiteral("the banks from ") + two(next) + QStringLiteral(" on");
        }
        if (search_ticked()) not_read << QStringLiteral("the search banks");
    } else {
        // The memory banks were all read (and went into the grids) before
        // the search banks.
        if (banks_ticked()) {
            std::vector<int> done;
            for (int b = 0; b < g_bank_count; ++b)
                if (ticked(b)) done.push_back(b);
            if (!done.empty()) kept << receiver_write::numbers_text(QStringLiteral("bank"), done);
        }
        const int searched = std::clamp(search_counter - 1, 0, 40);
        if (searched > 0) {
            // What came for the search bank that was cut goes.
            receive_text.truncate(search_text_start_);
            hand_over_search_replies();
            std::vector<int> numbers;
            for (int n = 0; n < searched; ++n)
                numbers.push_back(n);
            kept << receiver_write::numbers_text(QStringLiteral("search bank"), numbers);
        }
        if (kept.isEmpty()) return QString();
        not_read << QStringLiteral("the search banks from ") + two(searched) +
                        QStringLiteral(" on");
    }
    const bool one = kept.size() == 1 && (kept.first().startsWith(QStringLiteral("bank ")) ||
                                          kept.first().startsWith(QStringLiteral("channel ")) ||
                                          kept.first().startsWith(QStringLiteral("search bank ")));
    QString text = QStringLiteral("The read is incomplete: ") + kept.join(QStringLiteral(" and ")) +
                   (one ? QStringLiteral(" was") : QStringLiteral(" were")) +
                   QStringLiteral(" read and kept");
    if (!not_read.isEmpty())
        text += QStringLiteral("; ") + not_read.join(QStringLiteral(" and ")) +
                QStringLiteral(" were not read");
    const QString missing = missing_units_text();
    if (!missing.isEmpty()) text += QStringLiteral("; no clear reply came for ") + missing;
    return text + QStringLiteral(". Read them again.");
}

bool frm_com_aor::reply_has_form(const QString& reply) const {
    // The forms are those of model 101's replies; the other receivers' are
    // taken as they come.
    if (g_model_code != 101) return true;
    // A reply is line noise only when it cannot be a reply. The read takes
    // its path by a reply's length alone and leaves what a reply holds to
    // the parser, so only what the parser relies on is checked: the memory
    // line's key, and a query reply's code; every printable character after
    // them is a value (a hex NAC "PCF7E", a mode code "MD0F0").
    QString text = reply;
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // A reply is printable text: a control character inside it is noise.
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    if (text.contains(control)) return false;
    const int id = awaited_id;
    // Replies that only move the chain on are taken whatever printable text
    // they hold, the empty line too: the selection of a search bank ("OK",
    // "*", "ACK", "SSnn", a bare line end) and every acknowledgement of the
    // write. Nothing reads them.
    if (id == 81 || (id >= 30 && id <= 73)) return true;
    if (text.isEmpty()) return false;
    // A refusal: the receiver has no such channel (or search bank).
    const bool refusal = text == QLatin1String("ERR");
    // The channel's memory line: its key, then its fields after a blank.
    const auto memory_line = [&text](const QString& key) {
        return text.startsWith(key) && text.size() > key.size() &&
               text[key.size()] == QLatin1Char(' ');
    };
    // A query's reply: one of the codes it may come back with, then its value.
    const auto coded = [&text](std::initializer_list<QLatin1String> codes) {
        for (QLatin1String code : codes)
            if (text.startsWith(code)) return true;
        return false;
    };
    if (id == 1) {
        // The recall: a 3-character reply ("*", "1", "0" with its line end)
        // goes on with "MA" whatever it holds, and "MA" is checked then. A
        // reply of any other length finishes the channel with what it holds,
        // so it must say what became of the channel: the receiver has none,
        // or here is its memory line.
        if (reply.size() == 3) return true;
        return refusal || memory_line(QStringLiteral("MX") + two(read_bank) + two(read_channel));
    }
    if (id == 2)
        return refusal || memory_line(QStringLiteral("MX") + two(read_bank) + Text4->text());
    if (id >= 3 && id <= 26) {
        const QLatin1String code(kComAorReadQueries[id - 3]);
        // "LQ" comes back as the level squelch ("LQnn") or as the notch
        // setting ("LSn"), whichever the receiver gives.
        if (code == QLatin1String("LQ")) return coded({QLatin1String("LQ"), QLatin1String("LS")});
        return coded({code});
    }
    if (id == kNameReplyId) {
        bool found = false;
        mod_scanner_specific::bank_name_from_reply(text, &found);
        // A name reply that numbers its bank must number this one.
        const bool numbered = text.size() >= 4 && text[2].isDigit() && text[3].isDigit();
        return found && (!numbered || text.startsWith(QStringLiteral("MW") + two(read_bank)));
    }
    if (id == 80) return memory_line(QStringLiteral("SE") + two(search_counter - 1));
    if (id == 82) return coded({QLatin1String("IF")});
    if (id == 83) return coded({QLatin1String("AT")});
    return true;
}

receiver_replies::Request frm_com_aor::awaited_read_request() const {
    if (phase_ == Phase::SearchRead) {
        static const char* const kSearchCodes[] = {"SR", "SS", "IF", "AT"};
        const int step = awaited_id - 80;
        return {step >= 0 && step <= 3 ? QString::fromLatin1(kSearchCodes[step]) : QString(),
                two(search_counter - 1)};
    }
    if (awaited_id == kNameReplyId) return {QStringLiteral("MW"), two(read_bank)};
    QString code;
    if (awaited_id == 1)
        code = QStringLiteral("MR");
    else if (awaited_id == 2)
        code = QStringLiteral("MA");
    else if (awaited_id >= 3 && awaited_id <= 26)
        code = QString::fromLatin1(kComAorReadQueries[awaited_id - 3]);
    return {code, two(read_bank) + two(read_channel)};
}

namespace {
// Where the line that begins at `from` ends (after its CR LF, CR or LF).
qsizetype end_of_line(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) return i + 1;
        if (text[i] == QLatin1Char('\r'))
            return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? i + 2 : i + 1;
    }
    return text.size();
}
} // namespace

bool frm_com_aor::drop_late_reply(int& reply_start) {
    if (!reading()) return false;
    const auto now = std::chrono::steady_clock::now();
    late_requests_.expire(now, late_answer_age());
    // The line taken is the late answer of the step the unit was given up
    // at: what the unit had collected before that step goes back.
    bool resumed = false;
    // One line of what came: true when it is no answer to the awaited
    // request (it is dropped), false when it is taken as that answer.
    const auto dropped = [this, now, &resumed](const QString& line) {
        const auto drop = [&](const char* why) {
            trace(QLatin1String(why) + QStringLiteral(": ") + line.trimmed());
            return true;
        };
        // Nothing is asked while the read waits for late answers: whatever
        // comes is one of them or no answer at all. Only an answer owed
        // keeps the wait going.
        if (after_late_values_) {
            if (late_requests_.take(line)) late_requests_.heard(now);
            return drop("late answer");
        }
        late_requests_.heard(now);
        // The request has its answer already (its next step is due): a
        // second answer is a late one, or answers nothing asked.
        if (read_answered_) {
            late_requests_.take(line);
            return drop("no request");
        }
        const receiver_replies::Request awaited = awaited_read_request();
        // However late, the answer of the step the unit was given up at is
        // that step's: the unit goes on from there (a late memory line goes
        // on with the queries, a late query or search step with the next).
        if (answers_given_up_step(line, awaited)) {
            take_given_up_answer(awaited);
            resumed = true;
            return false;
        }
        QString kind;
        const QString unit = receiver_replies::named_unit(line, &kind);
        if (!unit.isEmpty()) {
            // A memory line, search line or bank name is the answer of the
            // unit it names.
            const bool own = unit == awaited.unit &&
                             (kind == QLatin1String("MX") ? awaited.code == QLatin1String("MR") ||
                                                                awaited.code == QLatin1String("MA")
                              : kind == QLatin1String("SE") ? awaited.code == QLatin1String("SR")
                                                            : awaited.code == QLatin1String("MW"));
            if (!own) {
                late_requests_.take(line);
                return drop("stray line");
            }
            read_answered_ = true;
            return false;
        }
        // While the bare line end that woke the link is owed its answer, the
        // receiver is still answering what went out before it, in turn: a
        // line is the answer of the oldest of those it fits. Where that is
        // the awaited request itself, given up on and asked again, it is the
        // awaited answer (as good as the second one, which stays owed).
        if (late_requests_.owes_line_end()) {
            if (const receiver_replies::Request* first = late_requests_.first_answered_by(line)) {
                if (!(*first == awaited)) {
                    late_requests_.take(line);
                    return drop("late answer");
                }
                read_answered_ = true;
                return false;
            }
        }
        // The awaited request's own answer is taken; the selection of a
        // search bank takes any line, so there a late query answer is looked
        // for first.
        if (awaited.code == QLatin1String("SS") && late_requests_.take(line, awaited.code))
            return drop("late answer");
        if (!reply_has_form(line) && late_requests_.take(line)) return drop("late answer");
        // Its answer, or line noise in its place (asked again, counted).
        read_answered_ = true;
        return false;
    };
    // A late line and the awaited answer may come in one piece: each line
    // is looked at alone, and only the one taken is left for the dispatch.
    bool taken = false;
    for (qsizetype at = reply_start; at < receive_text.size();) {
        const qsizetype end = end_of_line(receive_text, at);
        if (dropped(receive_text.mid(at, end - at))) {
            receive_text.remove(at, end - at);
            continue;
        }
        taken = true;
        at = end;
        if (std::exchange(resumed, false)) {
            const int restored = restore_given_up_text();
            at += restored;
            reply_start += restored;
        }
    }
    // The wait for late answers is over once the last of them came; lines
    // that came with it came before anything was asked anew.
    if (!taken && after_late_values_ && late_requests_.empty()) end_wait_for_owed_answers();
    return !taken;
}

void frm_com_aor::note_given_up_step() {
    const receiver_replies::Request awaited = awaited_read_request();
    // Asked again from its first request, a unit keeps the step it had
    // reached; a bank's name has no steps.
    if (awaiting_units_first_request() || awaited_id == kNameReplyId) {
        if (given_up_ && given_up_->request.unit != awaited.unit) given_up_.reset();
        return;
    }
    GivenUpStep step{awaited, awaited_id, QString()};
    if (phase_ == Phase::SearchRead) {
        step.text = receive_text.mid(search_text_start_);
    } else {
        const QString& text = bank_text(read_bank);
        if (channel_text_start_ >= 0 && channel_text_start_ <= static_cast<int>(text.size()))
            step.text = text.mid(channel_text_start_);
    }
    given_up_ = std::move(step);
}

bool frm_com_aor::answers_given_up_step(const QString& line,
                                        const receiver_replies::Request& awaited) const {
    if (!given_up_ || awaited.unit != given_up_->request.unit) return false;
    // Only while the unit is asked again from its first request: once that
    // is answered, the unit is read anew and the step is asked again.
    if (!awaiting_units_first_request()) return false;
    // The receiver answers in turn: the line is the oldest owed answer it
    // fits.
    const receiver_replies::Request* first = late_requests_.first_answered_by(line);
    return first && *first == given_up_->request;
}

void frm_com_aor::take_given_up_answer(const receiver_replies::Request& asked_again) {
    late_requests_.remove(given_up_->request);
    late_requests_.add(asked_again, std::chrono::steady_clock::now());
    awaited_id = given_up_->awaited_id;
    read_answered_ = true;
    trace(QStringLiteral("late answer of the step given up on: ") + given_up_->request.code);
}

int frm_com_aor::restore_given_up_text() {
    if (!given_up_) return 0;
    const QString text = std::exchange(given_up_, std::nullopt)->text;
    if (phase_ == Phase::SearchRead) {
        receive_text.insert(search_text_start_, text);
        return static_cast<int>(text.size());
    }
    QString& bank = bank_text(read_bank);
    if (channel_text_start_ >= 0 && channel_text_start_ <= static_cast<int>(bank.size()))
        bank.truncate(channel_text_start_);
    bank += text;
    return 0;
}

void frm_com_aor::settle_taken_input(const QString& text) {
    if (!reading() || text.isEmpty()) return;
    late_requests_.heard(std::chrono::steady_clock::now());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = end_of_line(text, at);
        const QString line = text.mid(at, end - at);
        // A part without its line end is no whole answer.
        if (reply_line_ended(line) && late_requests_.take(line))
            trace(QStringLiteral("late answer: ") + line.trimmed());
        at = end;
    }
}

bool frm_com_aor::wait_for_owed_answers(std::function<void()> then) {
    late_requests_.expire(std::chrono::steady_clock::now(), late_answer_age());
    if (late_requests_.empty()) return false;
    // Nothing is asked meanwhile, so nothing has a time limit but the wait.
    Timer3->setEnabled(false);
    after_late_values_ = std::move(then);
    trace(QStringLiteral("waiting for late answers"));
    watch_owed_answers(++late_values_ticket_);
    return true;
}

void frm_com_aor::watch_owed_answers(int ticket) {
    using namespace std::chrono;
    const auto due = late_requests_.last_activity() + late_answer_age();
    const auto now = steady_clock::now();
    const int generation = generation_;
    QTimer::singleShot(
        ceil<milliseconds>(std::max(due - now, steady_clock::duration::zero())) + milliseconds(1),
        Qt::PreciseTimer, this, [this, ticket, generation] {
            if (generation != generation_ || ticket != late_values_ticket_ || !after_late_values_)
                return;
            // What did not come while the receiver said nothing was lost;
            // while it still answers, the wait goes on.
            late_requests_.expire(steady_clock::now(), late_answer_age());
            if (late_requests_.empty())
                end_wait_for_owed_answers();
            else
                watch_owed_answers(ticket);
        });
}

void frm_com_aor::end_wait_for_owed_answers() {
    ++late_values_ticket_;
    std::exchange(after_late_values_, nullptr)();
}

void frm_com_aor::stop_read() {
    const QString account = reading() ? keep_cut_read() : QString();
    // The user stopped it: no box, but the status line (whole in its
    // tooltip) says what the document now holds, never that the read ended.
    const QString told = account.isEmpty()
                             ? QStringLiteral("The read was stopped before anything was read.")
                             : QStringLiteral("The read was stopped. ") + account;
    end_transfer([this, told] { status(told); });
}
