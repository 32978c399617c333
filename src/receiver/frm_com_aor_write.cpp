// frm_com_aor: the write sequence: search banks, then per bank its delete,
// its name and its channels.

#include "receiver/frm_com_aor.h"

#include "core/model_state.h"
#include "mainwindow/main_state.h"
#include "platform/scomm.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/wait_pointers.h"
#include "receiver/dv1_codec_state.h"
#include "receiver/dv1_memory_grids.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

namespace {

QString com_aor_write_two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QString line_at(const std::vector<QString>& lines, int index) {
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(index)]
                                                                : QString();
}

} // namespace

void frm_com_aor::Command9_Click() {
    phase_ = Phase::Start;
    open_comms(
        [this] {
            receive_text.clear();
            SComm1->setRThreshold(0);
            mod_scanner_specific::clear_reply_buffers();
            Command3->setEnabled(false);
            Command4->setEnabled(false);
            if (search_ticked()) {
                Command1_Click();
            } else if (banks_ticked()) {
                write_bank = -1;
                Timer5->setEnabled(true);
            }
        },
        [this] {
            Command3->setEnabled(true);
            running_ = false;
            phase_ = Phase::Idle;
        });
}

void frm_com_aor::Command1_Click() {
    if (stop_flag) return;
    ++search_counter;
    if (search_counter > 40) {
        phase_ = Phase::Write;
        write_bank = -1;
        Timer5->setEnabled(true);
        return;
    }
    phase_ = Phase::SearchWrite;
    status(QStringLiteral("Sending search bank: ") + QString::number(search_counter - 1) +
           QStringLiteral(" / 39"));
    take_input();
    Text8->setText(QString::number(write_channel));
    awaited_id = 70;
    SComm1->setRThreshold(1);
    const QString line = line_at(g_search_upload_lines, search_counter);
    if (mod_scanner_specific::search_line_deletes(line)) {
        status(QStringLiteral("Deleting search bank: ") + QString::number(search_counter - 1));
        SComm1->setRThreshold(0);
        write_line(QStringLiteral("SX") + com_aor_write_two(search_counter - 1));
        after(1000, [this] {
            answer_within(take_input(), 1000, reply_line_ended);
            Command1_Click();
        });
        return;
    }
    send_data(QStringLiteral("cmd1"), line);
}

void frm_com_aor::Timer9_Timer(int k) {
    if (stop_flag) return;
    // The 1 s pause after "SS" holds back the next search bank's "SS"; the
    // settings of this one go out as soon as their replies come.
    if (k == 0 && hold_for_pause(last_search_select_, 1000, [this] { Timer9_Timer(0); })) return;
    const size_t row = static_cast<size_t>(std::clamp(search_counter, 0, 40));
    if (k == 0) {
        awaited_id = 71;
        send_data(QStringLiteral("1"),
                  QStringLiteral("SS") + com_aor_write_two(search_counter - 1));
        last_search_select_ = std::chrono::steady_clock::now();
    } else if (k == 1) {
        awaited_id = 72;
        send_data(QStringLiteral("1"), g_search_upload_settings[row][0]);
    } else if (k == 2) {
        awaited_id = 73;
        send_data(QStringLiteral("1"), g_search_upload_settings[row][1]);
    } else {
        return;
    }
    Timer11->setEnabled(false);
    Timer11->setEnabled(true);
}

void frm_com_aor::Timer11_Timer() {
    Timer11->setEnabled(false);
    if (stop_flag) return;
    if (!count_retry()) return;
    SComm1->setRThreshold(0);
    if (!reopen_port()) return;
    write_line(QString());
    after(500, [this] {
        take_input();
        SComm1->setRThreshold(1);
        --search_counter;
        Command1_Click();
    });
}

void frm_com_aor::Timer5_Timer() {
    Timer5->setEnabled(false);
    if (stop_flag) return;
    phase_ = Phase::Write;
    for (;;) {
        ++write_bank;
        write_channel = -1;
        if (write_bank >= g_bank_count) {
            status(QStringLiteral("end upload"));
            write_bank = write_channel = upload_index = -1;
            end_transfer([this] { Timer2->setEnabled(true); });
            return;
        }
        if (banks_ticked() && write_bank < 40 && Check1[write_bank]->isChecked()) break;
    }
    status(QStringLiteral("Sending channel bank data:") + QString::number(write_bank + 1) +
           QStringLiteral(" /") + QString::number(g_bank_count));
    auto name_and_channels = [this] {
        const auto start_channels = [this] {
            upload_index = write_bank * g_channels_per_bank - 1;
            trace(QStringLiteral("cmd10 timer5"));
            command10_Click();
        };
        const QString name = write_bank < static_cast<int>(g_bank_names.size())
                                 ? g_bank_names[static_cast<size_t>(write_bank)]
                                 : QString();
        if ((g_model_code != 101 && g_model_code != 8200) || name.isEmpty()) {
            start_channels();
            return;
        }
        SComm1->setRThreshold(0);
        send_data(QStringLiteral("t5"),
                  g_model_code == 8200 ? QStringLiteral("TB") + Check1[write_bank]->text() + name
                                       : QStringLiteral("MW") + com_aor_write_two(write_bank) +
                                             QStringLiteral(" TT") + name);
        // Polled: its reply starts no step, so it arms no retry either.
        Timer8->setEnabled(false);
        after(500, [this, start_channels] {
            answer_within(take_input(), 500, reply_line_ended);
            start_channels();
        });
    };
    if (Check7->isChecked())
        delete_bank(Check1[write_bank]->text(), write_bank, name_and_channels);
    else
        name_and_channels();
}

