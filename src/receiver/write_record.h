#pragma once
// What a write of the receiver's memory sent, step by step, and which of
// those steps the receiver answered; and the account of a write cut short,
// made from it. Only an answered step is done: one sent without an answer
// may or may not have reached the receiver, and a receiver may carry out a
// command and send nothing. The account never calls such a step done.

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace receiver_write {

enum class Step { NotSent, Sent, Answered };

// A step went out (again): an answer it had before stays.
void mark_sent(Step& step);

constexpr int kChannelSlots = 19;
constexpr int kSearchSlots = 2;

struct ChannelRecord {
    // Empty in the document: cleared by "MQ", or left to the bank delete.
    bool clears = false;
    // The channel line ("MX"), or for an empty channel its clear ("MQ").
    Step line = Step::NotSent;
    Step recall = Step::NotSent; // "MR"
    std::array<Step, kChannelSlots> settings{};
    // The setting commands the write sends, by slot ("" = a bare line end).
    std::array<QString, kChannelSlots> commands;
};

struct SearchBankRecord {
    // Empty in the document: deleted by "SX".
    bool deletes = false;
    Step line = Step::NotSent;   // the search line ("SE"), or "SX"
    Step select = Step::NotSent; // "SS"
    std::array<Step, kSearchSlots> settings{};
    std::array<QString, kSearchSlots> commands;
};

struct BankRecord {
    bool ticked = false;
    bool named = false;         // the write sends its name
    Step erase = Step::NotSent; // "MB"
    Step vfo = Step::NotSent;   // "VA", after the delete
    Step name = Step::NotSent;  // "MW" with the name
    std::vector<ChannelRecord> channels;
};

class WriteRecord {
public:
    // A new write: what it is to send. `slot_count`: the settings slots each
    // channel gets (all of them, or the first one under Quick Load).
    void begin(bool search, bool delete_banks, int slot_count);
    std::vector<SearchBankRecord>& search_banks() { return search_banks_; }
    std::vector<BankRecord>& banks() { return banks_; }
    int slot_count() const { return slots_; }

    // A channel line was answered: the settings that follow are sent anew.
    void channel_line_answered(ChannelRecord& channel);
    // A search line was answered: the same for its "SS" and settings.
    void search_line_answered(SearchBankRecord& search);

    // The account of the write cut short: what the receiver now holds of it,
    // in the order of the write ("" when nothing was sent).
    QString account() const;

private:
    bool search_ = false;
    bool delete_banks_ = false;
    int slots_ = kChannelSlots;
    std::vector<SearchBankRecord> search_banks_;
    std::vector<BankRecord> banks_;
};

// "banks 00 to 05, 08" (`noun` "bank") for ascending numbers, each named by
// `name` (two digits by default); "bank 03" for one.
QString numbers_text(const QString& noun, const std::vector<int>& numbers,
                     const std::function<QString(int)>& name = {});

} // namespace receiver_write
