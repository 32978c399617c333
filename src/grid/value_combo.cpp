// The value combo of a column and the set bar built from the same list, and
// the tone lists of the tone combo.

#include "grid/grid_central.h"

#include "core/combos_fill.h"
#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tone_tables.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

using platform::twips_to_px;

namespace GRIDSCENTRAL {

namespace {

// Model 101's IF bandwidths depend on the row's mode.
QString if_list_for_mode(const QString& mode) {
    // Unlisted modes, an empty one included, get IF_1; for example "SAH" gives IF_2.
    if (mode == QLatin1String("AM")) return QStringLiteral("IF_0");
    if (mode == QLatin1String("SAL") || mode == QLatin1String("SAH")) return QStringLiteral("IF_2");
    if (mode == QLatin1String("USB") || mode == QLatin1String("LSB")) return QStringLiteral("IF_3");
    if (mode == QLatin1String("CW")) return QStringLiteral("IF_4");
    static const QStringList digital = {"DMR",  "dPMR", "D-CR",     "P-25",    "YAES",
                                        "ALIN", "DSTR", "TETRA-DM", "TETRA-TC"};
    if (digital.contains(mode)) return QStringLiteral("IF_5");
    return QStringLiteral("IF_1");
}

QString sq_code_list_for_mode(const QString& mode) {
    // The mode must match exactly. DCS, DTCS and their -R forms share one list, and any other
    // mode, empty included, gets "SQ Code_c".
    static const struct {
        const char* mode;
        const char* list;
    } kLists[] = {
        {"DMR", "SQ Code_dmr"},    {"DCS", "SQ Code_d"},           {"DTCS", "SQ Code_d"},
        {"DCS-R", "SQ Code_d"},    {"DTCS-R", "SQ Code_d"},        {"P25", "SQ Code_n"},
        {"RAN", "SQ Code_r"},      {"IDAS", "SQ Code_a"},          {"Common ID", "SQ Code_i"},
        {"dPMR", "SQ Code_dpmr"},  {"Digital", "SQ Code_digital"}, {"Analog", "SQ Code_analog"},
        {"CSQL", "SQ Code_dstar"}, {"UC", "SQ Code_dcr"},
    };
    for (const auto& l : kLists)
        if (mode == QLatin1String(l.mode)) return QString::fromLatin1(l.list);
    return QStringLiteral("SQ Code_c");
}

void fill(QComboBox* combo, const QString& list) {
    combos::fill_choice_list(combo, list, 0, 0, QString(), 0);
}

void fill_list_for_caption(QComboBox* combo, const QString& caption, const QString& mode) {
    const int m = g_model_code;
    // Only these four models choose the SQ Code list by the row's mode and load the extra waiting
    // list.
    const bool sq_models = m == 245 || m == 260 || m == 1030 || m == 1031;
    if (m == 101 && caption == QLatin1String("IF Bandwidth")) {
        fill(combo, if_list_for_mode(mode));
    } else if (m == 101 && caption == QLatin1String("NXDN Ran")) {
        // Two loads run in a row, the caption's own list first and then the named one.
        fill(combo, caption);
        fill(combo, QStringLiteral("range64"));
    } else if (sq_models && caption == QLatin1String("SQ Code")) {
        fill(combo, sq_code_list_for_mode(mode));
    } else if (sq_models && caption == QLatin1String("Digital Waiting")) {
        fill(combo, caption);
        fill(combo, QStringLiteral("p25wait"));
    } else {
        fill(combo, caption);
    }
}

// Both index bounds are inclusive, and slots without an action are skipped.
void enable_action(const ControlArray<QAction>& menu, int first, int last, bool enabled) {
    for (int i = first; i <= last; ++i)
        if (QAction* a = menu[i]) a->setEnabled(enabled);
}

void show_action(const ControlArray<QAction>& menu, int first, int last, bool visible) {
    for (int i = first; i <= last; ++i)
        if (QAction* a = menu[i]) a->setVisible(visible);
}

// The pop-up menu offers the case commands on the alpha tags, the duplicate
// check on frequencies and the copy and move commands where they apply.
void update_popup_menu(const GridHost& form, const QString& caption) {
    const ControlArray<QAction>& pop = form.mnu_pop;
    // Every caption-dependent entry is first disabled or hidden, so no state carries over from the
    // previous column.
    enable_action(pop, 16, 21, false);
    show_action(pop, 23, 25, false);
    enable_action(pop, 30, 30, false);
    if (caption == QLatin1String("Frequency")) enable_action(pop, 30, 30, true);
    // The empty check keeps an unset alpha or comments caption from matching.
    if (!g_col_alpha.isEmpty() && caption == g_col_alpha) enable_action(pop, 16, 21, true);
    if (!g_col_comments.isEmpty() && caption == g_col_comments) show_action(pop, 25, 25, true);
    const QComboBox* type = form.cmb_type[g_current_bank];
    // The Edacs check reads the type combo of the current bank, which may be absent.
    if (g_has_trunking && type && type->currentText() == QLatin1String("Edacs") &&
        caption == QLatin1String("Talkgroup"))
        show_action(pop, 23, 24, true);
}

void clear_option_button(QRadioButton* button) {
    // Exclusive buttons cannot be unchecked one by one.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    // The previous exclusivity is restored, so the group behaves as before once the button is
    // reused.
    button->setAutoExclusive(exclusive);
    button->setText(QString());
    button->hide();
}

void set_width(QWidget* w, int twips) {
    if (w) w->resize(twips_to_px(twips), w->height());
}

void rebuild_set_bar(GridHost& form, const QComboBox* combo, const QString& caption,
                     const QString& current) {
    // Panels 1 to 3 are hidden, every option button is cleared and the set combo is emptied before
    // anything is rebuilt. An empty caption returns with all of them hidden. Signals are blocked
    // so that clearing fires no handlers.
    for (int i = 1; i <= 3; ++i)
        if (QWidget* part = form.editpic[i]) part->hide();
    for (const auto& [index, button] : form.opt_setbar)
        if (button) clear_option_button(button);
    if (form.cmb_setbar) {
        const QSignalBlocker blocker(form.cmb_setbar);
        form.cmb_setbar->clear();
    }
    if (caption.isEmpty()) return;
    update_popup_menu(form, caption);

    const int count = combo ? combo->count() : 0;
    // The model is tested first, so model 260 uses 950 twips even on a GPS column.
    int width = 1100;
    if (g_model_code == 260)
        width = 950;
    else if (caption == QLatin1String("GPS"))
        width = 1300;
    // Up to ten items become radio buttons placed left to right at k*width+760 twips. The third
    // item, k = 2 with width 1100, starts at 2960. Empty items are skipped but keep their slot,
    // and the button whose text equals the current value is checked.
    if (count <= 10) {
        for (int k = 0; k < count; ++k) {
            const QString item = combo->itemText(k);
            QRadioButton* button = form.opt_setbar[k];
            if (item.isEmpty() || !button) continue;
            button->setGeometry(twips_to_px(k * width + 760), button->y(), twips_to_px(width),
                                button->height());
            button->setText(item);
            button->show();
            if (!current.isEmpty() && current == item) button->setChecked(true);
        }
    }
    // The combo always gets every item plus a trailing empty entry and is left with no selection.
    if (form.cmb_setbar) {
        const QSignalBlocker blocker(form.cmb_setbar);
        for (int k = 0; k < count; ++k)
            form.cmb_setbar->addItem(combo->itemText(k));
        form.cmb_setbar->addItem(QString());
        form.cmb_setbar->setCurrentIndex(-1);
    }
    // No items shows the text editor on panel 3, with 6200 twips and 64 characters for model 245's
    // alpha tags and 1935 and 20 otherwise. One to ten items show the buttons on panel 1; more
    // show the combo on panel 2.
    if (count == 0) {
        const bool long_tag = g_model_code == 245 && caption == g_col_alpha;
        if (form.edit_text) {
            set_width(form.edit_text, long_tag ? 6200 : 1935);
            form.edit_text->setMaxLength(long_tag ? 64 : 20);
        }
        if (QWidget* part = form.editpic[3]) part->show();
    } else if (count <= 10) {
        if (QWidget* part = form.editpic[1]) part->show();
    } else {
        int combo_width = 2500;
        if (caption == QLatin1String("Alert Tone"))
            combo_width = 9000;
        else if (caption == QLatin1String("Mode") && g_model_code == 5001)
            combo_width = 13000;
        set_width(form.editpic[2], combo_width);
        set_width(form.cmb_setbar, combo_width);
        if (QWidget* part = form.editpic[2]) part->show();
    }
}

} // namespace

void fill_value_combo(QComboBox* combo, const QString& caption, FlexGrid* grid,
                      const QString& mode) {
    // The grid's current text is taken before the combo is refilled, so it can mark the matching
    // button.
    const QString current = grid ? grid->Text() : QString();
    if (combo) fill_list_for_caption(combo, caption, mode);
    // A null combo counts as no items, so the set bar falls back to the text editor.
    if (g_grid_host) rebuild_set_bar(*g_grid_host, combo, caption, current);
}

void fill_tone_list(QComboBox* combo, const QString& kind, bool& search_left_out) {
    // The flag is set before the null check, so the caller gets it even without a combo.
    search_left_out = g_model_code == 1500;
    if (!combo) return;
    // Blocking signals keeps the refill from firing selection handlers.
    const QSignalBlocker blocker(combo);
    combo->clear();
    const auto add = [combo](const QString& text) { combo->addItem(text); };
    const QString search = QStringLiteral("Search");
    if (kind == QLatin1String("CTCSS") || kind == QLatin1String("CTCSS-R")) {
        if (!search_left_out) add(search);
        // The tone tables are read from index 1; index 0 is never used.
        for (int i = 1; i <= 50; ++i)
            add(g_ctcss_tones[size_t(i)]);
    } else if (kind == QLatin1String("DCS") || kind == QLatin1String("DTCS") ||
               kind == QLatin1String("DTCS-R")) {
        if (!search_left_out) add(search);
        for (int i = 1; i <= 112; ++i)
            add(g_dcs_codes[size_t(i)]);
    } else if (kind == QLatin1String("NAC") || kind == QLatin1String("P25")) {
        if (!search_left_out) add(search);
        if (g_model_code == 1500) add(QStringLiteral("0"));
        // Codes run from hex 1 to FFF, uppercase, so i = 255 gives "FF". Model 1500 puts a "0"
        // first and leaves out Search.
        for (int i = 1; i <= 4095; ++i)
            add(QString::number(i, 16).toUpper());
    } else if (kind == QLatin1String("All")) {
        // Unlike the other kinds, "All" always begins with Search, even on model 1500. Empty
        // entries separate the groups, and empty DCS slots are skipped.
        add(search);
        for (int i = 1; i <= 50; ++i)
            add(g_ctcss_tones[size_t(i)]);
        for (int i = 1; i <= 112; ++i)
            if (!g_dcs_codes[size_t(i)].isEmpty()) add(g_dcs_codes[size_t(i)]);
        add(QString());
        for (int i = 0; i <= 15; ++i)
            add(QStringLiteral("CC ") + QString::number(i));
        add(QString());
        for (int i = 0; i <= 63; ++i)
            add(QStringLiteral("RAN ") + QString::number(i));
        add(QStringLiteral("IDAS 0"));
        add(QStringLiteral("IDAS 1"));
    }
    // An unknown kind leaves the combo empty, and every list ends with nothing selected.
    combo->setCurrentIndex(-1);
}

} // namespace GRIDSCENTRAL
