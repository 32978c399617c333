// frm_com_aor: the link to the receiver: sending, the start of a transfer,
// collecting and dispatching replies, retries, the end of a transfer.

#include "receiver/frm_com_aor.h"

#include "core/model_state.h"
#include "platform/dialogs.h"
#include "platform/scomm.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "platform/wait_pointers.h"
#include "receiver/dv1_codec_state.h"
#include "receiver/dv1_memory_grids.h"
#include "receiver/dv1_reply_parser.h"
#include "receiver/quick_load_check.h"
#include "receiver/table_link.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {
// How long a CR may wait for its LF before it ends the reply alone.
constexpr int kLfGraceMs = 300;
// Tries of one step before the transfer ends with a message.
constexpr int kMaxRetries = 3;
const QString kNoData = QStringLiteral(
    "Error, no data received. Check RTS/DTR settings and make sure receiver is switched on and set "
    "to correct Baudrate.");
const QString kNoLink =
    QStringLiteral("Warning, no communication, verify cables and baudrate settings.");
// Replies came, but garbled, whatever was asked again.
const QString kGarbled = QStringLiteral(
    "Error, the receiver's replies arrived garbled (line noise), also when asked again. Check "
    "the cable and its connections, then try again.");
const QString kNoPort = QStringLiteral("Select com/usb port.");
// Answers came, but after their time, also when asked again: a slow
// receiver, neither a silent one nor a noisy line.
const QString kTooSlow = QStringLiteral(
    "Error, the receiver answered too slowly: its answers came after the time allowed for them, "
    "also when asked again.");
// Silence after the receiver had answered: no cable or setting is to blame.
const QString kStoppedAnswering = QStringLiteral(
    "Error, the receiver stopped answering (switched off, or its cable came loose).");
} // namespace

void frm_com_aor::trace(const QString& line) {
    List3->addItem(line);
}
void frm_com_aor::status(const QString& text) {
    Label2->setText(text);
    // The line shows what fits; the whole text is at hand under the pointer.
    Label2->setToolTip(text);
}

bool frm_com_aor::write_line(const receiver_command& command) {
    last_command = command.text();
    if (!receiver_command::is_sendable(command.text())) {
        const QString why = receiver_command::refusal(command.text());
        trace(why);
        fail_transfer(why + QStringLiteral("\nThe transfer ended."));
        return false;
    }
    if (SComm1->PortOpen()) SComm1->Output(command.line());
    // What comes next may answer this line.
    read_answered_ = false;
    return true;
}

void frm_com_aor::write_line(const QString& text, receiver_command::LineEnd end) {
    write_line(receiver_command(text, QString(), end));
}

QString frm_com_aor::take_input() {
    return SComm1->Input();
}

