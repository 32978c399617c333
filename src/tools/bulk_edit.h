#pragma once
// Bulk edit without a window: the command table (caption to column and
// value) and the scopes as lists of bank and row.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace bulk_edit {

struct Command {
    QString column;
    QString value;
    QString column2; // the combined command's second column ("" for none)
    QString value2;
};

// The command a button caption stands for; none for a caption the window
// does not handle.
std::optional<Command> command_for(const QString& caption);
// The captions of the visible panel and of the second panel, in the order the
// window lays them out; `hidden` the panel below the window's visible area.
struct Button {
    int index;
    const char* caption;
    bool second_panel;
};
const std::vector<Button>& buttons();
// Model 101 hides the mode buttons whose values are no mode of its own.
bool hidden_on_model(const QString& caption, int model_code);

struct Cell {
    int bank;
    int row;
};
// Every channel of the ticked banks.
std::vector<Cell> bank_scope(const std::array<bool, 40>& ticked);
// Channels From..To of the continuous numbering (texts swapped when To is
// below From, held to the channel range).
std::vector<Cell> range_scope(const QString& from, const QString& to);
// Every channel of every bank.
std::vector<Cell> all_scope();

// The "Antenna 2 < 25 MHz" value: "ANT 2" written only to channels between 0
// and 25 MHz.
constexpr const char* kAntennaBelow25 = "ANT 2*";
bool below_25_mhz(const QString& frequency);

} // namespace bulk_edit
