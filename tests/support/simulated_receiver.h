#pragma once
// A simulated AR-DV1 / AR-DV3 on a pseudo-terminal, served on its own thread,
// for tests that drive the real serial code. It keeps the slave end open
// itself, so the program can close and reopen the port as on a real device.
//
//   testing_support::SimulatedReceiver rx;
//   rx.bind_port(2);                        // usb/com2 is the simulator
//   rx.seed_channel(0, 3, "RF0145.50000 MP0 MD0F0 ST012.50 SH000.00 TTRepeater",
//                   {{"CI", "1"}, {"CN", "12"}});
//   ... the program talks to port 2 ...
//   EXPECT_EQ(rx.wire_log().first(), "AG000\r\n");
//
// Every reply ends in CR LF. Forms the receiver's commands leave open are
// ours:
// - "MRbbcc" (recall): "*" + CR LF, 3 characters; "ERR" for a channel that
//   does not exist (channel 50, bank 40 and above).
// - "MAbbcc": "MXbbcc " + the stored fields, the tag padded to 12 characters;
//   an empty channel "MXbbcc --- " (13 characters with CR LF).
// - Setting queries ("SH", "CI", ... "TS") answer the current channel (set by
//   "MR") or, after "SSnn", the current search bank: the code and its value,
//   as stored (hex letters too: "PCF7E"); "CN" and "TS" with two digits
//   ("CN05", "TS01"); "LQ" answers the notch setting "LSn". Setting commands
//   ("IF2", "CI1", "OF+05", ...) store the value and answer the
//   acknowledgement ("OK" unless the dialect says otherwise); "CIn"
//   clears "DI" and "DIn" clears "CI".
// - Dialects (set_dialect), for the forms receivers differ in: the recall
//   answered "1" (a channel in use) or "0" (empty, or no such channel)
//   instead of "*"/"ERR"; "LQ" answered with the level squelch "LQnn" (set
//   by "LQnn") instead of the notch; the acknowledgement of a command that
//   sets something (and of a bare line end): "OK" by default, or another
//   word ("*", "ACK"), or an empty line (a bare CR LF).
// - "MXbbcc fields" stores a channel, "MQbbcc" clears one, "MBbb" clears a
//   bank (answered after bank_delete_delay_ms), "MWbb" answers
//   "MWbb TT" + the name padded to 12, "MWbb TTname" stores the name.
// - "SEnn fields" stores a search bank, "SXnn" clears it, "SRnn" answers
//   "SEnn " + the fields (tag padded to 12), or "SEnn --- " when empty.
// - "WI" answers the model name ("AOR AR-DV1" by default), "VR" "VR0100",
//   "DT" "DT" + the receiver's clock as yyMMddhhmm, "DTyyMMddhhmm" sets it.
// - A bare line end answers the acknowledgement; an unknown command "?".
//
// The receiver's tables (simulated_receiver_tables.cpp):
// - Pass lists: "PRbb" answers one line "PRbbnn " + frequency per entry, then
//   "---"; "PDbb", "PDbbnn", "PD%%" delete; "PWbb" + frequency adds.
// - Offsets: "OLnn" answers "OLnn RF" + the value, or "OLnn ---" when the
//   offset is not set; "OLnn RFvalue" sets it.
// - Priority: "PO" answers "PO1"/"PO0", "PP" (right after "PO"/"PP"/"TI",
//   before any "MR"/"SS") answers "PPbbcc", "TI" answers "TI" + seconds;
//   "POn", "PPbbcc", "TIn" set them. Otherwise "PP" is the channel setting.
// - Bank links: "MGnn"/"SGnn" answer the group's record ("MG3 DL025 FR07
//   BK0312"); "MGn DL..."/"SGn DL..." store one; "MS00" answers "OK".
// - Equaliser: "EPn" answers "EPn " + the 9-character code, "EPn code" sets
//   it, "EQn" selects preset n.
// - SD card: "SD INF", "SD PST" (" PSTn"), "SD RSQ" ("RSQn"), "SD DIR" (one
//   "SD DIR " + name line per file, then "SD DIR ---"), "SD PLY" + name,
//   "SD PLY/", "SD MM..." backups and restores: all logged (set_sd_card_work
//   makes a backup or restore keep the card processing for a while).
// - Tetra lists: "TK GSA" answers one "TK GSAnnn ID" + 10 digits + " LI" +
//   monitor line per entry (an empty slot "TK GSAnnn ---"), "TK FAA" the same
//   with " TT" + name; "TK GSQ%"/"TK FAQ%" clear, "TK GSX001 ID.. LTm" and
//   "TK FAX001 ID.. LTm TTname" add at the next free slot.
// A reply of several lines goes out one line per write, line_gap_ms apart.
//
// The command table is open: set_command adds or replaces the handler of a
// code (the longest registered code that begins a command wins), so other
// tests can teach it more commands or a live state.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace testing_support {