void frm_com_aor::delete_bank(const QString& caption, int bank, std::function<void()> then) {
    // Held by the steps below: the pointer goes back when they are done, and
    // also when the transfer ends (or the window goes) before them.
    auto busy = std::make_shared<platform::WaitCursor>();
    take_input();
    SComm1->setRThreshold(0);
    if (g_model_code == 8200)
        write_line(QStringLiteral("MQ") + caption + QStringLiteral("%%"), kCr);
    else if (g_model_code == 5001)
        write_line(QStringLiteral("MQ%%") + com_aor_write_two(bank), kCr);
    else
        write_line(QStringLiteral("MB") + caption.rightJustified(2, QLatin1Char('0')));
    // From here the receiver holds none of the bank's channels until they
    // are written again.
    deleted_bank_ = bank;
    status(QStringLiteral("Wait deleting bank data"));
    // The acknowledgement: com_aor_write_two characters of any kind, waited for on the
    // port itself for at most 80 s.
    int waiting = 0;
    for (int second = 0; second < 80; ++second) {
        status(QStringLiteral("Waiting for bank delete ACK... ") + QString::number(80 - second) +
               QStringLiteral(" sec."));
        waiting = SComm1->wait_for_input(2, 1000);
        if (waiting >= 2 || !SComm1->PortOpen()) break;
    }
    if (waiting < 2) Label4->setText(QString());
    after(500, [this, then, busy] {
        write_line(QStringLiteral("VA"), kCr);
        after(500, [this, then, busy]() mutable {
            answer_within(take_input(), 500, reply_line_ended);
            busy.reset();
            then();
        });
    });
}

void frm_com_aor::command10_Click() {
    if (stop_flag) return;
    ++upload_index;
    ++write_channel;
    if (write_channel > g_channels_per_bank - 1) {
        SComm1->setRThreshold(0);
        Timer5->setEnabled(true);
        return;
    }
    status(QStringLiteral("Sending channel bank ") + QString::number(write_bank) +
           QStringLiteral(" channel: ") + QString::number(write_channel));
    take_input();
    Text8->setText(QString::number(write_channel));
    awaited_id = 30;
    SComm1->setRThreshold(1);
    const QString line = line_at(g_upload_lines, upload_index);
    if (!line.contains(QStringLiteral(" RF0000.0000"))) {
        receive_text.clear();
        send_data(QStringLiteral("cmd10"), line);
        Timer8->setEnabled(true);
        return;
    }
    status(QStringLiteral("Delete channel data bank: ") + QString::number(write_bank) +
           QStringLiteral(" channel: ") + QString::number(write_channel));
    if (Check7->isChecked()) {
        // The bank was deleted: nothing to clear.
        SComm1->setRThreshold(0);
        after(100, [this] { command10_Click(); });
        return;
    }
    // The reply to "MQ" is taken and dropped here, so that it is never taken
    // for the next channel line's.
    SComm1->setRThreshold(0);
    send_data(QStringLiteral("cmd10"), QStringLiteral("MQ") + com_aor_write_two(write_bank) +
                                           com_aor_write_two(write_channel));
    Timer8->setEnabled(false);
    after(200, [this] {
        answer_within(take_input(), 200, reply_line_ended);
        command10_Click();
    });
}

void frm_com_aor::Timer6_Timer(int k) {
    if (stop_flag) return;
    // The 0.5 s pause after a channel's recall holds back the next
    // channel's recall; its settings go out as soon as their replies come.
    if (k == 0 && hold_for_pause(last_write_recall_, 500, [this] { Timer6_Timer(0); })) return;
    trace(QStringLiteral("timer6: ") + QString::number(k) + QStringLiteral("ID= ") +
          QString::number(awaited_id));
    awaited_id = k + 31;
    if (k == 0) {
        send_data(QStringLiteral("t6"), QStringLiteral("MR") + com_aor_write_two(write_bank) +
                                            com_aor_write_two(write_channel));
        last_write_recall_ = std::chrono::steady_clock::now();
    } else {
        const size_t index = static_cast<size_t>(std::max(upload_index, 0));
        send_data(QStringLiteral("t6"), index < g_upload_settings.size()
                                            ? g_upload_settings[index][static_cast<size_t>(k - 1)]
                                            : QString());
    }
    Timer8->setEnabled(true);
}

