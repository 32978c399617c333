#pragma once
// The serial link of the receiver-table windows (pass and offset editors,
// priority, GSSI and favourites, SD card, bank links, equaliser): each window
// owns one, opens it on the chosen port for a command and closes it after.
//
// A command runs as a script of steps on timers: send a line, pause, wait
// for a reply that a test on the received text accepts (with a time-out),
// or run a piece of the window's own work. Nothing nests an event loop, the
// window stays responsive, and a window's buttons can ask busy() so that no
// command reopens the port under a running one. Destroying the link (the
// window closing) ends a running script without calling back into it.

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QTimer;

namespace platform {
class SComm;
}

// The shared port list: "usb/com1".."usb/com99" (item data the number),
// and the list index shared by every receiver window as "vccom" of "vc".
namespace table_ports {
// Keeps room in a port list for its longest entry, "usb/com99", whether or
// not it is filled yet.
void keep_room_for_ports(QComboBox* combo);
void fill_port_list(QComboBox* combo);
void save_port_choice(const QComboBox* combo);
// The port number of the chosen entry; 0 when none is chosen.
int chosen_port(const QComboBox* combo);
// Why `comm` did not open its port, in words: "no device is set up for it",
// "another program is using it", or the system's reason ("No such file or
// directory").
QString open_failure_reason(const platform::SComm& comm);
// The box for the receiver's port `port` ("usb/com3") that did not open for
// `reason` ("" when none is known): nothing was sent.
QString open_failure_message(const QString& port, const QString& reason);
} // namespace table_ports

class TableLink : public QObject {
    Q_OBJECT
public:
    // `line_end` ends every command ("\r\n", or "\r" for the GSSI editor).
    explicit TableLink(const QString& line_end, QObject* parent = nullptr);
    ~TableLink() override;

    // Closes the port when open, then opens port `number` at 115200,n,8,1
    // with no receive events. False when it will not open.
    bool open(int number);
    // Why the last open failed, in words ("no device is set up for it");
    // "" after an open that worked.
    QString open_error() const { return open_error_; }
    void close();
    bool is_open() const;
    // Writes the command and the line end; nothing when the port is closed.
    // A command holding a line end or another control character is never
    // written (the receiver would take what follows it as a command of its
    // own): the running script ends and on_failed runs. False when refused.
    bool send(const QString& command);
    // Everything waiting at the port, taken away.
    QString take_input();

    // The text gathered since clear_received(): with listening on, every
    // arrival is appended as it comes (receive threshold 1).
    void set_listening(bool on);
    const QString& received() const { return received_; }
    void clear_received() { received_.clear(); }

