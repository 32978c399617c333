#pragma once
// frm_com_aor: the transfer window that reads the receiver's memory into the
// grids and writes it back. A transfer is a chain: each reply, dispatched by
// the awaited reply id, starts the one-shot timer of the next step; the
// pauses between steps are one-shot timers too, so no step waits inside
// another and a long write keeps a flat stack. Retry timers belong to their
// phase and give up after a few tries with a message.

#include "platform/control_array.h"
#include "receiver/late_replies.h"
#include "receiver/receiver_command.h"
#include "receiver/write_answers.h"
#include "receiver/write_record.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QGroupBox;
namespace platform {
class SComm;
class Timer;
} // namespace platform

class frm_com_aor : public QDialog {
    Q_OBJECT
public:
    explicit frm_com_aor(QWidget* parent = nullptr);
    ~frm_com_aor() override;

    // --- controls the user works with ---------------------------------------
    ControlArray<QCheckBox> Check1;     // bank boxes 0..39
    ControlArray<QPushButton> Command6; // "All On", "All Off", "All Data"
    ControlArray<QCheckBox> Check3;     // 1 "Frequencies/Banks", 2 "Search Banks"
    QCheckBox* Check7 = nullptr;        // "Delete Bank before Upload"
    QCheckBox* Check8 = nullptr;        // "Quick Load: Freq/Mode/Step/Tag"
    QComboBox* Combo1 = nullptr;        // port list
    QComboBox* Combo2 = nullptr;        // baud list
    QCheckBox* Check4 = nullptr;        // "DTR"
    QCheckBox* Check5 = nullptr;        // "RTS"
    QCheckBox* Check6 = nullptr;        // "Autodetect Receiver"
    QPushButton* Command5 = nullptr;    // "RESCAN PORTS"
    QPushButton* Command14 = nullptr;   // "Sync DV clock"
    QPushButton* Command3 = nullptr;    // Read/Send
    QPushButton* command2 = nullptr;    // "Stop"
    QPushButton* SonicClick1 = nullptr; // "Device Manager"
    QPushButton* Command4 = nullptr;    // "Close"
    QCheckBox* Check2 = nullptr;        // "debug"
    QLabel* Label2 = nullptr;           // status
    ControlArray<QLabel> Label1;        // 0 "Status:", 1 "Com/USB port:"
    QLabel* Label4 = nullptr;           // hidden
    QLabel* Label8 = nullptr;           // baud-rate hint
    ControlArray<QLabel> Picture1;      // the four lamps
    QProgressBar* ProgressBar = nullptr;
    QGroupBox* frame_data = nullptr;     // "Data:"
    QGroupBox* frame_commands = nullptr; // "Commands:"
    // Trace: commands and reply ids, time-outs, trace lines.
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    QLineEdit* Text4 = nullptr; // channel being read
    QLineEdit* Text6 = nullptr; // the current bank's reply text
    QLineEdit* Text8 = nullptr; // the last command sent

    // --- step buttons and developer test controls (kept, not shown) -----------
    QPushButton* Command8 = nullptr;  // "read bank": start of a read
    QPushButton* Command9 = nullptr;  // "Send to scanner": start of a write
    QPushButton* Command10 = nullptr; // "send channel": next channel
    QPushButton* Command1 = nullptr;  // "send search": next search bank
    QPushButton* Command11 = nullptr; // "read search": next search bank
    QPushButton* Command13 = nullptr; // "send bank names": does nothing
    QPushButton* Command12 = nullptr; // "test read command"
    QPushButton* Command15 = nullptr; // "Command15": sends Text2 and a recall
    QPushButton* Command7 = nullptr;  // "quick send test"
    QLineEdit* Text2 = nullptr;       // the line Command15 sends
    QLabel* Label9 = nullptr;         // the channel-line hint

    platform::SComm* SComm1 = nullptr;

    // --- the link (receiver framing) -----------------------------------------
    // Sends command + CR LF and arms the retry timer of the running phase.
    void send_data(const QString& tag, const QString& command);
    // Sends command + CR alone; arms nothing.
    void read_data(const QString& command);
    // The start of a transfer; `done` runs when the port is open and the
    // receiver answered, `failed` when not.
    void open_comms(std::function<void()> done, std::function<void()> failed);
    // The receive event: collects one reply and dispatches it.
    void SComm1_OnComm();
    // The port probe behind "RESCAN PORTS".
    void scanports();

    // --- handlers ---------------------------------------------------------
    void Form_Load();
    void Command3_Click();
    void command2_Click(); // "Stop"
    void Command4_Click(); // "Close"
    void Command5_Click(); // "RESCAN PORTS"
    void Command6_Click(int index);
    void Command14_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer15_Timer();

