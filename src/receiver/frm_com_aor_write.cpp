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
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// Pads to two digits with a leading zero, so 5 gives "05" and 12 stays "12". Longer numbers are
// not cut, and -1 gives "-1".
QString com_aor_write_two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The key of a write step in the ledger of answers: the same for the same
// command sent again.
QString write_step_key(const char* kind, int unit, int id = 0) {
    // For example, ("c", 17, 30) gives "c17:30". A retry of the same step builds the same key, so
    // a late answer can be matched to the command it belongs to. The part before ':' names the
    // unit; the answers file reads it back that way.
    return QString::fromLatin1(kind) + QString::number(unit) + QLatin1Char(':') +
           QString::number(id);
}

// An index outside the list gives an empty line instead of reading past the end.
QString line_at(const std::vector<QString>& lines, int index) {
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(index)]
                                                                : QString();
}

} // namespace

void frm_com_aor::Command9_Click() {
    // The write is under way from Send on: "Stop" during the start-up burst,
    // or before the first write command, gives the write's account (nothing
    // sent yet), from a record of this write.
    phase_ = Phase::Write;
    begin_write_record();
    // Clears the ledger and the awaited step, so that no answer or carried partial line from an
    // earlier write is counted against this one.
    write_answers_.clear();
    awaited_serial_ = wake_serial_ = 0;
    awaited_key_.clear();
    answer_carry_.clear();
    write_answer_ready_ = false;
    open_comms(
        [this] {
            receive_text.clear();
            SComm1->setRThreshold(0);
            mod_scanner_specific::clear_reply_buffers();
            Command3->setEnabled(false);
            Command4->setEnabled(false);
            // The search banks go first. Command1_Click hands over to the bank write once its
            // counter passes 40, so ticked banks follow the search banks.
            if (search_ticked()) {
                Command1_Click();
            } else if (banks_ticked()) {
                // Set to -1 because Timer5_Timer increments the bank before using it, so the first
                // bank it looks at is 0.
                write_bank = -1;
                Timer5->setEnabled(true);
            }
        },
        [this] {
            // Runs as open_comms' second callback. It gives back Send and leaves the form idle.
            Command3->setEnabled(true);
            running_ = false;
            phase_ = Phase::Idle;
        });
}

void frm_com_aor::Command1_Click() {
    // Each step checks the stop flag first, so a "Stop" ends the chain at the next step.
    if (stop_flag) return;
    ++search_counter;
    // The counter runs from 1 to 40, and the receiver's bank numbers are one lower (0 to 39). At
    // 41 the bank write starts, even when no bank is ticked. In that case Timer5_Timer finds none
    // and ends the transfer.
    if (search_counter > 40) {
        phase_ = Phase::Write;
        write_bank = -1;
        Timer5->setEnabled(true);
        return;
    }
    phase_ = Phase::SearchWrite;
    status(QStringLiteral("Sending search bank: ") + QString::number(search_counter - 1) +
           QStringLiteral(" / 39"));
    take_write_input();
    Text8->setText(QString::number(write_channel));
    // This id is the search line's. note_write_reply maps 70 to the line, 71 to "SS", and 72 and
    // 73 to the two search settings.
    awaited_id = 70;
    SComm1->setRThreshold(1);
    const QString line = line_at(g_search_upload_lines, search_counter);
    receiver_write::SearchBankRecord* record = search_record();
    if (mod_scanner_specific::search_line_deletes(line)) {
        status(QStringLiteral("Deleting search bank: ") + QString::number(search_counter - 1));
        SComm1->setRThreshold(0);
        // For example, counter 3 sends "SX02". The read threshold is 0 here, so no receive event
        // waits for its reply.
        write_line(QStringLiteral("SX") + com_aor_write_two(search_counter - 1));
        const int sent =
            owe_sent(write_step_key("s", search_counter, 0), record ? &record->line : nullptr);
        // No answer is waited for: a receiver may send none. Only its own
        // confirms the delete.
        after(1000, [this, sent] {
            // Takes whatever came within the 1 s, for the ledger. The same bank's "SS" and
            // settings are not sent; the next bank follows.
            settle_polled_step(sent, 1000);
            Command1_Click();
        });
        return;
    }
    send_data(QStringLiteral("cmd1"), line);
    // The search line is awaited. A missing answer is retried by Timer11 through count_retry.
    expect_answer(write_step_key("s", search_counter, 70), record ? &record->line : nullptr);
}