void frm_com_aor::Timer8_Timer() {
    Timer8->setEnabled(false);
    platform::beep();
    if (stop_flag) return;
    if (!count_retry()) return;
    SComm1->setRThreshold(0);
    if (!reopen_port()) return;
    write_line(QString());
    after(500, [this] {
        take_input();
        SComm1->setRThreshold(1);
        awaited_id = 30;
        --upload_index;
        --write_channel;
        trace(QStringLiteral("cmd10 timer8 id:30"));
        command10_Click();
    });
}

QString frm_com_aor::cut_write_account() const {
    const auto ticked = [this](int b) { return b < 40 && Check1[b]->isChecked(); };
    const auto at = [](int bank, int channel) {
        return com_aor_write_two(bank) + QLatin1Char('/') + com_aor_write_two(channel);
    };
    QStringList written;
    QStringList not_written;
    QString last;
    QString deleted;
    if (phase_ == Phase::SearchWrite) {
        const int done = std::clamp(search_counter - 1, 0, 40);
        std::vector<int> numbers;
        for (int n = 0; n < done; ++n)
            numbers.push_back(n);
        if (!numbers.empty()) written << numbers_text(QStringLiteral("search bank"), numbers);
        not_written << QStringLiteral("the search banks from ") + com_aor_write_two(done) +
                           QStringLiteral(" on");
        if (banks_ticked()) not_written << QStringLiteral("the banks");
    } else {
        if (search_ticked()) written << QStringLiteral("search banks 00 to 39");
        // The bank under way is done once its last channel is; of the others
        // only those before it.
        const bool bank_done = write_channel > g_channels_per_bank - 1;
        std::vector<int> done;
        for (int b = 0; b < write_bank && b < g_bank_count; ++b)
            if (ticked(b)) done.push_back(b);
        if (bank_done) done.push_back(write_bank);
        const int channels = bank_done ? 0 : std::max(write_channel, 0);
        if (!done.empty()) written << numbers_text(QStringLiteral("bank"), done);
        if (channels == 1)
            written << QStringLiteral("channel ") + at(write_bank, 0);
        else if (channels > 1)
            written << QStringLiteral("channels ") + at(write_bank, 0) + QStringLiteral(" to ") +
                           at(write_bank, channels - 1);
        if (channels > 0)
            last = at(write_bank, channels - 1);
        else if (!done.empty())
            last = at(done.back(), g_channels_per_bank - 1);
        if (!bank_done && write_bank >= 0) {
            not_written << QStringLiteral("the channels from ") + at(write_bank, channels) +
                               QStringLiteral(" on");
            // A deleted bank lacks every channel not yet written again.
            if (deleted_bank_ == write_bank) {
                QStringList missing;
                for (int c = channels; c < g_channels_per_bank; ++c) {
                    const QString line =
                        line_at(g_upload_lines, write_bank * g_channels_per_bank + c);
                    if (!line.isEmpty() && !line.contains(QStringLiteral(" RF0000.0000")))
                        missing << com_aor_write_two(c);
                }
                if (!missing.isEmpty())
                    deleted = QStringLiteral(" Bank ") + com_aor_write_two(write_bank) +
                              QStringLiteral(" was deleted and not written again in full: the "
                                             "receiver is missing its channel") +
                              (missing.size() == 1 ? QStringLiteral(" ") : QStringLiteral("s ")) +
                              missing.join(QStringLiteral(", ")) + QStringLiteral(" (") +
                              QString::number(missing.size()) +
                              QString::fromLatin1(missing.size() == 1 ? " channel" : " channels") +
                              QStringLiteral(" of the document).");
            }
        } else if (bank_done) {
            int next = write_bank + 1;
            while (next < g_bank_count && !ticked(next))
                ++next;
            if (next < g_bank_count)
                not_written << QStringLiteral("the banks from ") + com_aor_write_two(next) +
                                   QStringLiteral(" on");
        }
    }
    if (written.isEmpty() && deleted.isEmpty()) return QString();
    QString text = QStringLiteral("The write is incomplete: ");
    const bool one =
        written.size() == 1 && (written.first().startsWith(QStringLiteral("bank ")) ||
                                written.first().startsWith(QStringLiteral("channel ")));
    text += written.isEmpty() ? QStringLiteral("nothing was written")
                              : written.join(QStringLiteral(" and ")) +
                                    (one ? QStringLiteral(" was") : QStringLiteral(" were")) +
                                    QStringLiteral(" written");
    if (!last.isEmpty())
        text += QStringLiteral(" (the last: bank/channel ") + last + QLatin1Char(')');
    if (!not_written.isEmpty())
        text += QStringLiteral("; ") + not_written.join(QStringLiteral(" and ")) +
                QStringLiteral(" were not written");
    return text + QLatin1Char('.') + deleted + QStringLiteral(" Write them again.");
}