bool frm_com_aor::reply_line_ended(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QString frm_com_aor::answer_within(QString text, int pause_ms,
                                   const std::function<bool(const QString&)>& complete) {
    // A polled step's pause is how long the receiver has to answer: a time
    // limit. A test's clock shortens it as a pause, and the answer still has
    // a limit's room (a few seconds at least: a loaded machine may hand the
    // answer on late); with the program's own clock there is none left.
    constexpr int kPolledAnswerRoomMs = 2000;
    const int basis = std::max(pause_ms, kPolledAnswerRoomMs);
    const int room = platform::limit_ms(basis) - platform::scaled_ms(basis);
    QElapsedTimer waited;
    waited.start();
    while (!complete(text) && waited.elapsed() < room &&
           SComm1->wait_for_more(static_cast<int>(room - waited.elapsed())))
        text += take_input();
    return text;
}

void frm_com_aor::send_data(const QString& tag, const QString& command) {
    trace(QStringLiteral("senddata: ") + command + QStringLiteral(" ID= ") +
          QString::number(awaited_id));
    Text8->setText(command);
    if (Check2->isChecked())
        platform::append_lines(debug_folder + QStringLiteral("/sendlogger.txt"),
                               {command + QStringLiteral(" / ") + tag});
    last_command = command;
    // The retry belongs to the phase: a search line without reply is
    // written again as its search bank, a channel step as its channel.
    platform::Timer* retry = phase_ == Phase::SearchWrite ? Timer11 : Timer8;
    retry->setEnabled(false);
    if (write_line(receiver_command(command)) && SComm1->PortOpen()) retry->setEnabled(true);
}

void frm_com_aor::read_data(const QString& command) {
    // Sent first: the trace is no part of the exchange's pacing.
    write_line(command, kCr);
    List1->addItem(command);
    if (Check2->isChecked())
        platform::append_lines(debug_folder + QStringLiteral("/readlog.txt"), {command});
}

void frm_com_aor::after(int ms, std::function<void()> next) {
    const int generation = generation_;
    platform::single_shot(ms, this, [this, generation, next = std::move(next)] {
        if (generation == generation_) next();
    });
}

bool frm_com_aor::hold_for_pause(std::chrono::steady_clock::time_point last, int ms,
                                 std::function<void()> again) {
    using namespace std::chrono;
    if (last == steady_clock::time_point{}) return false;
    const auto due =
        last +
        microseconds(static_cast<long long>(std::llround(ms * 1000.0 * platform::clock_factor())));
    const auto now = steady_clock::now();
    if (now >= due) return false;
    const int generation = generation_;
    const int ticket = ++pause_ticket_;
    // Rounded up, and the element checks again when it runs: it never
    // starts before its pause is over.
    QTimer::singleShot(ceil<milliseconds>(due - now), Qt::PreciseTimer, this,
                       [this, generation, ticket, again = std::move(again)] {
                           if (generation == generation_ && ticket == pause_ticket_) again();
                       });
    return true;
}

void frm_com_aor::run_sequence(std::vector<std::pair<std::function<void()>, int>> steps,
                               std::function<void()> done, size_t at, bool droppable) {
    if (at >= steps.size()) {
        done();
        return;
    }
    steps[at].first();
    const int pause = steps[at].second;
    auto next = [this, steps = std::move(steps), done = std::move(done), at, droppable]() mutable {
        run_sequence(std::move(steps), std::move(done), at + 1, droppable);
    };
    if (droppable)
        after(pause, std::move(next));
    else
        platform::single_shot(pause, this, std::move(next));
}

namespace {
// The window speaks to three receivers only; for any other model code a
// transfer does not begin.
bool speaks_to_model() {
    return g_model_code == 101 || g_model_code == 5001 || g_model_code == 8200;
}
} // namespace

void frm_com_aor::open_comms(std::function<void()> done, std::function<void()> failed) {
    if (!speaks_to_model()) {
        failed();
        return;
    }
    // The list's "select" entry (and an empty list) names no port: say so
    // rather than try a port that is not there.
    if (chosen_port() < 1) {
        status(QStringLiteral("No port chosen."));
        platform::msgbox(kNoPort);
        failed();
        return;
    }
    status(QStringLiteral("Start"));
    port_opened = 0;
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmm"));
    if (SComm1->PortOpen()) {
        take_input();
        SComm1->setPortOpen(false);
    }
    SComm1->setCommPort(chosen_port());
    SComm1->setSettings(QStringLiteral("115200,n,8,1"));
    SComm1->setDTREnable(Check4->isChecked());
    SComm1->setRTSEnable(Check5->isChecked());
    SComm1->setPortOpen(true);
    // A port that will not open ends the start here, with its reason: no
    // command goes out, and no cable or baud rate is blamed.
    if (!SComm1->PortOpen()) {
        const QString message = table_ports::open_failure_message(
            Combo1->currentText(), table_ports::open_failure_reason(*SComm1));
        status(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        platform::msgbox(message, platform::kMsgExclamation);
        failed();
        return;
    }
    status(QStringLiteral("Opening Comms at port: ") + QString::number(chosen_port()));
    take_input();
    port_opened = 1;
    awaited_id = 1;
    search_counter = 0;
    read_channel = 0;
    SComm1->setRThreshold(0);
    model_named_ = false;
    auto crlf = [this](const QString& c) { return [this, c] { write_line(c); }; };
    std::vector<std::pair<std::function<void()>, int>> steps;
    if (g_model_code == 101) {
        for (const char* c : {"AG000", "VFA", "LT00", "BK99", "DJ0", "RE0", "LC0", "WI", "TK STP"})
            steps.push_back({crlf(QString::fromLatin1(c)), 100});
        steps.push_back({[this] {
                             // The model's name answers WI two steps back.
                             const QString burst =
                                 answer_within(take_input(), 200, [](const QString& text) {
                                     return text.contains(QStringLiteral("AOR AR-DV"));
                                 });
                             if (burst.contains(QStringLiteral("AOR AR-DV1"))) {
                                 g_sub_model = 0;
                                 model_named_ = true;
                             }
                             if (burst.contains(QStringLiteral("AOR AR-DV3"))) {
                                 g_sub_model = 1;
                                 model_named_ = true;
                             }
                             write_line(QStringLiteral("DT"));
                         },
                         100});
    }
    std::vector<std::pair<std::function<void()>, int>> check;
    check.push_back({crlf(QStringLiteral("VR")), 200});
    check.push_back({crlf(QStringLiteral("VR")), 200});
    check.push_back({crlf(QStringLiteral("LC0")), 200});
    auto check_link = [this, check = std::move(check), done = std::move(done),
                       failed = std::move(failed)]() mutable {
        run_sequence(std::move(check), [this, done = std::move(done), failed = std::move(failed)] {
            // The three steps above are how long the receiver has to answer.
            const QString input = answer_within(take_input(), 600, [this](const QString& text) {
                return model_named_ || text.contains(QStringLiteral("VR"));
            });
            if (!input.contains(QStringLiteral("VR")) && !model_named_) {
                port_opened = 0;
                SComm1->setPortOpen(false);
                // The port's status line would otherwise still say it is opening.
                status(kNoLink);
                platform::msgbox(kNoLink);
                failed();
                return;
            }
            if (Check2->isChecked())
                platform::append_lines(debug_folder + QStringLiteral("/logdata.txt"), {input});
            done();
        });
    };
    if (g_model_code != 101) {
        run_sequence(std::move(steps), std::move(check_link));
        return;
    }
    run_sequence(std::move(steps), [this, now, check_link = std::move(check_link)]() mutable {
        // The date reply ("DT" and the date), after any late answer of the
        // burst: waited for as any reply is, so that a receiver slow with it
        // does not have its right clock set.
        const auto date_reply = [](const QString& text) {
            const qsizetype at = text.lastIndexOf(QStringLiteral("DT"));
            return at < 0 ? text : text.mid(at);
        };
        await_answer(
            take_input(),
            std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::limit_ms(10000)),
            [date_reply](const QString& text) {
                return text.contains(QStringLiteral("DT")) && reply_line_ended(date_reply(text));
            },
            [this, now, date_reply,
             check_link = std::move(check_link)](const QString& text) mutable {
                if (date_reply(text).mid(2, 2) != now.left(2))
                    write_line(QStringLiteral("DT") + now);
                after(100, std::move(check_link));
            });
    });
}

void frm_com_aor::await_answer(QString text, std::chrono::steady_clock::time_point until,
                               std::function<bool(const QString&)> complete,
                               std::function<void(const QString&)> then) {
    text += take_input();
    if (complete(text) || std::chrono::steady_clock::now() >= until || !SComm1->PortOpen()) {
        then(text);
        return;
    }
    // A short look again, on the real clock: the limit is the receiver's.
    const int generation = generation_;
    QTimer::singleShot(10, Qt::PreciseTimer, this,
                       [this, generation, text = std::move(text), until,
                        complete = std::move(complete), then = std::move(then)]() mutable {
                           if (generation != generation_) return;
                           await_answer(std::move(text), until, std::move(complete),
                                        std::move(then));
                       });
}

void frm_com_aor::SComm1_OnComm() {
    if (Check2->isChecked() && SComm1->CommEvent() > 1000)
        setWindowTitle(QString::number(SComm1->CommEvent()));
    // The serial layer tells at once when the device goes away; waiting for
    // the no-reply timer would blame the cable settings instead.
    if (SComm1->CommEvent() == platform::SComm::comEvError) {
        port_lost();
        return;
    }
    if (SComm1->CommEvent() != platform::SComm::comEvReceive) return;
    if (on_delete_ack_) {
        std::exchange(on_delete_ack_, nullptr)();
        return;
    }
    trace(QStringLiteral("oncomm: ") + QString::number(awaited_id));
    int reply_start = static_cast<int>(receive_text.size());
    QElapsedTimer clock;
    clock.start();
    const int limit = platform::limit_ms(3000);
    for (;;) {
        QString part = take_input();
        // The LF of a reply whose CR came alone (later than the CR may wait
        // for it) ends that reply's line; taken as a reply of its own it
        // would answer the next command before the receiver did.
        if (reply_ended_in_cr_ && !part.isEmpty()) {
            reply_ended_in_cr_ = false;
            if (part.startsWith(QLatin1Char('\n'))) {
                part.remove(0, 1);
                if (part.isEmpty() && receive_text.size() == reply_start) return;
            }
        }
        receive_text += part;
        trace(QStringLiteral("oncomm loop: ") + QString::number(awaited_id) +
              QStringLiteral(" : ") + part + QStringLiteral(" / ") +
              QString::number(receive_text.isEmpty() ? 0 : receive_text.back().unicode()));
        if (receive_text.endsWith(QLatin1Char('\n'))) break;
        // A CR whose LF is on its way belongs to the same reply: the lengths
        // of the replies steer the read.
        if (receive_text.endsWith(QLatin1Char('\r'))) {
            if (SComm1->wait_for_more(kLfGraceMs)) continue;
            reply_ended_in_cr_ = true;
            break;
        }
        const qint64 left = limit - clock.elapsed();
        if (left <= 0 || !SComm1->wait_for_more(static_cast<int>(left))) {
            if (!SComm1->PortOpen()) {
                port_lost();
                return;
            }
            List2->addItem(QStringLiteral("tot"));
            platform::beep();
            break;
        }
    }
    // A late answer to a read request given up on, or a line of another
    // channel or search bank: no answer to what is awaited, which keeps its
    // time limit.
    if (running_ && !stop_flag && drop_late_reply(reply_start)) return;
    reply_came_ = SComm1->last_arrival();
    Timer3->setEnabled(false);
    stop_retry_timers();
    List1->addItem(QString::number(awaited_id));
    if (!running_ || stop_flag) return;
    dispatch(receive_text.mid(reply_start));
}

void frm_com_aor::start_step(platform::Timer* step) {
    step->enable_since(reply_came_);
}

void frm_com_aor::stop_retry_timers() {
    Timer8->setEnabled(false);
    Timer11->setEnabled(false);
    Timer14->setEnabled(false);
}

void frm_com_aor::arm_read_timeout() {
    Timer3->setEnabled(false);
    Timer3->setEnabled(true);
}

void frm_com_aor::dispatch(const QString& reply) {
    QString latest = reply;
    // A write's answer goes to the command it answers: one owed to an
    // earlier command moves nothing on (frm_com_aor_write_answers.cpp).
    if (writing() && !take_write_reply(latest)) return;
    const int id = awaited_id;
    // A paced element's pause counts from its reply when one came, garbled
    // or not: the receiver had the command by then, so it sees the whole
    // pause between two starts, however long the line took to hand it on.
    if (id == 81 || id == 71)
        last_search_select_ = std::max(last_search_select_, reply_came_);
    else if (id == 31)
        last_write_recall_ = std::max(last_write_recall_, reply_came_);
    // Line noise is no reply, and neither is a reply that does not have the
    // form of what was asked: the step is asked again (by its retry, or at
    // once for a read), a few times at most.
    if (receiver_write::AnswerLedger::is_noise(latest) || !reply_has_form(latest)) {
        trace(QStringLiteral("noise: ") + QString::number(id));
        // A write step is sent again by its retry timer, which counts the try.
        if (writing()) {
            garbled_reply_ = true;
            (phase_ == Phase::SearchWrite ? Timer11 : Timer8)->setEnabled(true);
            return;
        }
        if (!count_retry(true)) return;
        if (phase_ == Phase::SearchRead) {
            receive_text.truncate(search_text_start_);
            --search_counter;
            Command11_Click();
        } else if (phase_ == Phase::Read) {
            receive_text.clear();
            write_line(last_command);
            arm_read_timeout();
        } else if (phase_ == Phase::SearchWrite) {
            Timer11->setEnabled(true);
        } else {
            Timer8->setEnabled(true);
        }
        return;
    }
    if (writing()) note_write_reply(id);
    if (id == 1) {
        List1->addItem(QString::number(receive_text.size()) + QStringLiteral(" ** ") +
                       receive_text);
        const int short_reply = g_model_code == 8200 ? 2 : 3;
        QString kind;
        const QString named = receiver_replies::named_unit(latest, &kind);
        if (receive_text.size() == short_reply) {
            if (read_bank >= 0 && read_bank < static_cast<int>(g_bank_replies.size()))
                g_bank_replies[static_cast<size_t>(read_bank)] += QStringLiteral("reading1 ") +
                                                                  QString::number(read_channel) +
                                                                  QStringLiteral("\r\n");
            start_step(Timer4[0]);
        } else if (g_model_code == 101 && kind == QLatin1String("MX") &&
                   named == awaited_read_request().unit) {
            // The channel's memory line (a late answer of its "MA", or a
            // receiver that answers the recall with it): the channel goes on
            // as after "MA", with its queries; it never ends on the line.
            if (receive_text.size() == 13)
                finish_channel();
            else
                start_step(Timer4[1]);
        } else {
            finish_channel();
        }
    } else if (id == 2) {
        if (g_model_code == 101 && receive_text.size() == 13)
            finish_channel();
        else
            start_step(Timer4[1]);
    } else if (id >= 3 && id <= 25) {
        start_step(Timer4[id - 1]);
    } else if (id == 26) {
        finish_channel();
    } else if (id >= 30 && id <= 49) {
        if (id == 32 && Check8->isChecked() && !quick_load_overridden_)
            command10_Click();
        else
            start_step(Timer6[id - 30]);
    } else if (id == 50) {
        trace(QStringLiteral("ID49: next channel cmd 10"));
        trace(QStringLiteral("cmd10 oncomm"));
        command10_Click();
    } else if (id >= 70 && id <= 72) {
        start_step(Timer9[id - 70]);
    } else if (id == 73) {
        Command1_Click();
    } else if (id == kNameReplyId) {
        take_bank_name(latest);
    } else if (id >= 80 && id <= 82) {
        start_step(Timer12[id - 80]);
    } else if (id == 83) {
        Command11_Click();
    } else {
        trace(QStringLiteral("ERROR in scomm"));
    }
}

bool frm_com_aor::count_retry(bool noise) {
    // A search bank is asked again from "SR" whichever of its steps failed,
    // so its tries are counted per step: a bank whose tries get further
    // each time is not given up for the failures of its earlier steps.
    if (phase_ == Phase::SearchRead) {
        if (search_tries_bank_ != search_counter) {
            search_tries_bank_ = search_counter;
            search_tries_.fill(0);
            search_garbled_ = false;
            mark_asks_again();
        }
        if (noise) search_garbled_ = true;
        const size_t step = static_cast<size_t>(std::clamp(awaited_id - 80, 0, 3));
        if (++search_tries_[step] <= kMaxRetries) return true;
        search_tries_bank_ = -1;
        if (search_garbled_) {
            skip_missing_unit();
            return false;
        }
        cut_transfer(answered_too_slowly() ? kTooSlow : kNoData);
        return false;
    }
    // The unit that is tried again: a channel of the write, a search bank,
    // a request of the read.
    int unit = 0;
    switch (phase_) {
    case Phase::Write:
        unit = upload_index;
        break;
    case Phase::SearchWrite:
        unit = 10000 + search_counter;
        break;
    default:
        unit = 20000 + read_bank * 2000 + read_channel * 30 + awaited_id;
        break;
    }
    if (unit != retry_unit_) {
        retry_unit_ = unit;
        retries_ = 0;
        garbled_unit_ = false;
        mark_asks_again();
    }
    if (noise || garbled_reply_) garbled_unit_ = true;
    garbled_reply_ = false;
    if (++retries_ <= kMaxRetries) return true;
    retries_ = 0;
    retry_unit_ = -1;
    // A read unit that came back garbled is left out and named at the end:
    // the receiver does answer, so the read goes on. Silence, and a write
    // that cannot get through, end the transfer, with the message that says
    // which of the two it was.
    if (garbled_unit_ && reading()) {
        skip_missing_unit();
        return false;
    }
    cut_transfer(garbled_unit_ ? kGarbled : answered_too_slowly() ? kTooSlow : kNoData);
    return false;
}

void frm_com_aor::mark_asks_again() {
    asks_again_mark_ = {write_answers_.next_serial(), late_requests_.line_ends_answered(),
                        late_requests_.late_answers()};
}

bool frm_com_aor::answered_too_slowly() const {
    // "Too slowly" says the receiver answered the asks again, only late; a
    // late answer followed by silence is a receiver that stopped answering.
    if (writing())
        return write_answered_late() && write_answers_.answered_from(asks_again_mark_.serial);
    if (reading())
        return late_requests_.late_answers() > asks_again_mark_.late &&
               late_requests_.line_ends_answered() > asks_again_mark_.line_ends;
    return false;
}

void frm_com_aor::fail_transfer(const QString& message) {
    if (!running_ || ending_ || !failure_.isEmpty()) return;
    failure_ = message;
    // The end routine first: it stops every timer, so that no other time-out
    // stacks a second box on this one while it is open.
    end_transfer();
    platform::msgbox(message);
}

void frm_com_aor::port_lost() {
    if (!running_ || ending_) return;
    QString message = QStringLiteral("Error, the port usb/com") +
                      QString::number(SComm1->CommPort()) +
                      QStringLiteral(" has gone: the receiver was disconnected or switched off.");
    if (!SComm1->last_error().isEmpty())
        message += QStringLiteral(" (") + SComm1->last_error() + QStringLiteral(")");
    cut_transfer(message);
}

void frm_com_aor::cut_transfer(const QString& cause) {
    if (!running_ || ending_ || !failure_.isEmpty()) return;
    QString account;
    if (reading())
        account = keep_cut_read();
    else if (writing())
        account = cut_write_account();
    failure_keeps_status_ = writing();
    // The receiver answered the start (no transfer begins without), so its
    // silence now is a receiver that stopped answering, whatever it had sent
    // since: the message that sends the user to the cable and the settings
    // is the start's, for a receiver that never answered.
    const QString told = cause == kNoData ? kStoppedAnswering : cause;
    fail_transfer(account.isEmpty() ? told : told + QLatin1Char(' ') + account);
}

bool frm_com_aor::reopen_port() {
    SComm1->setPortOpen(false);
    SComm1->setPortOpen(true);
    if (SComm1->PortOpen()) return true;
    port_lost();
    return false;
}

void frm_com_aor::ask_after_wake(std::function<void()> again) {
    if (!count_retry()) return;
    SComm1->setRThreshold(0);
    if (!reopen_port()) return;
    write_line(QString());
    // The receiver owes the line end its acknowledgement, after whatever it
    // still owes before it.
    if (reading()) late_requests_.add({}, std::chrono::steady_clock::now());
    after(500, [this, again = std::move(again)] {
        settle_taken_input(take_input());
        again();
    });
}

void frm_com_aor::Timer3_Timer() {
    if (!running_ || stop_flag) return;
    // A read request without an answer is asked again, a few times, as the
    // write's steps are.
    if (reading()) {
        ask_read_again();
        return;
    }
    cut_transfer(kNoData);
}

void frm_com_aor::cut_for_silence() {
    cut_transfer(kNoData);
}

void frm_com_aor::command2_Click() {
    // With no transfer under way there is nothing to end: no port is opened
    // and nothing is sent.
    if (ending_) {
        // A Read/Send waiting for this end routine is called off as well.
        start_after_end_ = false;
        return;
    }
    if (!running_) return;
    stop_transfer();
}

void frm_com_aor::stop_transfer() {
    // Stopped, a transfer says what it leaves behind, as one cut short does.
    if (writing()) {
        stop_write();
        return;
    }
    // A read stopped keeps what it read completely and says so; the start
    // of a transfer has nothing to account for.
    if (Command3->text() == QLatin1String("Read from Scanner")) {
        stop_read();
        return;
    }
    end_transfer();
}

void frm_com_aor::end_transfer(std::function<void()> then) {
    if (ending_) return;
    ending_ = true;
    ++generation_; // drops every pending step of the transfer
    // The application's wait pointer, held by the end routine's steps: it
    // goes back when they are done, and also when the window goes before them.
    auto busy = std::make_shared<platform::WaitCursor>();
    SComm1->setRThreshold(0);
    stop_flag = 1;
    Command3->setEnabled(true);
    platform::beep();
    for (platform::Timer* t : {Timer3, Timer5, Timer7, Timer8, Timer11, Timer13, Timer14})
        t->setEnabled(false);
    for (int k = 0; k <= 27; ++k)
        Timer4[k]->setEnabled(false);
    for (int k = 0; k <= 19; ++k)
        Timer6[k]->setEnabled(false);
    for (int k = 0; k <= 4; ++k) {
        Timer9[k]->setEnabled(false);
        Timer12[k]->setEnabled(false);
    }
    phase_ = Phase::Ending;
    on_delete_ack_ = nullptr;
    if (!SComm1->PortOpen() && !unloaded_) SComm1->setPortOpen(true);
    take_input();
    std::vector<std::pair<std::function<void()>, int>> steps;
    if (g_model_code == 101) {
        steps.push_back({[this] { write_line(QStringLiteral("VFA"), kCr); }, 2000});
        steps.push_back({[this] { write_line(QStringLiteral("AG5")); }, 200});
    }
    steps.push_back({[this] { write_line(QStringLiteral("EX")); }, 300});
    // The end routine is not dropped by a new transfer: a Read/Send clicked
    // meanwhile waits for it (start_after_end_).
    run_sequence(
        std::move(steps),
        [this, busy, then = std::move(then)] {
            SComm1->setPortOpen(false);
            upload_index = 0;
            if (failure_.isEmpty()) {
                ProgressBar->setValue(0);
                status(QStringLiteral("End Communication, bye now."));
            } else if (failure_keeps_status_) {
                // A write cut short leaves the line at the step it had
                // reached, and the bar where it stood; the message is in the
                // box and under the pointer.
                Label2->setToolTip(failure_);
            } else {
                status(failure_);
            }
            Command3->setEnabled(true);
            Command4->setEnabled(true);
            ending_ = false;
            running_ = false;
            phase_ = Phase::Idle;
            if (unloaded_) return;
            if (start_after_end_) {
                start_after_end_ = false;
                Command3_Click();
                return;
            }
            if (then) then();
        },
        0, false);
}

void frm_com_aor::scanports() {
    std::vector<int> found;
    {
        platform::WaitCursor busy;
        platform::SComm probe;
        for (int n = 1; n <= 49; ++n) {
            probe.setCommPort(n);
            probe.clear_error();
            probe.setPortOpen(true);
            if (probe.PortOpen()) found.push_back(n);
            probe.setPortOpen(false);
        }
        platform::beep();
    }
    Combo1->clear();
    Combo1->addItem(QStringLiteral("select"), 0);
    for (int n : found)
        Combo1->addItem(QStringLiteral("usb/com") + QString::number(n), n);
    Combo1->setCurrentIndex(0);
}

void frm_com_aor::Command14_Click() {
    // The port belongs to the transfer (or its end routine) while one runs.
    if (running_ || ending_) return;
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmm"));
    running_ = true;
    open_comms(
        [this, now] {
            write_line(QStringLiteral("DT") + now);
            after(100, [this] {
                take_input();
                write_line(QStringLiteral("EX"));
                after(200, [this] {
                    SComm1->setPortOpen(false);
                    status(QString());
                    running_ = false;
                });
            });
        },
        [this] { running_ = false; });
}

void frm_com_aor::Command3_Click() {
    // During the end routine of the last transfer the new one waits for it:
    // the port is still in use and the end's commands are still going out.
    if (ending_) {
        start_after_end_ = true;
        Command3->setEnabled(false);
        return;
    }
    if (running_) return;
    stop_flag = 0;
    if (!banks_ticked() && !search_ticked()) {
        platform::msgbox(QStringLiteral("Nothing selected."));
        return;
    }
    if (chosen_port() < 1) {
        platform::msgbox(QStringLiteral("Select com/usb port."));
        return;
    }
    if (banks_ticked()) {
        bool any = false;
        for (int i = 0; i < g_bank_count && i < 40; ++i)
            any = any || Check1[i]->isChecked();
        if (!any) {
            platform::msgbox(QStringLiteral("Please select at least one bank."));
            return;
        }
    }
    // A document without a single search range would empty every search
    // bank of the receiver: only when the user says so.
    if (Command3->text() == QLatin1String("Send to Scanner") && speaks_to_model() &&
        search_ticked() && mod_scanner_specific::every_search_line_deletes() &&
        platform::msgbox(QStringLiteral("The document has no search ranges; the receiver's "
                                        "search banks will be deleted."),
                         platform::kMsgYesNo | platform::kMsgExclamation |
                             platform::kMsgDefaultButton2) != platform::kAnswerYes)
        return;
    // A Quick Load sends no channel settings but the IF bandwidth: where the
    // channels to be written hold more, the user decides before anything
    // goes out. The choice holds for this transfer only.
    quick_load_overridden_ = false;
    if (Command3->text() == QLatin1String("Send to Scanner") && speaks_to_model() &&
        banks_ticked() && Check8->isChecked()) {
        std::vector<bool> ticked;
        for (int i = 0; i < g_bank_count && i < 40; ++i)
            ticked.push_back(Check1[i]->isChecked());
        if (const int channels = mod_scanner_specific::channels_beyond_quick_load(ticked)) {
            const int answer = platform::msgbox(
                mod_scanner_specific::quick_load_question(channels, Check7->isChecked()),
                platform::kMsgYesNoCancel | platform::kMsgQuestion);
            if (answer == platform::kAnswerYes)
                quick_load_overridden_ = true;
            else if (answer != platform::kAnswerNo)
                return;
        }
    }
    Command3->setEnabled(false);
    // The window would close under the new transfer.
    Timer2->setEnabled(false);
    running_ = true;
    retries_ = 0;
    retry_unit_ = -1;
    garbled_reply_ = false;
    garbled_unit_ = false;
    search_tries_bank_ = -1;
    reply_ended_in_cr_ = false;
    last_search_select_ = last_write_recall_ = {};
    failure_.clear();
    failure_keeps_status_ = false;
    missing_channels_.clear();
    missing_search_banks_.clear();
    missing_bank_names_.clear();
    generation_++;
    Timer13->setEnabled(true);
    if (Command3->text() == QLatin1String("Read from Scanner"))
        Command8_Click();
    else if (Command3->text() == QLatin1String("Send to Scanner"))
        Command9_Click();
}