void frm_com_aor::Timer9_Timer(int k) {
    if (stop_flag) return;
    // The 1 s pause after "SS" holds back the next search bank's "SS"; the
    // settings of this one go out as soon as their replies come.
    if (k == 0 && hold_for_pause(last_search_select_, 1000, [this] { Timer9_Timer(0); })) return;
    // Clamped to 0..40, the rows begin_write_record reads from g_search_upload_settings.
    const size_t row = static_cast<size_t>(std::clamp(search_counter, 0, 40));
    receiver_write::SearchBankRecord* record = search_record();
    if (k == 0) {
        awaited_id = 71;
        send_data(QStringLiteral("1"),
                  QStringLiteral("SS") + com_aor_write_two(search_counter - 1));
        last_search_select_ = std::chrono::steady_clock::now();
        expect_answer(write_step_key("s", search_counter, 71), record ? &record->select : nullptr);
    } else if (k == 1 || k == 2) {
        // k = 1 sends settings column 0 as id 72; k = 2 sends column 1 as id 73.
        awaited_id = 71 + k;
        send_data(QStringLiteral("1"), g_search_upload_settings[row][static_cast<size_t>(k - 1)]);
        expect_answer(write_step_key("s", search_counter, 71 + k),
                      record ? &record->settings[static_cast<size_t>(k - 1)] : nullptr);
    } else {
        // Any other k sends nothing and leaves Timer11 as it was.
        return;
    }
    Timer11->setEnabled(false);
    Timer11->setEnabled(true);
}

void frm_com_aor::Timer11_Timer() {
    Timer11->setEnabled(false);
    if (stop_flag) return;
    // A held or late answer shows the receiver is answering, so the step gets its wait again
    // instead of a retry.
    if (wait_for_owed_answer(Timer11)) return;
    if (!count_retry()) return;
    SComm1->setRThreshold(0);
    if (!reopen_port()) return;
    // An empty line is written after the port is reopened. Its answer is owed under "wake" and
    // settled after the 500 ms pause.
    write_line(QString());
    owe_wake();
    after(500, [this] {
        wake_pause_over(4000);
        SComm1->setRThreshold(1);
        // Stepped back so that Command1_Click, which increments first, sends the same search bank
        // again. For example, a failure at counter 5 goes to 4 and back to 5.
        --search_counter;
        Command1_Click();
    });
}