    // ---- scripts ----
    // A step that runs `action`, then waits `pause_ms` (scaled by the test
    // clock factor) before the next step.
    TableLink& then(std::function<void()> action, int pause_ms = 0);
    // Sends `command`, then pauses.
    TableLink& send_step(const QString& command, int pause_ms = 0);
    // Sends `command` (may be empty: nothing sent) with listening on, and
    // waits until `complete` accepts the text received since the send; then
    // pauses. A reply that does not come within `timeout_ms` (a time limit,
    // platform::limit_ms) ends the script: the steps not run are dropped and
    // on_failed runs.
    TableLink& await_reply(const QString& command, std::function<bool(const QString&)> complete,
                           int timeout_ms, int pause_ms = 0);
    // Sends `command` and pauses; then, unless something came back from the
    // receiver since the send, waits for anything to come as a reply step
    // does (a time-out ends the script). For writes, whose replies are not
    // read but whose silence means nothing reached the receiver.
    TableLink& send_answered(const QString& command, int pause_ms);
    // ---- keyed table reads and acknowledged writes ----
    // A read step of a table whose every reply names its entry: sends
    // `command` and waits, up to kReplyTimeoutMs, until `complete` accepts
    // the text received since the send (the entry's own reply, found by its
    // key, so that a late reply to an earlier command never passes for it);
    // then pauses. One reply that does not come is left out and the script
    // goes on, so that the window can show every entry it did get in its
    // own place and name the one it could not read; a second in a row means
    // the receiver stopped answering, and the script ends as a reply step's
    // does (on_failed).
    TableLink& await_record(const QString& command, std::function<bool(const QString&)> complete,
                            int pause_ms = 0);
    // Sends `command` and pauses; then waits, as a reply step does, for the
    // receiver's answer to it: a whole line begun after the send (the end of
    // a line begun before it belongs to an earlier command). Each command
    // of a write waits for its own answer, so a late answer to one is never
    // taken for the next one's.
    TableLink& send_acknowledged(const QString& command, int pause_ms);
    // True when a whole line of `text` (ended by LF) begins with `key`,
    // blanks before it aside.
    static bool has_line_starting(const QString& text, const QString& key);
    // ---- a list of unknown length ----
    // Sends `command` with listening on and takes its reply as long as it
    // comes: the first arrival is waited for up to `timeout_ms` (a time
    // limit; none ends the script as a reply step does), then arrival after
    // arrival, until `ended` accepts the text received since the send or
    // nothing more came for `quiet_ms` (a time limit) after the last arrival.
    // Then pauses. The next step tells from the text which of the two it was.
    TableLink& await_list(const QString& command, std::function<bool(const QString&)> ended,
                          int timeout_ms, int quiet_ms, int pause_ms = 0);

    // Keeps `guard` alive until the running script ends, however it ends (its
    // last step, a failure, cancel, the link going). Starts an empty script
    // when none runs, so the guard never outlives the command it serves.
    void hold_until_done(std::shared_ptr<void> guard);
    // True while a script runs.
    bool busy() const;
    // Drops the steps not run yet (no call-backs).
    void cancel();

    // Why a script ended early.
    enum class Failure {
        NoReply,       // nothing came back within the time-out
        PortLost,      // the device went away
        UnsafeCommand, // a command held a control character and was not sent
    };
    // A script ended early; `command` is the one it ended on (the last sent,
    // or the refused one).
    std::function<void(Failure why, const QString& command)> on_failed;

    // How long a read waits for one reply before it gives up.
    static constexpr int kReplyTimeoutMs = 20000;
    // A reply that ends in LF.
    static bool ends_in_lf(const QString& text) { return text.endsWith(QLatin1Char('\n')); }

private:
    struct Step {
        std::function<void()> action;
        int pause_ms = 0;
        QString command;
        std::function<bool(const QString&)> complete; // set: a reply step
        int timeout_ms = 0;
        int quiet_ms = 0; // above 0: a list step (await_list)
        bool may_miss = false; // a record step (await_record)
    };
    void on_reply_timeout();
    void run_next();
    void after_step(int pause_ms);
    void on_comm();
    void check_reply();
    void fail(Failure why, const QString& command);
    void end_script();
    // Appends what waits at the port to the received text.
    void gather();

    platform::SComm* comm_;
    QString line_end_;
    QString received_;
    std::deque<Step> steps_;
    QTimer* pause_timer_;
    QTimer* reply_timer_;
    // A list step: the silence after the last arrival that ends it.
    QTimer* quiet_timer_;
    int waiting_quiet_ms_ = 0;
    qsizetype list_seen_ = 0;
    // Ends the list step being waited on (its text has stopped coming).
    void list_went_quiet();
    bool running_ = false;
    // The reply step being waited on.
    bool waiting_ = false;
    int reply_mark_ = 0;
    int waiting_pause_ms_ = 0;
    std::function<bool(const QString&)> waiting_complete_;
    bool waiting_may_miss_ = false;
    // Record steps whose reply did not come, one after another.
    int records_missed_in_row_ = 0;
    QString last_sent_;
    QString open_error_;
    std::vector<std::shared_ptr<void>> held_;
};
