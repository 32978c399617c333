// Bank names and occupancy: every place that shows a bank (its tab, its View
// menu entry, its browser node) shows its number and name, and the node also
// how many channels the bank uses or that it is empty. Also the bank panel's
// name box of the trunking models and the trunk bank's status.

#include "mainwindow/frm_editor.h"

#include "core/column_hints.h"
#include "core/model_state.h"
#include "grid/grid_primitives.h"
#include "grid/key_filters.h"
#include "grid/key_verdict.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/status_bar.h"
#include "platform/tree_view.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

QString two_digits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
QString three_digits(int n) {
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

struct Occupancy {
    bool empty = true;
    int used = 0;
};

// A grid that cannot be read counts as empty.
Occupancy occupancy(FlexGrid* grid) {
    if (!grid) return {};
    return {gridedit::grid_is_empty(grid), gridedit::count_used_rows(grid)};
}

// Tab and menu captions read "&" as the mark of an access key: a bank name's
// own "&" is doubled so that it shows.
QString shown_caption(const QString& caption) {
    QString shown = caption;
    shown.replace(QLatin1String("&"), QLatin1String("&&"));
    return shown;
}

void set_tab(QTabBar* tabs, int n, const QString& caption) {
    const QString shown = shown_caption(caption);
    if (tabs && n >= 1 && n <= tabs->count() && tabs->tabText(n - 1) != shown)
        tabs->setTabText(n - 1, shown);
}

void set_entry(const ControlArray<QAction>& entries, int index, const QString& caption) {
    if (QAction* entry = entries[index]) entry->setText(shown_caption(caption));
}

void set_node(QTreeWidget* tree, const QString& key, const QString& text) {
    if (QTreeWidgetItem* node = platform::find_node(tree, key)) node->setText(0, text);
}

} // namespace

void frm_editor::apply_bnames() {
    const int base = g_bank_number_base;
    const int code = g_model_code;
    for (int i = 0; i < g_bank_count && i < kMaxBanks; ++i) {
        const Occupancy bank = occupancy(convgrid[i]);
        const QString name = g_bank_names[i].trimmed();
        const int n = i + base;
        const QString caption = QString::number(n) + QStringLiteral(": ") + name;
        const QString key3 = QStringLiteral("BNK-") + three_digits(i + 1);

        if (code == 101 || code == 5001) {
            set_tab(TabStrip1, i + 1, caption);
            if (i < 20) set_entry(mnu_vw2a, i, caption);
            const QString head = two_digits(n) + QStringLiteral(": (00-") +
                                 QString::number(g_channels_per_bank - 1) + QStringLiteral(") ") +
                                 name;
            set_node(TreeView2, key3,
                     bank.empty ? head + QStringLiteral("  /Empty")
                                : head + QStringLiteral("   #: ") + QString::number(bank.used));
        } else if (code_in(code, {75, 100, 125, 260, 300, 370, 1001, 8200})) {
            set_tab(TabStrip1, i + 1, caption);
            if (i < 20) set_entry(mnu_vw2a, i, caption);
            const int first = i * g_channels_per_bank + g_channel_number_base;
            const int last = first + g_channels_per_bank - 1;
            const QString head = QString::number(n) + QStringLiteral(": (") +
                                 QString::number(first) + u'-' + QString::number(last) +
                                 QStringLiteral(") ") + name;
            set_node(TreeView2, key3,
                     bank.empty ? head + QStringLiteral("  /Empty")
                                : head + QStringLiteral("   #: ") + QString::number(bank.used));
        } else if (code_in(code, {705, 1030, 1031})) {
            set_tab(TabStrip1, i + 1, caption);
            if (i < 20) set_entry(mnu_vw2a, i, caption);
            const QComboBox* category = combocat[i];
            const QString tagged = category && category->currentIndex() >= 1
                                       ? caption + QStringLiteral(" /") + category->currentText()
                                       : caption;
            QString text = caption;
            if (bank.empty)
                text = tagged + QStringLiteral("  /Empty");
            else if (code == 1031)
                text = tagged + QStringLiteral(" #: ") + QString::number(bank.used);
            set_node(TreeView2, key3, text);
        } else if (code_in(code, {1005, 1006, 1020, 1500})) {
            set_tab(TabStrip1, i + 1,
                    QStringLiteral("C: ") + QString::number(i * 100) + u'-' +
                        QString::number(i * 100 + 99));
            set_entry(mnu_vw2a, i, caption);
        } else {
            if (bank_tab && i < bank_tab->count()) bank_tab->setTabText(i, shown_caption(caption));
            set_tab(TabStrip1, i + 1, caption);
            set_entry(mnu_vw2a, i, caption);
            set_node(TreeView2, QStringLiteral("BNK-") + two_digits(i + 1), caption);
            if (g_has_trunking)
                if (QLineEdit* box = txt_bname[i]) box->setText(g_bank_names[i]);
        }
    }
    if (code == 1031)
        if (QAction* entry = mnu_vw2a[20]) entry->setVisible(false);
    if (g_has_search_banks) set_tab(TabStrip1, g_bank_count + 1, QStringLiteral("Search"));
    if (TabStrip1) tabs_seen_ = TabStrip1->count();
}

void frm_editor::update_status() {
    if (!g_has_trunking || !StatusBar1) return;
    const QComboBox* type = cmb_type[g_current_bank];
    StatusBar1->Panels(2).setText(type ? type->currentText() : QString());
    StatusBar1->Panels(3).setText(QString());
    const QCheckBox* closed = chk_closed[g_current_bank];
    if (closed && closed->isChecked() && type && type->currentIndex() > 0)
        StatusBar1->Panels(3).setText(QStringLiteral("Closed"));
    update_tree(g_current_bank);
}

// --- the bank panel's name box (trunking models) ------------------------------------------

void frm_editor::txt_bname_Change(int index) {
    QLineEdit* box = txt_bname[index];
    if (!box || index < 0 || index >= kMaxBanks) return;
    // A pasted name loses what typing cannot enter and the data file cannot
    // keep: "," separates its fields and a leading double quote is read as a
    // quote, so the name would come back from the file changed.
    if (const QString kept = QString(box->text()).remove(u',').remove(u'"'); kept != box->text()) {
        const int cursor = box->cursorPosition();
        box->setText(kept);
        box->setCursorPosition(std::min(cursor, static_cast<int>(box->text().size())));
        return; // setText fires Change again with the clean text
    }
    g_bank_names[index] = box->text();
    if (QLabel* length = lbl_bname_len[index])
        length->setText(QString::number(box->text().length()));
    box->setMaxLength(g_tag_len);
}

void frm_editor::txt_bname_KeyPress(int, int& key) {
    if (key == platform::kKeyReturn) {
        key = 0;
        apply_bnames();
        return;
    }
    if (key == ',') {
        key = 0; // "," would split the name in the data file
        return;
    }
    if (textmodule::filter_tag_key(key) == KeyVerdict::Swallow) key = 0;
}

void frm_editor::txt_bname_MouseDown(int) {
    if (StatusBar1) StatusBar1->Panels(5).setText(tabel::column_hint(QStringLiteral("Bankname")));
}

void frm_editor::lbl_bname_DblClick(int) {
    g_banknames_cancelled = 0;
    // The Setup menu's "Bank Names" shows the dialog and applies the names
    // unless it was cancelled.
    click_menu(menu_entry(QStringLiteral("Setup > Bank Names")));
}

void frm_editor::cmb_type_Click(int) {
    update_status();
}

void frm_editor::chk_closed_Click(int) {
    update_status();
}