class SimulatedReceiver {
public:
    // A channel or search bank: its stored fields (the text after the key, as
    // the program wrote it; "" = empty) and its settings by code ("CI" -> "1").
    struct Slot {
        QString fields;
        std::map<QString, QString> settings;
        bool empty() const { return fields.isEmpty(); }
    };

    // What a handler returns: the reply without its line end, or nothing.
    using Reply = std::optional<QString>;
    // Runs on the simulator's thread with its state locked; it may call the
    // simulator's own members.
    using Handler = std::function<Reply(const QString& command)>;

    enum class FaultKind {
        Silence,     // no reply
        Garbage,     // a reply of junk characters ending in CR LF
        Split,       // the reply in three pieces, delay_ms apart
        SplitCrLf,   // the reply up to its CR, then the LF after delay_ms
        Delay,       // the whole reply after delay_ms
        WrongLength, // the reply with one character more before its line end
        Vanish,      // the device goes away instead of replying
        // The receiver stops answering: from the command it hits on, no
        // command is carried out or answered (until clear_faults).
        Mute,
        // The command is carried out at once and its whole reply goes out
        // after delay_ms, while the commands that follow are answered as
        // they come (Delay holds them back until the late reply is out).
        Late,
        // ---- a reply of several lines that comes slowly ----
        // Its first line after delay_ms, then one line every line_gap_ms;
        // only the first `lines` lines go out (-1: all), and line `lost_line`
        // (counted from 0; -1: none) is left out.
        Paced,
        // The whole reply after delay_ms (holding back the commands behind
        // it, as Delay does), then the receiver stops answering, as Mute:
        // no command after it is carried out or answered.
        DelayThenMute,
    };
    // The reply forms receivers differ in (see the header).
    enum class Recall { Star, Digit };
    enum class LevelQuery { Notch, LevelSquelch };
    struct Dialect {
        Recall recall = Recall::Star;
        LevelQuery level_query = LevelQuery::Notch;
        // What acknowledges a command that sets something ("" = an empty line).
        QString ack = QStringLiteral("OK");
    };
    struct Fault {
        FaultKind kind = FaultKind::Silence;
        QString command_prefix; // "" = any command
        int times = 1;          // how many replies it hits; -1 = all
        int delay_ms = 50;
        // Paced only (see FaultKind::Paced).
        int line_gap_ms = 100;
        int lines = -1;
        int lost_line = -1;
        // "" = any; else the fault hits only while this recall or selection
        // holds: the replies of the channel "MRbbcc" selected, or of the
        // search bank "SSnn" selected (a query of one channel).
        QString context = QString();
    };

    struct LoggedCommand {
        QString text;     // without its line end
        QString line_end; // "\r\n", "\r" or "\n"
        // When the command was taken off the line (no sooner than the program
        // wrote it), and when the last write of its reply began (no later
        // than the program could read it); the epoch when no reply went out.
        std::chrono::steady_clock::time_point received{};
        std::chrono::steady_clock::time_point replied{};
    };

    static constexpr int kBanks = 40;
    static constexpr int kChannels = 50;
    static constexpr int kSearchBanks = 40;

    SimulatedReceiver();
    ~SimulatedReceiver();
    SimulatedReceiver(const SimulatedReceiver&) = delete;
    SimulatedReceiver& operator=(const SimulatedReceiver&) = delete;

