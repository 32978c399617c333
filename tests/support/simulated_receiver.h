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
//   "MR") or, after "SSnn", the current search bank: the code and its value;
//   "CN" and "TS" with two digits ("CN05", "TS01"); "LQ" answers the notch
//   setting "LSn". Setting commands ("IF2", "CI1", "OF+05", ...) store the
//   value and answer "OK"; "CIn" clears "DI" and "DIn" clears "CI".
// - "MXbbcc fields" stores a channel, "MQbbcc" clears one, "MBbb" clears a
//   bank (answered after bank_delete_delay_ms), "MWbb" answers
//   "MWbb TT" + the name padded to 12, "MWbb TTname" stores the name.
// - "SEnn fields" stores a search bank, "SXnn" clears it, "SRnn" answers
//   "SEnn " + the fields (tag padded to 12), or "SEnn --- " when empty.
// - "WI" answers the model name ("AOR AR-DV1" by default), "VR" "VR0100",
//   "DT" "DT" + the receiver's clock as yyMMddhhmm, "DTyyMMddhhmm" sets it.
// - A bare line end answers "OK"; an unknown command "?".
//
// The command table is open: set_command adds or replaces the handler of a
// code (the longest registered code that begins a command wins), so other
// tests can teach it more commands or a live state.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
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
    };
    struct Fault {
        FaultKind kind = FaultKind::Silence;
        QString command_prefix; // "" = any command
        int times = 1;          // how many replies it hits; -1 = all
        int delay_ms = 50;
    };

    struct LoggedCommand {
        QString text;     // without its line end
        QString line_end; // "\r\n", "\r" or "\n"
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
    // How long a CR at the end of what came waits for its LF (30 ms); 0 takes
    // a CR at once as a line end of its own, as a fast receiver would.
    void set_lf_wait_ms(int ms) { lf_wait_ms_ = ms; }

    // Faults, applied to the replies in the order they were added.
    void add_fault(const Fault& fault);
    void clear_faults();
    // Makes the device go away now (as unplugging it would).
    void vanish();
    bool vanished() const { return vanished_; }

    // Commands received, in order.
    std::vector<LoggedCommand> log() const;
    // Each command followed by its line end ("MR0000\r\n").
    QStringList wire_log() const;
    // The commands without line ends.
    QStringList commands() const;
    void clear_log();
    // Waits (real time) until `count` commands were received; false on time-out.
    bool wait_for_commands(int count, int timeout_ms) const;

    // Adds or replaces the handler of a command code.
    void set_command(const QString& code, Handler handler);

private:
    void serve();
    void process_buffer(QByteArray& buffer, bool more_may_come);
    void handle(const QString& command, const QString& line_end);
    void send_reply(const QString& reply);
    void write_raw(const QByteArray& bytes);
    void install_commands();
    void close_device();
    static QString padded_tag(const QString& fields);
    Slot* channel_slot(const QString& key);
    Slot* current_slot();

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
    std::atomic<int> lf_wait_ms_{30};
    std::vector<Fault> faults_;
    std::vector<LoggedCommand> log_;
    std::map<QString, Handler> commands_;
};

} // namespace testing_support
