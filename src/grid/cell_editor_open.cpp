// Opening the in-place editors: by a key typed on a cell, a double-click or
// F2, chosen by the model and the caption of the current column.

#include "grid/grid_central.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/code_spans.h"
#include "grid/edit_flags.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/hot_keys.h"
#include "grid/line_commands.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/status_bar.h"
#include "platform/twips.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <initializer_list>

using platform::twips_to_px;

namespace GRIDSCENTRAL {

namespace {

// An empty role global never matches, so it cannot stand in for a real caption.
bool is_role(const QString& caption, const QString& role) {
    return !role.isEmpty() && caption == role;
}

// The captions of the in-place text box and of the value combo.
bool is_text_caption(const QString& c) {
    // These captions, plus the alpha and comments roles, open the in-place text box in
    // open_cell_editor. That check runs before the combo list is consulted.
    static const QStringList captions = {
        "dPMR Scr. Key", "NXDN Enc. Key",    "DCR Enc. Key",    "Latitude",      "Longitude",
        "ColorCode",     "RF Gain",          "Unit ID",         "NAC",           "TGID",
        "LCN",           "NumberTag",        "Frequency",       "Car#",          "Tag (file only)",
        "FIPS Code",     "Talkgroup",        "Start Frequency", "End Frequency", "Stop Frequency",
        "P25NAC",        "Offset Frequency", "Bank Channel"};
    return captions.contains(c) || is_role(c, g_col_alpha) || is_role(c, g_col_comments);
}

bool is_combo_caption(const QString& c) {
    static const QStringList captions = {"Preset",
                                         "Voice Descrambler",
                                         "Noise Reduction",
                                         "Antenna",
                                         "Step Adjust",
                                         "Digital Waiting",
                                         "CTCSS-R",
                                         "DCS-R",
                                         "DTCS-R",
                                         "dPMR CC",
                                         "Common ID",
                                         "RF-Gain",
                                         "RAN",
                                         "DMR Tslot",
                                         "NXDN",
                                         "Offset",
                                         "Notch",
                                         "AGC",
                                         "NR",
                                         "Voice Sql",
                                         "Squelch",
                                         "NXDN Ran",
                                         "DMR Slot",
                                         "Tetra Slot",
                                         "DMR Color",
                                         "SQ Code",
                                         "IF Bandwidth",
                                         "BandWidth",
                                         "Delay Time",
                                         "SQL Type",
                                         "Attenuator",
                                         "Service Type",
                                         "SQ Mode",
                                         "FuncTag",
                                         "Step SSB",
                                         "Step FM",
                                         "Filter",
                                         "TSQL",
                                         "DTCS Polarity",
                                         "DTCS",
                                         "CTCSS",
                                         "DCS",
                                         "Subtone",
                                         "Mode",
                                         "Skip",
                                         "Step",
                                         "Volume Offset",
                                         "Alert Light",
                                         "Alert Pattern",
                                         "Alert Tone",
                                         "Alert Level",
                                         "AudioType",
                                         "Duplex",
                                         "Tone",
                                         "Bank Group"};
    return captions.contains(c);
}

using gridedit::in_spans;

// The typing class decides which keys typed on a cell may start an edit. Under None the key passes
// on untouched.
enum class TypingClass { None, Frequency, Coordinate, Number, Talkgroup, Tag, Code, Any };

// The checks run in order. "Stop Frequency" is class Any and takes every key, unlike the other
// frequency captions.
TypingClass typing_class(const QString& c) {
    static const QStringList frequency = {"Frequency", "Start Frequency", "End Frequency",
                                          "Offset Frequency"};
    static const QStringList number = {
        "Car#",    "FIPS Code", "NumberTag", "LCN",           "Bank Channel",  "TGID",
        "Unit ID", "RF Gain",   "ColorCode", "dPMR Scr. Key", "NXDN Enc. Key", "DCR Enc. Key"};
    if (frequency.contains(c)) return TypingClass::Frequency;
    if (c == QLatin1String("Latitude") || c == QLatin1String("Longitude"))
        return TypingClass::Coordinate;
    if (number.contains(c)) return TypingClass::Number;
    if (c == QLatin1String("Talkgroup")) return TypingClass::Talkgroup;
    if (is_role(c, g_col_alpha) || is_role(c, g_col_comments)) return TypingClass::Tag;
    if (c == QLatin1String("P25NAC") || c == QLatin1String("NAC")) return TypingClass::Code;
    if (c == QLatin1String("Stop Frequency")) return TypingClass::Any;
    return TypingClass::None;
}

// Each class accepts its listed key spans, except Tag and Code, which instead reject theirs. Tag
// accepts every key for model codes 1005 and 1006. A rejected key is swallowed by grid_key_press.
bool accepts(TypingClass cls, int key) {
    switch (cls) {
    case TypingClass::Frequency:
        return in_spans(key, {{22, 32}, {46, 46}, {48, 57}});
    case TypingClass::Coordinate:
        return in_spans(key, {{22, 32}, {45, 46}, {48, 57}});
    case TypingClass::Number:
        return in_spans(key, {{0, 32}, {48, 57}});
    case TypingClass::Talkgroup:
        return in_spans(key, {{22, 32}, {42, 42}, {45, 45}, {48, 57}, {73, 73}, {105, 105}});
    case TypingClass::Tag:
        if (g_model_code == 1005 || g_model_code == 1006) return true;
        return !in_spans(key, {{44, 44}, {58, 58}, {61, 61}, {91, 93}, {123, 0x7fffffff}});
    case TypingClass::Code:
        return !in_spans(key, {{44, 44}, {58, 58}, {61, 64}, {71, 96}, {103, 0x7fffffff}});
    case TypingClass::Any:
        return true;
    case TypingClass::None:
        break;
    }
    return true;
}

QString current_cell(const FlexGrid* grid) {
    return grid->TextMatrix(grid->Row(), grid->Col());
}

// The text Esc gives back: what the cell holds as its edit begins. A paste or
// a fill may have changed the cell since the cursor entered it, so the text
// the enter-cell handling kept is not enough.
void remember_cell_before_edit(FlexGrid* grid) {
    grid->setTag(current_cell(grid));
}

void set_current_cell(FlexGrid* grid, const QString& text) {
    grid->setTextMatrix(grid->Row(), grid->Col(), text);
}

// Where the current cell lies, in the coordinates of `editor`'s parent.
QRect cell_rect_for(const FlexGrid* grid, const QWidget* editor) {
    // Cell positions are in twips and are turned into pixels. The point goes through global
    // coordinates so the editor lands over the cell whatever widget it is parented to.
    const QPoint client = grid->contentsRect().topLeft();
    const QPoint in_grid =
        client + QPoint(twips_to_px(grid->CellLeft()), twips_to_px(grid->CellTop()));
    QPoint at = grid->mapToGlobal(in_grid);
    if (const QWidget* parent = editor->parentWidget()) at = parent->mapFromGlobal(at);
    return QRect(at, QSize(twips_to_px(grid->CellWidth()), twips_to_px(grid->CellHeight())));
}

// These are the text box's maximum lengths by caption. A result of -1 means the caption has no
// text box size, and open_text_editor then shows nothing.
int text_max_length(const QString& c) {
    static const struct {
        const char* caption;
        int length;
    } kLengths[] = {
        {"Unit ID", 9},
        {"TGID", 5},
        {"Talkgroup", 9},
        {"FIPS Code", 6},
        {"dPMR Scr. Key", 6},
        {"NXDN Enc. Key", 6},
        {"DCR Enc. Key", 6},
        {"Frequency", 16},
        {"Start Frequency", 16},
        {"End Frequency", 16},
        {"Stop Frequency", 16},
        {"Offset Frequency", 16},
        {"Latitude", 16},
        {"Longitude", 16},
        {"LCN", 4},
        {"ColorCode", 4},
        {"Car#", 3},
        {"Bank Channel", 3},
        {"NumberTag", 3},
        {"P25NAC", 3},
        {"NAC", 3},
        {"RF Gain", 3},
    };
    for (const auto& l : kLengths)
        if (c == QLatin1String(l.caption)) return l.length;
    // A tag length of 0 (no model set-up yet) means no limit.
    if (is_role(c, g_col_alpha)) return g_tag_len > 0 ? g_tag_len : 32767;
    // The 60 here matches the 60 characters commit_cell_text keeps for comments.
    if (is_role(c, g_col_comments)) return 60;
    return -1;
}

// --- double-click and F2 ----------------------------------------------------------

struct Family {
    // Three caption lists tell begin_cell_edit what a double-click or F2 does: open the text box,
    // open the editor chosen by open_cell_editor, or flip the value in place. The entries
    // "<alpha>" and "<comments>" stand for the role columns.
    QStringList text, editor, toggle;
};

// Model codes 101, 5001 and 8200 share dv1, and 200 and 2300 share m200. Every other code except
// 261 gets `others`. Code 261 and `others` share list_k as their editor list.
const Family& family_for(int model) {
    static const Family dv1 = {
        {"Frequency", "<alpha>", "Start Frequency", "Stop Frequency", "RF Gain", "P25NAC"},
        {"Preset",
         "Voice Descrambler",
         "Noise Reduction",
         "Antenna",
         "Step Adjust",
         "CTCSS-R",
         "DCS-R",
         "DTCS-R",
         "dPMR CC",
         "RF-Gain",
         "NXDN",
         "AGC",
         "Notch",
         "NR",
         "NB",
         "Squelch",
         "Offset",
         "CTCSS",
         "DCS",
         "Mode",
         "Step",
         "BandWidth",
         "IF Bandwidth",
         "Attenuator",
         "SQ Mode",
         "DMR Color",
         "DMR Slot",
         "NXDN Ran",
         "Tetra Slot"},
        {"Noise Blanker", "DTMF", "Voice Sql", "Protect", "AutoMode", "AFC", "LockOut", "Priority",
         "RF Amplifier", "Select", "Record", "VSC", "AF Filter", "Pass", "Recording", "Favorite"}};
    static const QStringList list_k = {
        "Digital Waiting", "CTCSS-R",       "DCS-R",       "DTCS-R",        "dPMR CC",
        "Common ID",       "RF-Gain",       "RAN",         "DMR Tslot",     "Delay Time",
        "SQL Type",        "Service Type",  "SQ Code",     "SQ Mode",       "FuncTag",
        "Step SSB",        "Step FM",       "Filter",      "CTCSS",         "DCS",
        "Subtone",         "Mode",          "PL/DPL",      "Skip",          "Step",
        "AudioType",       "Volume Offset", "Alert Light", "Alert Pattern", "Alert Tone",
        "Alert Level",     "TSQL",          "DTCS",        "Duplex",        "Tone",
        "Bank Group"};
    static const Family m200 = {
        {"Frequency", "<alpha>"},
        {"CTCSS", "DCS", "Attenuator", "Mode", "Step", "CTCSS-R", "DCS-R", "DTCS-R"},
        {"NR", "AutoMode", "AFC", "NB", "LockOut", "Priority", "RF Amplifier", "Select", "Record",
         "VSC", "AF Filter", "Pass", "Recording"}};
    static const Family m261 = {{"Frequency", "<alpha>"}, list_k, {"Record", "Attenuator"}};
    static const Family others = {{"dPMR Scr. Key",
                                   "NXDN Enc. Key",
                                   "DCR Enc. Key",
                                   "Latitude",
                                   "Longitude",
                                   "ColorCode",
                                   "Unit ID",
                                   "NAC",
                                   "TGID",
                                   "Frequency",
                                   "<alpha>",
                                   "<comments>",
                                   "Car#",
                                   "FIPS Code",
                                   "Talkgroup",
                                   "NumberTag",
                                   "LCN",
                                   "P25NAC",
                                   "Start Frequency",
                                   "End Frequency",
                                   "Offset Frequency",
                                   "Bank Channel"},
                                  list_k,
                                  {"dPMR Scrambler", "NXDN Encryption", "DCR Encryption", "Avoid",
                                   "Tone L/Out", "LockOut", "Delay", "Trunk", "Attenuator",
                                   "Priority", "RF Amplifier", "Select", "Record", "VSC",
                                   "AF Filter", "Favorite", "DTCS Polarity", "Primary"}};
    if (model == 101 || model == 5001 || model == 8200) return dv1;
    if (model == 200 || model == 2300) return m200;
    if (model == 261) return m261;
    return others;
}

// The role placeholders are resolved at each call against the current role globals, so they follow
// the model in use.
bool listed(const QStringList& list, const QString& caption) {
    for (const QString& entry : list) {
        if (entry == QLatin1String("<alpha>")) {
            if (is_role(caption, g_col_alpha)) return true;
        } else if (entry == QLatin1String("<comments>")) {
            if (is_role(caption, g_col_comments)) return true;
        } else if (entry == caption) {
            return true;
        }
    }
    return false;
}

// The next value of a double-clicked switch cell. `plain`: only "On" and "Off";
// otherwise also the capitals, "DTCS Polarity" and "Primary".
QString toggled(const QString& caption, const QString& value, bool plain) {
    if (!plain) {
        // Example for "DTCS Polarity": "Normal" becomes "Reverse", and "" or "Reverse" becomes
        // "Normal". Example for "Primary": "" becomes "Yes" and "Yes" becomes "". Any other value
        // stays as it is.
        if (caption == QLatin1String("DTCS Polarity"))
            return value == QLatin1String("Normal") ? QStringLiteral("Reverse")
                   : value.isEmpty() || value == QLatin1String("Reverse") ? QStringLiteral("Normal")
                                                                          : value;
        if (caption == QLatin1String("Primary"))
            return value.isEmpty()                 ? QStringLiteral("Yes")
                   : value == QLatin1String("Yes") ? QString()
                                                   : value;
        // An upper-case "ON" or "OFF" flips to the mixed-case form. After that the cell follows
        // the plain On/Off cycle.
        if (value == QLatin1String("ON")) return QStringLiteral("Off");
        if (value == QLatin1String("OFF")) return QStringLiteral("On");
    }
    // Both modes end here: "" or "Off" becomes "On" and "On" becomes "Off". A value outside these
    // is returned unchanged, so the double-click does nothing to it.
    if (value.isEmpty() || value == QLatin1String("Off")) return QStringLiteral("On");
    if (value == QLatin1String("On")) return QStringLiteral("Off");
    return value;
}

void toggle_cell(FlexGrid* grid, const QString& caption, bool plain) {
    const int m = g_model_code;
    // One channel at most has priority.
    if (!plain && caption == QLatin1String("Priority") &&
        current_cell(grid) != QLatin1String("On") && m != 396 && m != 260)
        gridedit::clear_current_column(grid);
    set_current_cell(grid, toggled(caption, current_cell(grid), plain));
}

// The first channel number depends on the numbering scheme. Example with bank 3 and base 1: scheme
// 1 gives 1, scheme 2 gives 301, and any other scheme with 50 channels per bank gives 151.
int first_channel_number() {
    switch (g_channel_numbering) {
    case 1:
        return g_channel_number_base;
    case 2:
        return g_current_bank * 100 + g_channel_number_base;
    default:
        return g_current_bank * g_channels_per_bank + g_channel_number_base;
    }
}

// A header click lands here. Text columns are sorted with the flag -1 and other columns with 0.
// The rows are then renumbered from first_channel_number. The wait cursor is shown only when a
// host window exists.
void sort_on_current_column(FlexGrid* grid) {
    QWidget* window = g_grid_host ? g_grid_host->host_widget() : nullptr;
    if (window) window->setCursor(Qt::WaitCursor);
    const int col = grid->Col();
    const bool text = gridedit::is_text_sort_column(grid->TextMatrix(0, col));
    gridedit::sort_by_column(grid, col, col, text ? -1 : 0);
    gridedit::g_r_elines(grid, g_grid_host, 0);
    gridedit::g_first_gol(grid, first_channel_number(), 0);
    if (window) window->unsetCursor();
}

} // namespace

// Enter moves on through incr_celld and is swallowed. Captions without a typing class pass the key
// on untouched, and a key their class rejects is swallowed. Otherwise Backspace removes the cell's
// last character, or a printable key replaces the whole cell with that character. In both cases
// the editor then opens on the changed cell.
KeyVerdict grid_key_press(int key, FlexGrid* grid, QLineEdit* text_box, QComboBox* value_combo,
                          QComboBox* tone_combo) {
    if (!grid) return KeyVerdict::Pass;
    if (key == platform::kKeyReturn) {
        gridedit::incr_celld(grid);
        return KeyVerdict::Swallow;
    }
    const TypingClass cls = typing_class(grid->TextMatrix(0, grid->Col()));
    if (cls == TypingClass::None) return KeyVerdict::Pass;
    if (!accepts(cls, key)) return KeyVerdict::Swallow;
    // Backspace on an empty cell does nothing here.
    if (key == platform::kKeyBack) {
        QString cell = current_cell(grid);
        if (!cell.isEmpty()) {
            // The cell is remembered before it changes, so Esc can give back the text it held
            // before the key.
            remember_cell_before_edit(grid);
            cell.chop(1);
            set_current_cell(grid, cell);
            gridedit::mark_data_edited();
            open_cell_editor(grid, value_combo, text_box, tone_combo);
        }
    } else if (key >= 32) {
        // Control characters (Tab, Esc, Ctrl+letter) never become a cell's text.
        const QString typed(QChar(platform::unicode_from_ansi(key)));
        remember_cell_before_edit(grid);
        set_current_cell(grid, typed);
        if (text_box) text_box->setText(typed);
        // The cell changed already: leaving the editor without Enter keeps it.
        gridedit::mark_data_edited();
        open_cell_editor(grid, value_combo, text_box, tone_combo);
    }
    return KeyVerdict::Pass;
}

void begin_cell_edit(FlexGrid* grid, QLineEdit* text_box, QComboBox* value_combo, QLabel* label,
                     QComboBox* tone_combo) {
    // The edit is marked even when the grid is null or the header is clicked.
    gridedit::mark_data_edited();
    if (!grid) return;
    // A double-click on the caption row sorts on that column instead of editing.
    if (grid->MouseRow() == 0) {
        sort_on_current_column(grid);
        return;
    }
    const QString caption = grid->TextMatrix(0, grid->Col());
    const int m = g_model_code;
    const Family& family = family_for(m);
    remember_cell_before_edit(grid);
    if (listed(family.text, caption)) {
        if (label && text_box) label->setText(QString::number(text_box->text().length()));
        open_text_editor(text_box, grid);
    } else if (listed(family.editor, caption)) {
        open_cell_editor(grid, value_combo, text_box, tone_combo);
    } else if (listed(family.toggle, caption)) {
        // The plain toggle set is exactly the model codes that family_for maps to dv1, m200 and
        // m261.
        const bool plain = m == 101 || m == 5001 || m == 8200 || m == 200 || m == 2300 || m == 261;
        toggle_cell(grid, caption, plain);
    }
}

void open_cell_editor(FlexGrid* grid, QComboBox* value_combo, QLineEdit* text_box,
                      QComboBox* tone_combo) {
    if (!grid) return;
    const QString caption = grid->TextMatrix(0, grid->Col());
    const int row = grid->Row();
    const int m = g_model_code;
    if (is_text_caption(caption)) {
        open_text_editor(text_box, grid);
    } else if (is_combo_caption(caption)) {
        QString mode;
        // The SQ Code list depends on the row's SQ Mode. For model 101 the row's Mode replaces
        // that choice, and it also applies to every other combo caption.
        if (caption == QLatin1String("SQ Code")) {
            g_grid_redraw = true;
            mode = gridedit::g_get_data(grid, row, QStringLiteral("SQ Mode"));
        }
        if (m == 101) mode = gridedit::g_get_data(grid, row, QStringLiteral("Mode"));
        fill_value_combo(value_combo, caption, nullptr, mode);
        show_value_combo(grid, value_combo);
    } else if (caption == QLatin1String("PL/DPL")) {
        // With the edit bar, model 396 fills and shows its tone list at once. Models 300 and 96
        // choose the DCS or CTCSS list by the row's Mode. The other listed codes use "PL/DPL", and
        // any remaining code gets no list. Without the edit bar, CTCSS alone or CTCSS with DCS
        // decides the list. When no list is chosen, no combo appears.
        QString list;
        if (g_has_edit_bar) {
            if (m == 396) {
                bool left_out = false;
                fill_tone_list(tone_combo, QStringLiteral("All"), left_out);
                show_tone_combo(grid, tone_combo);
            } else if (m == 300 || m == 96) {
                list =
                    gridedit::g_get_data(grid, row, QStringLiteral("Mode")) == QLatin1String("DCS")
                        ? QStringLiteral("DCS")
                        : QStringLiteral("CTCSS");
            } else if (m == 160 || m == 125 || m == 75 || m == 370 || m == 260) {
                list = QStringLiteral("PL/DPL");
            }
        } else if (g_has_ctcss) {
            list = g_has_dcs ? QStringLiteral("PL/DPL") : QStringLiteral("CTCSS");
        }
        if (!list.isEmpty()) {
            fill_value_combo(tone_combo, list, nullptr, QString());
            show_tone_combo(grid, tone_combo);
        }
    } else {
        platform::msgbox(QStringLiteral("not defined:") + caption);
    }
}

void open_text_editor(QLineEdit* text_box, FlexGrid* grid) {
    // Column 0 is never edited in place.
    if (!text_box || !grid || grid->Col() == 0) return;
    if (g_grid_host) {
        if (g_grid_host->StatusBar1)
            g_grid_host->StatusBar1->Panels(1).setText(QStringLiteral("# ") +
                                                       QString::number(text_box->text().length()));
        // While grids grow, edit menu entry 8 stays disabled during the edit.
        if (g_growing_grids != 0)
            if (QAction* del = g_grid_host->mnu_edit[8]) del->setEnabled(false);
    }
    const QString caption = grid->TextMatrix(0, grid->Col());
    const int length = text_max_length(caption);
    if (length < 0) {
        if (g_model_code == 1500) platform::msgbox(QStringLiteral("deffen"));
        return;
    }
    text_box->setToolTip(QString());
    text_box->setGeometry(cell_rect_for(grid, text_box));
    // The limit is set before the text, so a cell longer than its caption allows opens already cut
    // to the limit.
    text_box->setMaxLength(length);
    text_box->setText(current_cell(grid));
    text_box->show();
    text_box->raise();
    // The cursor goes to the end with nothing selected, so typing appends to the cell's text.
    text_box->end(false);
    text_box->setFocus(Qt::OtherFocusReason);
}

void show_value_combo(FlexGrid* grid, QComboBox* combo) {
    if (!combo) return;
    if (grid) {
        QRect r = cell_rect_for(grid, combo);
        // The combo is at least 1000 twips wide, and its height is its own size hint rather than
        // the row's height.
        const int width = grid->CellWidth() <= 1000 ? 1000 : grid->CellWidth();
        r.setWidth(twips_to_px(width));
        r.setHeight(combo->sizeHint().height());
        combo->setGeometry(r);
    }
    combo->show();
    combo->raise();
    combo->setFocus(Qt::OtherFocusReason);
    if (!grid) return;
    const QString caption = grid->TextMatrix(0, grid->Col());
    if (caption == QLatin1String("Trunk System")) {
        const int tindex_col = gridedit::g_get_colnum(grid, QStringLiteral("tindex"));
        // The row's tindex value picks the item with matching item data. A missing tindex column
        // or a value of 0 or less selects item 0. A value that matches no item leaves the current
        // index unchanged.
        const int system =
            tindex_col > 0 ? platform::val_int(grid->TextMatrix(grid->Row(), tindex_col)) : 0;
        if (system > 0) {
            for (int i = 1; i < combo->count(); ++i)
                if (combo->itemData(i).toInt() == system) {
                    combo->setCurrentIndex(i);
                    break;
                }
        } else {
            combo->setCurrentIndex(0);
        }
    } else if (combo->isEditable()) {
        combo->setEditText(current_cell(grid));
    } else {
        // A value none of the items (a file or a paste can bring one) is
        // shown as it is, with no item chosen.
        const QString value = current_cell(grid);
        const int index = combo->findText(value, Qt::MatchExactly);
        combo->setCurrentIndex(index);
        combo->setPlaceholderText(index < 0 ? value : QString());
    }
}

// Unlike the value combo, the tone combo keeps the cell's width and shows no placeholder. A value
// not in its list leaves nothing chosen. For an editable combo, the cursor is moved to the end of
// the text.
void show_tone_combo(FlexGrid* grid, QComboBox* combo) {
    if (!grid || !combo) return;
    QRect r = cell_rect_for(grid, combo);
    r.setHeight(combo->sizeHint().height());
    combo->setGeometry(r);
    if (combo->isEditable())
        combo->setEditText(current_cell(grid));
    else
        combo->setCurrentIndex(combo->findText(current_cell(grid), Qt::MatchExactly));
    combo->show();
    combo->raise();
    combo->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* edit = combo->lineEdit()) edit->end(false);
}

} // namespace GRIDSCENTRAL