    // The slave device ("/dev/pts/N") the program opens.
    QString device_path() const { return slave_path_; }
    // Makes port number `port` this device (and forgets it when destroyed).
    void bind_port(int port);

    // The memory image.
    void seed_channel(int bank, int channel, const QString& fields,
                      const std::map<QString, QString>& settings = {});
    Slot channel(int bank, int channel) const;
    void seed_bank_name(int bank, const QString& name);
    QString bank_name(int bank) const;
    void seed_search_bank(int bank, const QString& fields,
                          const std::map<QString, QString>& settings = {});
    Slot search_bank(int bank) const;

    // Identity and clock.
    void set_model_name(const QString& name); // "" = "WI" answers "OK"
    void set_answers_vr(bool on);
    void set_clock(const QDateTime& when);
    QDateTime clock() const;
    // The last "DTyyMMddhhmm" the program sent ("" when none).
    QString clock_set() const;
    void set_bank_delete_delay_ms(int ms);
    // How long a CR at the end of what came waits for its LF before the
    // command is answered (0, the default: at once, as a fast receiver
    // would). Either way an LF that comes right after a command ended by a
    // lone CR completes that line end; it is not a bare line end of its own.
    void set_lf_wait_ms(int ms) { lf_wait_ms_ = ms; }

    void set_dialect(const Dialect& dialect);
    Dialect dialect() const;

    // Faults, applied to the replies in the order they were added.
    void add_fault(const Fault& fault);
    // Also drops the late replies still to go out.
    void clear_faults();
    // Printable line noise: `percent` of the replies to commands that begin
    // with one of `prefixes` ("" = any) become printable junk of 1 to 24
    // characters (with CR LF), chosen by a generator seeded with `seed`, so
    // a run is repeatable. 0 percent ends it. A fault of add_fault wins.
    void set_noise(int percent, unsigned seed, const QStringList& prefixes = {QString()});
    // How many replies the noise has replaced so far.
    int noise_count() const;
    // Makes the device go away now (as unplugging it would).
    void vanish();
    bool vanished() const { return vanished_; }

    // Commands received, in order: everything the program has written so
    // far (these wait, boundedly, until the simulator has read and logged
    // every byte the program wrote before the call).
    std::vector<LoggedCommand> log() const;
    // Each command followed by its line end ("MR0000\r\n").
    QStringList wire_log() const;
    // The commands without line ends.
    QStringList commands() const;
    // Forgets every command the program has written so far (waiting, as the
    // log does, for the bytes still on their way).
    void clear_log();
    // Waits (real time) until `count` commands were received; false on time-out.
    bool wait_for_commands(int count, int timeout_ms) const;

    // ---- tables ----
    void seed_pass_list(int bank, const QStringList& frequencies);
    QStringList pass_list(int bank) const;
    void seed_offset(int number, const QString& value); // "" = not set
    QString offset(int number) const;
    struct Priority {
        bool enabled = false;
        int bank = 0;
        int channel = 0;
        int interval = 5;
    };
    void seed_priority(const Priority& priority);
    Priority priority() const;
    // Bank-link records by group (0..9 scan, 10..19 search), the text after
    // the group's key and number ("DL025 FR07 BK0312").
    void seed_link_group(int group, const QString& fields);
    QString link_group(int group) const;
    void seed_eq_preset(int preset, const QString& code);
    QString eq_preset(int preset) const;
    int eq_selected() const;
    // SD card: its info text, state digit, squelch-skip digit and files.
    void seed_sd_card(const QString& info, int state, int rsq, const QStringList& files);
    // A backup or restore ("SD MM...") keeps the card processing: the next
    // `polls` "SD PST" answer state 3, then the state becomes `end_state`
    // (-1: the state stays as seeded). By default the work ends at once.
    void set_sd_card_work(int polls, int end_state);
    // Tetra lists: 200 GSSI and 50 favourite slots.
    struct TetraEntry {
        QString id;      // "" = empty slot
        QString monitor; // "0"/"1"
        QString name;    // favourites only
    };
    void seed_gssi(int slot, const TetraEntry& entry);
    void seed_favourite(int slot, const TetraEntry& entry);
    std::vector<TetraEntry> gssi_list() const;
    std::vector<TetraEntry> favourite_list() const;
    // How a Tetra list ends: "OK" (the default), or with this on the list's
    // head and "---" with no entry number ("TK GSA ---").
    void set_lists_end_with_head(bool on);
    void set_line_gap_ms(int ms) { line_gap_ms_ = ms; }