    // Read steps.
    void Command8_Click(); // start of a read
    void Timer7_Timer();   // next bank
    void Timer4_Timer(int k);
    void Command11_Click(); // next search bank
    void Timer12_Timer(int k);
    void Timer14_Timer();
    // Write steps.
    void Command9_Click(); // start of a write
    void Command1_Click(); // next search bank
    void Timer9_Timer(int k);
    void Timer11_Timer();
    void Timer5_Timer();
    void command10_Click(); // next channel
    void Timer6_Timer(int k);
    void Timer8_Timer();
    void delete_bank(const QString& caption, int bank, std::function<void()> then);
    // The model-8200 read hand-over: its replies into the bank grids and the
    // search-range grid.
    void filter_freqs();

    // Developer tests.
    void Command12_Click();
    void Command15_Click();
    void Command7_Click();
    // Sends the upload test copy "sendtest.txt" line by line, 1 s apart;
    // `done` runs at its end (or at once when nothing could be sent).
    void send_file(std::function<void()> done = {});
    // Asks "MW" twice and shows what came back.
    void read_sizer();

    // The end routine of a transfer ("Stop", end of a read or write, the
    // no-reply time-out); `then` runs once the port is closed.
    void end_transfer(std::function<void()> then = {});

    // --- state ----------------------------------------------------------------
    int stop_flag = 0;
    int awaited_id = 0;
    int read_bank = -1;
    int read_channel = 0;
    int search_counter = 0;
    int write_bank = -1;
    int write_channel = -1;
    int upload_index = -1;
    int port_opened = 0;
    QString receive_text;
    QString last_command;
    QString debug_folder;
    // A transfer is running (between the Read/Send button and the end).
    bool running() const { return running_; }
    // The end routine is under way.
    bool ending() const { return ending_; }
    // A read handed what it brought from the receiver to the grids since the
    // window opened.
    bool data_received() const { return data_received_; }
    // The message of the last transfer that failed ("" when none did).
    QString failure() const { return failure_; }

    platform::Timer* Timer2 = nullptr;
    platform::Timer* Timer3 = nullptr;
    platform::Timer* Timer5 = nullptr;
    platform::Timer* Timer7 = nullptr;
    platform::Timer* Timer8 = nullptr;
    platform::Timer* Timer11 = nullptr;
    platform::Timer* Timer13 = nullptr;
    platform::Timer* Timer14 = nullptr;
    platform::Timer* Timer15 = nullptr;
    ControlArray<platform::Timer> Timer4;
    ControlArray<platform::Timer> Timer6;
    ControlArray<platform::Timer> Timer9;
    ControlArray<platform::Timer> Timer12;

