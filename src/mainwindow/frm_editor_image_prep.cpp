// Preparing the memory images of models 96, 300 and 100 from the bank grids,
// the talkgroup grids and the bank panels. What goes into each block is the
// line-data hooks' work; this is the frame around them: which data, in which
// order, the block areas and the length check.

#include "mainwindow/frm_editor.h"

#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/memory_images.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "platform/wait_pointers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using memory_images::cut_blocks;
using memory_images::join_blocks;
using memory_images::take_area;

namespace {

constexpr int kImageBanks = 10;

void editor_image_prep_show_status(StatusBar* bar, const QString& text) {
    if (bar) bar->Panels(1).setText(text);
}

// A talkgroup area of an image: its blocks and the part text it is joined
// into while the hooks work.
struct Area {
    std::vector<QString>* blocks;
    int first;
    int last;
};

// Every row of the bank's grid whose key cell is not empty, to the hooks.
void rows_to_hooks(FlexGrid* grid, int bank, int column,
                   std::initializer_list<const ImageRowHook*> hooks) {
    if (!grid || column < 0) return;
    for (int row = 1; row < grid->Rows(); ++row) {
        const QString text = grid->TextMatrix(row, column);
        if (text.isEmpty()) continue;
        for (const ImageRowHook* hook : hooks)
            run_hook(*hook, grid, bank, row - 1, text);
    }
}

void warn_length(int length, const QString& warning) {
    if (length != g_image_length) platform::msgbox(warning + QString::number(length));
}

} // namespace