void frm_com_aor::Timer5_Timer() {
    Timer5->setEnabled(false);
    if (stop_flag) return;
    phase_ = Phase::Write;
    for (;;) {
        // Skips unticked banks. Only banks 0..39 have a checkbox, so a bank from 40 on is never
        // written.
        ++write_bank;
        write_channel = -1;
        if (write_bank >= g_bank_count) {
            status(QStringLiteral("end upload"));
            // All indices go back to -1, so bank_record and channel_record give nullptr after the
            // end.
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
        // A name is sent only for model codes 101 and 8200 and only when it is not empty.
        // begin_write_record uses the same test for bank.named.
        if ((g_model_code != 101 && g_model_code != 8200) || name.isEmpty()) {
            start_channels();
            return;
        }
        SComm1->setRThreshold(0);
        take_write_input();
        // For example, bank 3 on model 101 sends "MW03 TT" followed by the name. Model 8200 uses
        // the bank's checkbox caption after "TB".
        send_data(QStringLiteral("t5"),
                  g_model_code == 8200 ? QStringLiteral("TB") + Check1[write_bank]->text() + name
                                       : QStringLiteral("MW") + com_aor_write_two(write_bank) +
                                             QStringLiteral(" TT") + name);
        receiver_write::BankRecord* bank = bank_record();
        const int sent = owe_sent(write_step_key("b", write_bank, 1), bank ? &bank->name : nullptr);
        // Polled: its reply starts no step, so it arms no retry either. No
        // answer is waited for; only one that came confirms the name.
        Timer8->setEnabled(false);
        after(500, [this, start_channels, sent] {
            settle_polled_step(sent, 500);
            start_channels();
        });
    };
    // With Check7 ticked, the bank is deleted first. The name and channels then run as the
    // delete's continuation, only once it is acknowledged and "VA" has been sent.
    if (Check7->isChecked())
        delete_bank(Check1[write_bank]->text(), write_bank, name_and_channels);
    else
        name_and_channels();
}

// The bank delete's wait: its acknowledgement comes by the receive event,
// its time limit and countdown by one-shot timers, and the window runs on.
struct frm_com_aor::DeleteWait {
    // The transfer's generation when the delete began. Callbacks from a wait of an earlier
    // transfer see a different generation_ and do nothing.
    int generation = 0;
    std::function<void()> then;
    // Held by the steps of the delete: the pointer goes back when they are
    // done, and also when the transfer ends (or the window goes) before them.
    std::shared_ptr<platform::WaitCursor> busy;
    QElapsedTimer clock;
    qint64 limit_ms = 0;
    // Set by whichever of timeout or acknowledgement comes first, so the other path does nothing
    // afterwards.
    bool over = false;
    // The delete's command in the ledger of answers.
    int serial = 0;
};

void frm_com_aor::delete_bank(const QString& caption, int bank, std::function<void()> then) {
    auto wait = std::make_shared<DeleteWait>();
    wait->generation = generation_;
    wait->then = std::move(then);
    wait->busy = std::make_shared<platform::WaitCursor>();
    take_write_input();
    SComm1->setRThreshold(0);
    // Model 8200 sends "MQ" with the caption and "%%". Model 5001 sends "MQ%%" with the two-digit
    // bank. Others send "MB" with the caption padded to two characters.
    if (g_model_code == 8200)
        write_line(QStringLiteral("MQ") + caption + QStringLiteral("%%"), kCr);
    else if (g_model_code == 5001)
        write_line(QStringLiteral("MQ%%") + com_aor_write_two(bank), kCr);
    else
        write_line(QStringLiteral("MB") + caption.rightJustified(2, QLatin1Char('0')));
    receiver_write::BankRecord* erased = bank_record();
    wait->serial = owe_sent(write_step_key("b", bank, 2), erased ? &erased->erase : nullptr);
    status(QStringLiteral("Wait deleting bank data"));
    // The acknowledgement: two characters of any kind, within 80 s.
    wait->limit_ms = platform::limit_ms(80000);
    wait->clock.start();
    on_delete_ack_ = [this, wait] { delete_acknowledged(wait); };
    // A threshold of 2 matches the two acknowledgement characters that on_delete_ack_ is set to
    // wait for.
    SComm1->setRThreshold(2);
    delete_countdown(wait);
}

void frm_com_aor::delete_countdown(const std::shared_ptr<DeleteWait>& wait) {
    // Stops the countdown once the wait is over, or once a new transfer has begun.
    if (wait->over || wait->generation != generation_) return;
    const qint64 left = wait->limit_ms - wait->clock.elapsed();
    if (left <= 0) {
        // A receiver that had answered all along and does not confirm the
        // delete has stopped answering: the write ends here.
        wait->over = true;
        on_delete_ack_ = nullptr;
        SComm1->setRThreshold(0);
        Label4->setText(QString());
        cut_for_silence();
        return;
    }
    status(QStringLiteral("Waiting for bank delete ACK... ") + QString::number(left / 1000) +
           QStringLiteral(" sec."));
    // Next when the whole seconds left change, or the time is up.
    const qint64 next = left % 1000 == 0 ? 1000 : left % 1000;
    QTimer::singleShot(static_cast<int>(next), Qt::PreciseTimer, this,
                       [this, wait] { delete_countdown(wait); });
}

void frm_com_aor::delete_acknowledged(const std::shared_ptr<DeleteWait>& wait) {
    if (wait->over || wait->generation != generation_) return;
    // The acknowledgement itself is not examined, but it must be the
    // delete's own: an answer owed to an earlier command, or a part of a
    // line, goes on waiting.
    take_write_input();
    // A serial of 0 means the delete was owed nothing, so any two characters count. Otherwise more
    // input is awaited from one character on.
    if (wait->serial != 0 && !write_answers_.answered(wait->serial)) {
        on_delete_ack_ = [this, wait] { delete_acknowledged(wait); };
        SComm1->setRThreshold(1);
        return;
    }
    wait->over = true;
    SComm1->setRThreshold(0);
    // "VA" goes out 500 ms after the acknowledgement. After another 500 ms its answer is settled,
    // the busy pointer is released, and the bank goes on.
    after(500, [this, wait] {
        take_write_input();
        write_line(QStringLiteral("VA"), kCr);
        receiver_write::BankRecord* record = bank_record();
        const int sent =
            owe_sent(write_step_key("b", write_bank, 3), record ? &record->vfo : nullptr);
        after(500, [this, wait, sent] {
            settle_polled_step(sent, 500);
            wait->busy.reset();
            wait->then();
        });
    });
}

void frm_com_aor::command10_Click() {
    if (stop_flag) return;
    ++upload_index;
    ++write_channel;
    // Past the bank's last channel, Timer5_Timer moves on to the next ticked bank.
    if (write_channel > g_channels_per_bank - 1) {
        SComm1->setRThreshold(0);
        Timer5->setEnabled(true);
        return;
    }
    status(QStringLiteral("Sending channel bank ") + QString::number(write_bank) +
           QStringLiteral(" channel: ") + QString::number(write_channel));
    take_write_input();
    Text8->setText(QString::number(write_channel));
    awaited_id = 30;
    SComm1->setRThreshold(1);
    const QString line = line_at(g_upload_lines, upload_index);
    receiver_write::ChannelRecord* record = channel_record();
    // A line with frequency RF0000.0000 marks an empty channel, which is cleared instead of
    // written.
    if (!line.contains(QStringLiteral(" RF0000.0000"))) {
        receive_text.clear();
        send_data(QStringLiteral("cmd10"), line);
        expect_answer(write_step_key("c", upload_index, 30), record ? &record->line : nullptr);
        // Only a written line arms the Timer8 retry. The clear below turns it off.
        Timer8->setEnabled(true);
        return;
    }
    status(QStringLiteral("Delete channel data bank: ") + QString::number(write_bank) +
           QStringLiteral(" channel: ") + QString::number(write_channel));
    if (Check7->isChecked()) {
        // The bank was deleted: nothing to clear.
        SComm1->setRThreshold(0);
        // The delete already emptied the bank, so the next channel follows after 100 ms without
        // sending anything.
        after(100, [this] { command10_Click(); });
        return;
    }
    // The reply to "MQ" is taken and dropped here, so that it is never taken
    // for the next channel line's.
    SComm1->setRThreshold(0);
    // For example, bank 3 channel 7 sends "MQ0307".
    send_data(QStringLiteral("cmd10"), QStringLiteral("MQ") + com_aor_write_two(write_bank) +
                                           com_aor_write_two(write_channel));
    const int sent =
        owe_sent(write_step_key("c", upload_index, 1), record ? &record->line : nullptr);
    Timer8->setEnabled(false);
    // No answer is waited for; only one that came confirms the clear.
    after(200, [this, sent] {
        settle_polled_step(sent, 200);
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
    // k = 0 is the recall, id 31. k = n sends settings column n-1 as id 31+n, which
    // note_write_reply stores at settings[n-1].
    awaited_id = k + 31;
    receiver_write::ChannelRecord* record = channel_record();
    if (k == 0) {
        send_data(QStringLiteral("t6"), QStringLiteral("MR") + com_aor_write_two(write_bank) +
                                            com_aor_write_two(write_channel));
        last_write_recall_ = std::chrono::steady_clock::now();
        expect_answer(write_step_key("c", upload_index, 31), record ? &record->recall : nullptr);
    } else {
        // A negative index reads row 0. Past the last row, an empty command is sent.
        const size_t index = static_cast<size_t>(std::max(upload_index, 0));
        send_data(QStringLiteral("t6"), index < g_upload_settings.size()
                                            ? g_upload_settings[index][static_cast<size_t>(k - 1)]
                                            : QString());
        expect_answer(write_step_key("c", upload_index, 31 + k),
                      record ? &record->settings[static_cast<size_t>(k - 1)] : nullptr);
    }
    Timer8->setEnabled(true);
}

void frm_com_aor::Timer8_Timer() {
    Timer8->setEnabled(false);
    if (stop_flag) return;
    if (wait_for_owed_answer(Timer8)) return;
    // Beeps before a channel retry, unlike the search retry in Timer11_Timer.
    platform::beep();
    if (!count_retry()) return;
    SComm1->setRThreshold(0);
    if (!reopen_port()) return;
    write_line(QString());
    owe_wake();
    after(500, [this] {
        wake_pause_over(5000);
        SComm1->setRThreshold(1);
        awaited_id = 30;
        // Both are stepped back so that command10_Click, which increments both, sends the same
        // channel line again.
        --upload_index;
        --write_channel;
        trace(QStringLiteral("cmd10 timer8 id:30"));
        command10_Click();
    });
}

QString frm_com_aor::cut_write_account() const {
    return write_record_.account();
}

void frm_com_aor::begin_write_record() {
    using namespace receiver_write;
    // Quick load records one channel slot instead of kChannelSlots.
    const bool quick_load = Check8->isChecked() && !quick_load_overridden_;
    write_record_.begin(search_ticked(), Check7->isChecked(), quick_load ? 1 : kChannelSlots);
    if (search_ticked()) {
        // Search records are indexed from 0 for counters 1..40, matching search_record's
        // search_counter - 1.
        for (int n = 1; n <= 40; ++n) {
            SearchBankRecord search;
            search.deletes =
                mod_scanner_specific::search_line_deletes(line_at(g_search_upload_lines, n));
            for (size_t k = 0; k < kSearchSlots; ++k)
                search.commands[k] = g_search_upload_settings[static_cast<size_t>(n)][k];
            write_record_.search_banks().push_back(search);
        }
    }
    // Every bank gets a record, so bank_record can index by write_bank. Only ticked banks get
    // channel records, so channel_record gives nullptr for an unticked one.
    for (int b = 0; b < g_bank_count; ++b) {
        BankRecord bank;
        bank.ticked = banks_ticked() && b < 40 && Check1[b]->isChecked();
        if (bank.ticked) {
            const QString name = b < static_cast<int>(g_bank_names.size())
                                     ? g_bank_names[static_cast<size_t>(b)]
                                     : QString();
            bank.named = (g_model_code == 101 || g_model_code == 8200) && !name.isEmpty();
            for (int c = 0; c < g_channels_per_bank; ++c) {
                const int index = b * g_channels_per_bank + c;
                ChannelRecord channel;
                // Uses the same RF0000.0000 test as command10_Click, so the record knows in
                // advance which channels will be cleared.
                channel.clears =
                    line_at(g_upload_lines, index).contains(QStringLiteral(" RF0000.0000"));
                if (index >= 0 && index < static_cast<int>(g_upload_settings.size()))
                    for (size_t k = 0; k < kChannelSlots; ++k)
                        channel.commands[k] = g_upload_settings[static_cast<size_t>(index)][k];
                bank.channels.push_back(channel);
            }
        }
        write_record_.banks().push_back(bank);
    }
}

receiver_write::BankRecord* frm_com_aor::bank_record() {
    auto& banks = write_record_.banks();
    return write_bank >= 0 && write_bank < static_cast<int>(banks.size())
               ? &banks[static_cast<size_t>(write_bank)]
               : nullptr;
}

receiver_write::ChannelRecord* frm_com_aor::channel_record() {
    receiver_write::BankRecord* bank = bank_record();
    return bank && write_channel >= 0 && write_channel < static_cast<int>(bank->channels.size())
               ? &bank->channels[static_cast<size_t>(write_channel)]
               : nullptr;
}

receiver_write::SearchBankRecord* frm_com_aor::search_record() {
    auto& search = write_record_.search_banks();
    // Counter 1 maps to record 0. Counter 0 or 41 gives nullptr, and then sends are not recorded.
    const int n = search_counter - 1;
    return n >= 0 && n < static_cast<int>(search.size()) ? &search[static_cast<size_t>(n)]
                                                         : nullptr;
}

void frm_com_aor::note_write_reply(int id) {
    using receiver_write::Step;
    // Ids 70..73 are search steps. The line goes to search_line_answered, "SS" is marked answered,
    // and 72 and 73 go to settings 0 and 1.
    if (id >= 70 && id <= 73) {
        receiver_write::SearchBankRecord* search = search_record();
        if (!search) return;
        if (id == 70)
            write_record_.search_line_answered(*search);
        else if (id == 71)
            search->select = Step::Answered;
        else
            search->settings[static_cast<size_t>(id - 72)] = Step::Answered;
        return;
    }
    receiver_write::ChannelRecord* channel = channel_record();
    // Ids 30..50 are channel steps; any other id is ignored. From 32 on, the id selects
    // settings[id - 32].
    if (!channel || id < 30 || id > 50) return;
    if (id == 30)
        write_record_.channel_line_answered(*channel);
    else if (id == 31)
        channel->recall = Step::Answered;
    else
        channel->settings[static_cast<size_t>(id - 32)] = Step::Answered;
}