    // Adds or replaces the handler of a command code.
    void set_command(const QString& code, Handler handler);

private:
    void serve();
    void process_buffer(QByteArray& buffer, bool more_may_come);
    void handle(const QString& command, const QString& line_end);
    void send_reply(const QString& reply);
    void send_paced(const QByteArray& bytes, const Fault& fault);
    void write_raw(const QByteArray& bytes);
    void install_commands();
    void install_table_commands();
    void close_device();
    static QString padded_tag(const QString& fields);
    Slot* channel_slot(const QString& key);
    Slot* current_slot();
    // The receiver's current channel or search bank is the one `context`
    // ("MRbbcc", "SSnn") selects; always for "".
    bool in_context(const QString& context) const;

    int master_fd_ = -1;
    int slave_fd_ = -1;
    int wake_fd_ = -1;
    QString slave_path_;
    int bound_port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> vanished_{false};

    mutable std::recursive_mutex mutex_;
    std::array<std::array<Slot, kChannels>, kBanks> channels_;
    std::array<QString, kBanks> bank_names_;
    std::array<Slot, kSearchBanks> search_banks_;
    // The object that setting commands and queries address.
    int current_bank_ = 0;
    int current_channel_ = 0;
    int current_search_ = -1; // >= 0 after "SSnn" until the next "MR"
    QString model_name_ = QStringLiteral("AOR AR-DV1");
    bool answers_vr_ = true;
    QDateTime clock_;
    QString clock_set_;
    int bank_delete_delay_ms_ = 20;
    std::atomic<int> lf_wait_ms_{0};
    std::atomic<bool> reading_{false}; // bytes taken off the line, not yet all logged
    // Drain marks written on our slave end behind the program's bytes, and
    // those the serving thread has taken off the line (see wait_line_drained).
    mutable std::atomic<int> drain_marks_sent_{0};
    std::atomic<int> drain_marks_seen_{0};
    void wait_line_drained() const;
    void take_drain_marks(QByteArray& buffer, qsizetype from);
    bool lone_cr_ = false; // the last command ended in a CR alone (serving thread only)
    std::vector<Fault> faults_;
    bool muted_ = false;
    Dialect dialect_;
    int noise_percent_ = 0;
    QStringList noise_prefixes_;
    std::mt19937 noise_random_;
    int noise_count_ = 0;
    std::vector<LoggedCommand> log_;
    std::chrono::steady_clock::time_point last_write_started_{};
    // Late replies (FaultKind::Late) waiting for their time, in the order
    // they are due.
    struct LateReply {
        std::chrono::steady_clock::time_point due;
        QByteArray bytes;
    };
    std::vector<LateReply> late_replies_;
    // Writes the late replies whose time has come; the time until the next
    // one (-1 when none waits).
    int send_due_late_replies();
    std::map<QString, Handler> commands_;

    std::array<QStringList, kBanks> pass_lists_;
    std::array<QString, 20> offsets_;
    Priority priority_;
    bool priority_context_ = false;
    std::array<QString, 20> link_groups_;
    std::array<QString, 5> eq_presets_;
    int eq_selected_ = 0;
    QString sd_info_;
    int sd_state_ = 0;
    int sd_rsq_ = 0;
    QStringList sd_files_;
    int sd_work_polls_ = 0;
    int sd_work_end_state_ = -1;
    int sd_work_left_ = 0;
    std::vector<TetraEntry> gssi_ = std::vector<TetraEntry>(200);
    std::vector<TetraEntry> favourites_ = std::vector<TetraEntry>(50);
    bool lists_end_with_head_ = false;
    std::atomic<int> line_gap_ms_{5};
};

} // namespace testing_support