    // Closing unloads: the port closes, the settings are written.
    void done(int result) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Idle, Start, Read, SearchRead, SearchWrite, Write, Ending };

    void build_design();
    void build_developer_controls();
    void send_file_line(QStringList lines, int at, std::function<void()> done);
    void load_settings();
    void save_settings();
    // A one-shot continuation after `ms` (clock-scaled) that is dropped when
    // the transfer ends before it is due.
    void after(int ms, std::function<void()> next);
    // The pause that follows an element's command holds back the element's
    // next start, not the step after it: true (and `again` runs when the
    // pause is over) when the last start at `last` is less than `ms`
    // (clock-scaled) ago. A later hold of the same kind replaces one still
    // pending.
    bool hold_for_pause(std::chrono::steady_clock::time_point last, int ms,
                        std::function<void()> again);
    static constexpr receiver_command::LineEnd kCr = receiver_command::LineEnd::Cr;
    // The awaited reply id of a bank's name (read).
    static constexpr int kNameReplyId = 28;
    // Writes one line when the port is open and keeps it as the last command:
    // the one way out to the port. A line holding a control character is
    // never written; the transfer ends with a message. False when refused.
    bool write_line(const receiver_command& command);
    void write_line(const QString& text,
                    receiver_command::LineEnd end = receiver_command::LineEnd::CrLf);
    QString take_input();
    // What a polled step collected (`text`), with the rest of its answer
    // waited for on the port until `complete` holds, for as long as the
    // step's pause (`pause_ms`) is longer as a time limit than as a pause.
    QString answer_within(QString text, int pause_ms,
                          const std::function<bool(const QString&)>& complete);
    // What came (`text`), with the rest of an answer taken off the port as
    // it comes until `complete` holds or `until` has passed; then `then`
    // runs with it. The window runs meanwhile; dropped when the transfer ends.
    void await_answer(QString text, std::chrono::steady_clock::time_point until,
                      std::function<bool(const QString&)> complete,
                      std::function<void(const QString&)> then);
    // A reply line has come (its CR or LF).
    static bool reply_line_ended(const QString& text);
    void trace(const QString& line);
    void status(const QString& text);
    void dispatch(const QString& latest);
    // Starts the step timer that a reply starts: its pause counts from the
    // moment the reply came, so the time spent on the reply since then is
    // part of the pause, not added to it.
    void start_step(platform::Timer* step);
    void finish_channel();
    void stop_retry_timers();
    void arm_read_timeout();
    // A read request went unanswered in its time: asked again (the channel
    // from its recall, the search bank from "SR") while it has tries left.
    void ask_read_again();
    // Counts a try of a read step that got no answer; while it has tries
    // left, wakes the link (the port reopened, a bare line end, whatever
    // comes in 0.5 s dropped) and runs `again`.
    void ask_after_wake(std::function<void()> again);
    // Closes and reopens the port; false (after ending the transfer with a
    // message) when it will not reopen.
    bool reopen_port();
    // Counts a retry of the current step (`noise`: it was asked again for a
    // garbled reply, else for silence); false when the step has had its
    // tries: a garbled read unit is then left out, anything else ends the
    // transfer with a message.
    bool count_retry(bool noise = false);
    // Runs the steps with their pauses, then `done`. A droppable sequence
    // belongs to the transfer and stops when it ends; the end routine's own
    // sequence always runs to its end.
    void run_sequence(std::vector<std::pair<std::function<void()>, int>> steps,
                      std::function<void()> done, size_t at = 0, bool droppable = true);
    // Ends the running transfer with one message (the first failure of a
    // transfer is the one told; later ones and those after "Stop" are not).
    void fail_transfer(const QString& message);
    // The serial layer lost the device: the transfer ends, naming the port.
    void port_lost();
    // The receiver stopped answering (or went) in the middle of a transfer:
    // the transfer ends with `cause` and, when the receiver had answered
    // before, with what the receiver and the document now hold.
    void cut_transfer(const QString& cause);
    // A read cut short: what was completely read goes into the grids; the
    // text says what was read and kept and what was not ("" when nothing
    // was read).
    QString keep_cut_read();
    // A write cut short: from the write's record, what was written, what
    // was sent without an answer, what was not sent, and a bank deleted but
    // not written again in full ("" when nothing was sent).
    QString cut_write_account() const;
    // A write step's reply (by its awaited id) goes into the write's record.
    void note_write_reply(int id);
    // The receiver stopped answering a step that waits for its answer.
    void cut_for_silence();
    // After a polled write step's pause: what came is taken as the answers
    // owed, in turn; the step's own (one that is not line noise) confirms it
    // in the write's record. What it says is not examined.
    void settle_polled_step(int serial, int pause_ms);
    // The records of the write's bank, channel and search bank under way
    // (nullptr when there is none).
    receiver_write::BankRecord* bank_record();
    receiver_write::ChannelRecord* channel_record();
    receiver_write::SearchBankRecord* search_record();
    // Starts the write's record from what the write is to send.
    void begin_write_record();
    // The bank delete's wait for its acknowledgement: the window runs on,
    // the status line counts down the time left.
    struct DeleteWait;
    void delete_countdown(const std::shared_ptr<DeleteWait>& wait);
    void delete_acknowledged(const std::shared_ptr<DeleteWait>& wait);
    // --- the write's answers (frm_com_aor_write_answers.cpp) ---
    // A write command went out (when the port took it): into the record and
    // owed an answer; its serial in the ledger (0 when it did not go out).
    int owe_sent(const QString& key, receiver_write::Step* step);
    // The same for the step the write waits for (its reply goes on).
    void expect_answer(const QString& key, receiver_write::Step* step);
    // take_input, with the answers in it paid to the commands owed them.
    QString take_write_input();
    // The complete lines of what came (a part without its line end waits).
    std::vector<QString> answer_lines(const QString& text);
    // The reply dispatch during a write: true (and `latest` the answer) when
    // the awaited step's own answer has come; an answer owed to an earlier
    // command goes there and moves nothing on.
    bool take_write_reply(QString& latest);
    // Drops the late answers whose time is over, when it is.
    void watch_late_answers();
    // The awaited step's answer settled outside the receive event.
    void resume_awaited_answer();
    // The retry timer found the receiver answering, only late or not yet
    // told apart: armed again instead of a retry (true).
    bool wait_for_owed_answer(platform::Timer* retry);
    // The retries' bare line end, and the end of its pause.
    void owe_wake();
    void wake_pause_over(int retry_ms);
    // A command of the channel or search bank under way was answered late
    // (on any of its tries): the receiver is slow, not silent.
    bool write_answered_late() const;
    // "Stop" during a write: the account a cut write gives.
    void stop_write();
    // "Stop": each direction says what it leaves behind.
    void stop_transfer();

    // The read units that had their tries, for the messages ("" when none).
    QString missing_units_text() const;
    // A reply that has the form of what was asked: the key, the length and
    // the fields of its command. Anything else is line noise.
    bool reply_has_form(const QString& reply) const;
    // A read step that had its tries: the unit (a channel, a search bank) is
    // noted as missing and the read goes on with the next one.
    void skip_missing_unit();
    // Ends a completed read: with the message naming what is missing when
    // something is, else as a success.
    void finish_read();
    // The search read's replies into `g_bank_replies` element 40, and for
    // model 101 through the parser into the search-range grid.
    void hand_over_search_replies();
    // --- read replies tied to their requests ---------------------------------
    // The read request awaited now: its code and the unit it reads.
    receiver_replies::Request awaited_read_request() const;
    // The read awaits the first request of its unit: a channel's recall
    // ("MR"), a search bank's "SR".
    bool awaiting_units_first_request() const { return awaited_id == 1 || awaited_id == 80; }
    // What came from `reply_start` on in the receive text, line by line: a
    // line that is no answer to the awaited read request (a late answer to
    // a request given up on, a line that names another channel or search
    // bank, a second answer) is dropped, and the awaited request keeps its
    // time limit. True when nothing is left to dispatch. `reply_start`
    // moves when what a unit had collected is put back before it.
    bool drop_late_reply(int& reply_start);
    // --- the step a unit was given up at ---------------------------------
    // A channel is asked again from its recall, a search bank from "SR";
    // the step it was given up at (a later one) and what the unit had
    // collected before it are kept. Its late answer, coming while the unit
    // is asked again, is that step's answer, however late: the unit goes on
    // from that step, and what was asked again owes its answers. A
    // receiver slow with one step each time it is asked is so read at its
    // own pace.
    struct GivenUpStep {
        receiver_replies::Request request;
        int awaited_id = 0;
        QString text;
    };
    // Keeps the awaited step as the one the unit was given up at; a unit
    // given up at its first request again keeps the step it had reached.
    void note_given_up_step();
    // `line` is the late answer of the step the unit was given up at, and
    // the unit is being asked again (`awaited` its first request).
    bool answers_given_up_step(const QString& line,
                               const receiver_replies::Request& awaited) const;
    // Takes it as that step's answer: the awaited id is the step's again,
    // and `asked_again` owes its answer.
    void take_given_up_answer(const receiver_replies::Request& asked_again);
    // Puts back what the unit had collected before that step; the number of
    // characters put into the receive text before the answer.
    int restore_given_up_text();
    // --- whether the receiver answered the asks again ---------------------
    // Where the answers stood when the unit being tried again was first
    // asked again.
    void mark_asks_again();
    // Answers of this unit came after their time, and answers came to the
    // asks again (the bare line end, a command sent again): the receiver is
    // slow, not silent.
    bool answered_too_slowly() const;
    // Before the read sends its next request: while answers are still owed
    // (of requests given up on and asked again, of the bare line end that
    // woke the link), it waits for them and drops them, so that no answer
    // queued behind them is taken for late or timed out, then runs `then`;
    // false when nothing is owed. What has not come when the receiver has
    // said nothing for the late answers' time counts as lost.
    bool wait_for_owed_answers(std::function<void()> then);
    // That wait is over: the read goes on with what it was to do next.
    void end_wait_for_owed_answers();
    // Ends the wait (ticket `ticket`) once the receiver has said nothing for
    // the late answers' time.
    void watch_owed_answers(int ticket);
    // Lines taken off the port outside the receive event during a read
    // (the wake's pause, a step's start): each pays an answer still owed.
    void settle_taken_input(const QString& text);
    // The bank's name, asked and waited for as any read request (its late
    // answer is taken); then its first channel.
    void ask_bank_name();
    void take_bank_name(const QString& reply);
    void ask_first_channel();
    // The next channel of the bank, or the next bank after its last one.
    void ask_next_channel();
    // "Stop" during a read: what was completely read goes into the grids,
    // and the status line says what was read and kept.
    void stop_read();
    void debug_toggled(bool on);
    void lamps();
    bool banks_ticked() const;
    bool search_ticked() const;
    int chosen_port() const;
    // The bank in a read request: two digits, or for model 8200 the bank
    // box's letter.
    QString bank_key(int bank) const;

    Phase phase_ = Phase::Idle;
    // The direction of the phase under way: the memory or the search banks.
    bool writing() const { return phase_ == Phase::Write || phase_ == Phase::SearchWrite; }
    bool reading() const { return phase_ == Phase::Read || phase_ == Phase::SearchRead; }
    bool running_ = false;
    bool ending_ = false;
    bool unloaded_ = false;
    int generation_ = 0;
    int retries_ = 0;
    int retry_unit_ = -1;
    // The step being tried again had a garbled reply (not only silence).
    bool garbled_unit_ = false;
    // A garbled write reply whose retry timer has yet to count it.
    bool garbled_reply_ = false;
    int search_text_start_ = 0;
    // When the last "SS" (read and write) and the last channel recall of the
    // write went out, or their reply came: their pauses count from there.
    std::chrono::steady_clock::time_point last_search_select_{};
    std::chrono::steady_clock::time_point last_write_recall_{};
    // Ticket of the pending hold: a newer hold drops an older one.
    int pause_ticket_ = 0;
    // A search bank's tries, counted per step (the reply to "SR", "SS",
    // "IF", "AT"), as each step is asked again from "SR".
    int search_tries_bank_ = -1;
    std::array<int, 4> search_tries_{};
    bool search_garbled_ = false;
    // The last reply ended with a CR alone: an LF that follows completes
    // its line end and is no reply of its own.
    bool reply_ended_in_cr_ = false;
    // When the reply being dispatched came (its last characters).
    std::chrono::steady_clock::time_point reply_came_;
    bool model_named_ = false;
    std::vector<bool> had_data_;
    // Read/Send was clicked during the end routine: the new transfer starts
    // when the end routine is done.
    bool start_after_end_ = false;
    bool data_received_ = false;
    QString failure_;
    // Read units that had their tries without a reply of the right form.
    QStringList missing_channels_;
    QStringList missing_search_banks_;
    QStringList missing_bank_names_;
    // A write cut short keeps its position in the status line; the message
    // is in the box and the line's tooltip.
    bool failure_keeps_status_ = false;
    // What the write sent and what the receiver answered.
    receiver_write::WriteRecord write_record_;
    // The answers the write is owed, and the step it waits for.
    receiver_write::AnswerLedger write_answers_;
    int awaited_serial_ = 0;
    // Late answers counted when the awaited step went out, and whether it
    // was given the time once more for them.
    int awaited_late_mark_ = 0;
    bool awaited_grace_used_ = false;
    // The awaited step's key in the ledger.
    QString awaited_key_;
    int wake_serial_ = 0;
    // A part of an answer without its line end yet.
    QString answer_carry_;
    bool write_answer_ready_ = false;
    int late_watch_ticket_ = 0;
    // Run by the receive event while a bank delete waits for its
    // acknowledgement (two characters).
    std::function<void()> on_delete_ack_;
    // Read requests given up on and asked again, whose answers may still
    // come; while `after_late_values_` is set the read waits for those of
    // them and holds back its next request.
    receiver_replies::LateRequests late_requests_;
    std::function<void()> after_late_values_;
    int late_values_ticket_ = 0;
    std::optional<GivenUpStep> given_up_;
    // The answers counted when the unit being tried again was first asked
    // again: the write's next serial, the read's answered line ends and late
    // answers.
    struct AsksAgainMark {
        int serial = 0;
        int line_ends = 0;
        int late = 0;
    };
    AsksAgainMark asks_again_mark_;
    // The search bank is being asked again from "SR": it goes out at once,
    // not after the answers still owed.
    bool asking_again_ = false;
    // When the current bank's name was asked: the first channel follows no
    // sooner than the name's pause after it.
    std::chrono::steady_clock::time_point name_asked_{};
    // The awaited read request has had its answer, and no request went out
    // since: a reply now answers nothing asked.
    bool read_answered_ = false;
    // Where the current channel's replies begin in its bank's reply text.
    int channel_text_start_ = 0;
    // Stored link values kept for the settings ("comport", "delay1",
    // "stopbit").
    int comport_ = 1;
    int delay1_ = 200;
    int stopbit_ = 2;
    // The user chose to write every setting of this transfer although
    // "Quick Load: Freq/Mode/Step/Tag" stays ticked (and stored).
    bool quick_load_overridden_ = false;
};
