#pragma once
// The line-data hooks: named extension points through which the main window
// hands file loading and saving, memory-image building and tree work of the
// family's other members (the ICOM family, models 96, 100 and the 300 family)
// to a per-model implementation. This product carries none: every hook is
// empty until something sets it (tests set them to record their calls).
//
// An empty hook does nothing and answers nothing. Where the caller needs an
// answer (a loader, a writer, the bank/channel check) it treats a missing
// implementation as "this format is not supported here" and says so, instead
// of reporting a load or a save that never happened.

#include <QString>
#include <array>
#include <functional>

class FlexGrid;
class QTreeWidget;

// A loader answers -1 to stop the load (the file could not be taken).
using LoaderHook = std::function<int(const QString& path)>;
// A writer answers true when the file was written.
using WriterHook = std::function<bool(const QString& path)>;
// A row of a bank or talkgroup grid for an image: grid, bank, row index (row
// - 1), text of the row's key cell.
using ImageRowHook = std::function<void(FlexGrid* grid, int bank, int row_index, const QString&)>;
using ActionHook = std::function<void()>;
using TreeHook = std::function<void(QTreeWidget* tree)>;

// The hooks of the memory-image frame of one image model, run by the main
// window's image preparation: start, one per channel row, one per talkgroup
// row, finish, and the hook that works on the joined image text.
struct ImageFrameHooks {
    ActionHook image_start;
    ImageRowHook image_channel;
    ImageRowHook image_talkgroup;
    ActionHook image_finish;
    ActionHook image_text;
};

struct IcomHooks {
    ActionHook setup;       // model set-up (1001, 1005, 1006, 1020, 1030, 1031, 1090, 1500)
    ActionHook startup;     // start-up (1005, 1006, 1020, 1030, 1031, 1090, 1500)
    TreeHook tree;          // the browser tree: start-up (1030, 1031), caption double-click
    TreeHook branch;        // refills the browser's "BANK-01" branch (1031)
    ActionHook categories;  // a data file with "[CAT_NAME]" lines (1031)
    ActionHook new_reset_a; // New (1005, 1006, 1020, 1030, 1031, 1500)
    ActionHook new_reset_b;
    LoaderHook load_image;    // ".i15", ".ic2", ".ic3", ".ic5", ".ic6"
    LoaderHook load_icf;      // ".icf" of 1500, 1005, 1006
    LoaderHook load_icf_b;    // ".icf" of 1020, 1030, 1031
    ActionHook refresh;       // after an ICF load
    ActionHook prepare_image; // "prepare upload icom"
    WriterHook write_image;   // Save as ".i15", ".ic5", ".ic6", ".ic2"
    // A click on a browser bank node: bank grid, list view, bank-group
    // letter, bank index.
    std::function<void(FlexGrid*, QTreeWidget*, const QString&, int)> bank_click;
    // True when two or more channels share a bank/channel (TreeView1, full).
    std::function<bool(QTreeWidget*, bool)> check;
};

struct Model96Hooks : ImageFrameHooks {
    ActionHook setup;        // model set-up, after the tree builder
    LoaderHook load_program; // the model's program file ".p96"
    LoaderHook load_bin;
    WriterHook write_bin;
};

struct Model100Hooks {
    ActionHook setup;       // model set-up of 100 and 444, after the tree builder
    ActionHook new_reset_a; // New
    ActionHook new_reset_b;
    LoaderHook load_bin;
    WriterHook write_bin;
    // "prepare upload 100": the preparation hook, two more for sub-models 5
    // and 6, one per channel row (grid, bank, row, frequency column), and the
    // finishing hook for sub-models above 4 or the other one.
    ActionHook prepare;
    ActionHook prepare_sub5;
    ActionHook prepare_sub6;
    std::function<void(FlexGrid* grid, int bank, int row, int column)> channel;
    ActionHook finish_high;
    ActionHook finish;
};

struct Model300Hooks : ImageFrameHooks {
    ActionHook setup; // model set-up, after the tree builder
    LoaderHook load_bin;
    WriterHook write_bin;
};

// The second hook module of an image frame (model-96 variant image, model-300
// second image).
struct SecondImageHooks : ImageFrameHooks {};

struct LineDataHooks {
    IcomHooks icom_lijndata;
    Model96Hooks gre96_lijndata;
    SecondImageHooks dts_lijndata; // model 96's variant image
    Model100Hooks gre100_lijndata;
    Model300Hooks gre300_lijndata;
    SecondImageHooks gre97_lijndata; // the 300 family's second image
};

// The one table of hooks; tests replace entries and put it back.
inline LineDataHooks g_line_data_hooks;

// Runs a hook when it is set.
template <class Hook, class... Args> void run_hook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

namespace gre96_lijndata {

// Bytes of the model-96 set-up table 1..64 (65..68 are 0); not known to this
// program, so all 0 until filled in here.
inline constexpr std::array<int, 65> kSetupBytes{};
// The table setup_table fills (entries 0..68).
inline std::array<qint16, 69> g_setup_table{};
void setup_table();

} // namespace gre96_lijndata