namespace image_prep {

// The bank panels' names (cut to the tag width) and enabled boxes into the
// bank arrays. The boxes are the panels' "chk_enabled(b)"; a bank without one
// keeps its flag.
void read_bank_panels(frm_editor& window) {
    for (int bank = 0; bank < kImageBanks; ++bank) {
        const auto b = static_cast<std::size_t>(bank);
        if (QLineEdit* name = window.txt_bname[bank])
            g_bank_names[b] = name->text().left(g_tag_len);
        if (auto* box = window.findChild<QCheckBox*>(QStringLiteral("chk_enabled(%1)").arg(bank)))
            g_bank_enabled[b] = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
}

// Channel rows of banks 0..9 to the channel hooks.
void channels_to_hooks(frm_editor& window, std::initializer_list<const ImageRowHook*> hooks) {
    const int column = gridedit::g_get_colnum(window.convgrid[0], QStringLiteral("Frequency"));
    for (int bank = 0; bank < kImageBanks; ++bank) {
        editor_image_prep_show_status(window.StatusBar1, QStringLiteral("Create Upload Image ") +
                                                             QString::number(bank));
        rows_to_hooks(window.convgrid[bank], bank, column, hooks);
    }
}

// The talkgroup areas joined into g_image_parts, the talkgroup rows of banks
// 0..9 to the hooks, and the parts cut back into their blocks.
void talkgroups_to_hooks(frm_editor& window, const std::vector<Area>& areas,
                         std::initializer_list<const ImageRowHook*> hooks) {
    for (std::size_t i = 0; i < areas.size() && i < g_image_parts.size(); ++i)
        g_image_parts[i] = take_area(*areas[i].blocks, areas[i].first, areas[i].last);
    const int column = gridedit::g_get_colnum(window.trunkgrid[0], QStringLiteral("Talkgroup"));
    for (int bank = 0; bank < kImageBanks; ++bank) {
        editor_image_prep_show_status(window.StatusBar1, QStringLiteral("Create Upload T Image ") +
                                                             QString::number(bank));
        rows_to_hooks(window.trunkgrid[bank], bank, column, hooks);
    }
    for (std::size_t i = 0; i < areas.size() && i < g_image_parts.size(); ++i) {
        cut_blocks(*areas[i].blocks, areas[i].first, areas[i].last, g_image_parts[i]);
        g_image_parts[i].clear();
    }
}

// Steps 1 to 4 of an image frame: the start hooks of both modules, the bank
// panels, every channel row to both channel hooks.
void start_frame(frm_editor& window, ImageFrameHooks& main, ImageFrameHooks& second) {
    g_image_text.clear();
    run_hook(main.image_start);
    run_hook(second.image_start);
    read_bank_panels(window);
    g_grid_redraw = false;
    channels_to_hooks(window, {&main.image_channel, &second.image_channel});
}

void end_frame(frm_editor& window) {
    g_image_text.clear();
    g_grid_redraw = true;
    editor_image_prep_show_status(window.StatusBar1, QStringLiteral("Ok"));
    window.view_ververs();
}

} // namespace image_prep

void frm_editor::create_image_buttons() {
    auto hidden_button = [this](const QString& caption, const QString& name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->hide();
        return button;
    };
    Command8 = hidden_button(QStringLiteral("prepare upload 96"), QStringLiteral("Command8"));
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    Command6 = hidden_button(QStringLiteral("prepare upload 300"), QStringLiteral("Command6"));
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    const char* const captions[] = {"prepare upload 100", "prepare upload icom", ">>", ""};
    for (int i = 0; i < 4; ++i) {
        Command4.set(
            i, hidden_button(QLatin1String(captions[i]), QStringLiteral("Command4(%1)").arg(i)));
        connect(Command4[i], &QPushButton::clicked, this, [this, i] { Command4_Click(i); });
    }
}

void frm_editor::Command6_Click() {
    platform::BusyPointer busy(this);
    auto& main = g_line_data_hooks.gre300_lijndata;
    auto& second = g_line_data_hooks.gre97_lijndata;
    image_prep::start_frame(*this, main, second);
    if (g_has_trunking)
        image_prep::talkgroups_to_hooks(*this,
                                        {{&g_image300_blocks, 313, 364},
                                         {&g_image300_blocks, 422, 797},
                                         {&g_image300_blocks2, 313, 364},
                                         {&g_image300_blocks2, 419, 794}},
                                        {&main.image_talkgroup, &second.image_talkgroup});

    run_hook(main.image_finish);
    run_hook(second.image_finish);
    g_image_text = join_blocks(g_image300_blocks, 1, 813);
    warn_length(g_image_text.size(), QStringLiteral("Warning: data_string length problem"));
    run_hook(main.image_text);
    cut_blocks(g_image300_blocks, 1, 813, g_image_text);
    g_image_text = join_blocks(g_image300_blocks2, 1, 795);
    run_hook(second.image_text);
    cut_blocks(g_image300_blocks2, 1, 795, g_image_text);

    image_prep::end_frame(*this);
}

void frm_editor::Command8_Click() {
    platform::BusyPointer busy(this);
    auto& main = g_line_data_hooks.gre96_lijndata;
    auto& variant = g_line_data_hooks.dts_lijndata;
    image_prep::start_frame(*this, main, variant);
    if (g_has_trunking) {
        image_prep::talkgroups_to_hooks(
            *this, {{&g_image96_blocks2, 125, 178}, {&g_image96_blocks2, 199, 481}},
            {&variant.image_talkgroup});
        image_prep::talkgroups_to_hooks(
            *this, {{&g_image96_blocks, 125, 178}, {&g_image96_blocks, 198, 480}},
            {&main.image_talkgroup});
    }

    run_hook(main.image_finish);
    run_hook(variant.image_finish);
    g_image_text = join_blocks(g_image96_blocks, 0, 510);
    warn_length(g_image_text.size(), QStringLiteral("Warning: data_string length problem"));
    warn_length(join_blocks(g_image96_blocks2, 0, 510).size(),
                QStringLiteral("Warning: data_string length problem for DTS model:"));
    run_hook(main.image_text);
    cut_blocks(g_image96_blocks, 0, 510, g_image_text);

    image_prep::end_frame(*this);
}

void frm_editor::Command4_Click(int index) {
    switch (index) {
    case 0: {
        auto& hooks = g_line_data_hooks.gre100_lijndata;
        g_image_text.clear();
        run_hook(hooks.prepare);
        if (g_sub_model == 5) run_hook(hooks.prepare_sub5);
        if (g_sub_model == 6) run_hook(hooks.prepare_sub6);
        g_grid_redraw = true;
        const int column = gridedit::g_get_colnum(convgrid[0], QStringLiteral("Frequency"));
        for (int bank = 0; bank < kImageBanks && column >= 0; ++bank) {
            FlexGrid* grid = convgrid[bank];
            if (!grid) continue;
            for (int row = 1; row < grid->Rows(); ++row)
                if (!grid->TextMatrix(row, column).isEmpty())
                    run_hook(hooks.channel, grid, bank, row, column);
        }
        run_hook(g_sub_model > 4 ? hooks.finish_high : hooks.finish);
        return;
    }
    case 1:
        if (Label5) Label5->setText(QStringLiteral("Creating Data"));
        run_hook(g_line_data_hooks.icom_lijndata.prepare_image);
        if (Label5) Label5->clear();
        return;
    case 2:
        gridedit::mark_bank_cell(0, 2, 3);
        return;
    case 3:
        gridedit::recolor_rows(convgrid[0], 0, 0);
        return;
    default:
        return;
    }
}
