// Selection and filters: ticks that go down the trees, the bulk buttons,
// the deferred count, copying the ticks into the hidden lists, the
// service-tag filter with its error mark, the talkgroup-type filter, and the
// scan-list and quick-key choices of other model codes.

#include "directory_import/frm_import_rr.h"

#include "core/import_tables.h"
#include "core/model_state.h"
#include "core/service_tags.h"
#include "directory_import/frm_import_rr_parts.h"
#include "grid/listview_helpers.h"
#include "mainwindow/tree_helpers.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/tree_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <functional>

using import_parts::mark_color;
using import_parts::set_mark_color;

namespace {

const QColor kGrey(128, 128, 128);
const QColor kImportRrSelectionGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QString kServiceError =
    QStringLiteral("ERROR: All service tags are disabled! Click Service Tags tab to check your "
                   "settings or disable the filter.");

const QColor kLightGreen(128, 255, 128);
const QColor kDarkGreen(0, 192, 0);

// An unset property reads as an invalid colour, which Command3_Click and command13_Click treat as
// the button's unpicked state.
QColor button_color(const QPushButton* b) {
    const QVariant v = b->property("back_color");
    return v.isValid() ? v.value<QColor>() : QColor();
}
void set_button_color(QPushButton* b, const QColor& c) {
    b->setProperty("back_color", c);
    // An invalid colour clears the style sheet and returns the button to its default look.
    b->setStyleSheet(c.isValid() ? QStringLiteral("background-color: %1;").arg(c.name())
                                 : QString());
}

bool import_rr_selection_ticked(const QTreeWidgetItem* node) {
    return node->checkState(0) == Qt::Checked;
}

// A site's frequency in the site tree: "cc1s" and the site, "d" and the
// frequency.
bool import_rr_selection_site_frequency(const QString& key) {
    // This matches only frequency keys such as "cc1s3d2", not site keys such as "cc1s3", so the
    // count skips the site rows themselves.
    static const QRegularExpression pattern(QStringLiteral("^cc1s\\d+d\\d+$"));
    return pattern.match(key).hasMatch();
}

} // namespace

// setting_ticks_ stays raised during the change, so code that reads it can tell this tick from one
// the user made. Because it is a counter, it nests with set_all.
void FrmImportRR::tick_node(QTreeWidgetItem* node, bool on) {
    ++setting_ticks_;
    node->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    --setting_ticks_;
}

// Walks depth-first. For the top node it ticks only that node, then recurses into its first child
// with top false. That call ticks the child and each later sibling in turn, each with its own
// subtree. A leaf passed as top is ticked whatever state says.
void FrmImportRR::check_subtree(QTreeWidgetItem* node, bool state, bool top) {
    if (!node) return;
    if (node->childCount() == 0 && top) {
        tick_node(node, true);
        return;
    }
    QTreeWidgetItem* parent = node->parent();
    QTreeWidget* tree = node->treeWidget();
    // The loop steps this position among the siblings; child() or topLevelItem() past the end
    // returns null and ends it.
    int index = parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    while (node) {
        tick_node(node, state);
        if (node->childCount() > 0) check_subtree(node->child(0), state, false);
        if (top) break;
        ++index;
        node = parent ? parent->child(index) : tree->topLevelItem(index);
    }
}

void FrmImportRR::TV1_NodeCheck(QTreeWidgetItem* node) {
    const bool state = import_rr_selection_ticked(node);
    // A leaf keeps what the user did with it: an untick of one frequency
    // stands.
    if (node->childCount() > 0) check_subtree(node, state, true);
    // The counter follows the tree the import reads: the frequencies, or
    // the sites where trunked systems go in by their sites.
    if (catalogue_type != 0 || trunk_by_sites) {
        // Turning Timer4 off and on again re-arms the deferred count. Timer4_Timer then switches
        // itself off, so a burst of ticks is counted once after the last one.
        Timer4->setEnabled(false);
        Timer4->setEnabled(true);
    }
    Command2->setEnabled(true);
}

void FrmImportRR::tv2_NodeCheck(QTreeWidgetItem* node) {
    if (node->childCount() > 0) check_subtree(node, import_rr_selection_ticked(node), true);
    Timer4->setEnabled(false);
    Timer4->setEnabled(true);
    Command2->setEnabled(true);
}

void FrmImportRR::Timer4_Timer() {
    Timer4->setEnabled(false);
    // What the import takes: frequencies, the sites' frequencies, or
    // talkgroups.
    const bool sites = catalogue_type == 0 && trunk_by_sites;
    // Conventional and agency views count "cvfr-" keys in TV1. A trunked view counts "tgr-"
    // talkgroups in tv2, or site frequencies in TV1 when importing by sites. For example, 3 of 12
    // matching nodes ticked shows "3 / 12".
    QTreeWidget* tree = catalogue_type != 0 || sites ? TV1 : tv2;
    const QString prefix = catalogue_type != 0 ? QStringLiteral("cvfr-") : QStringLiteral("tgr-");
    int total = 0, on = 0;
    for (QTreeWidgetItem* node : platform::tree_nodes(tree)) {
        const QString key = platform::node_key(node);
        if (sites ? !import_rr_selection_site_frequency(key) : !key.startsWith(prefix)) continue;
        ++total;
        if (import_rr_selection_ticked(node)) ++on;
    }
    Label3->setText(QString::number(on) + QStringLiteral(" / ") + QString::number(total));
}

void FrmImportRR::Command1_Click(int index) {
    // The tree helpers show a tree when they are done: a hidden one stays
    // hidden.
    auto keep_look = [](QTreeWidget* tree, const std::function<void(QTreeWidget*)>& operation) {
        // The tree's hidden state is read before the operation so it can be put back afterwards.
        const bool hidden = tree->isHidden();
        operation(tree);
        tree->setHidden(hidden);
    };
    auto set_all = [this, &keep_look](QTreeWidget* tree, bool on) {
        // Bulk ticks are marked through setting_ticks_ as made by code, the same way tick_node
        // marks its ticks.
        ++setting_ticks_;
        keep_look(tree, [on](QTreeWidget* t) { treemod::check_all_nodes(t, on); });
        --setting_ticks_;
    };
    switch (index) {
    case 0:
        set_all(TV1, true);
        break;
    case 1:
        set_all(TV1, false);
        break;
    case 2:
        set_all(tv2, true);
        break;
    case 3:
        set_all(tv2, false);
        break;
    case 4:
        treemod::expand_all(TV1);
        break;
    case 5:
        treemod::collapse_all(TV1);
        break;
    case 6:
        keep_look(tv2, treemod::expand_all);
        break;
    case 7:
        keep_look(tv2, treemod::collapse_all);
        break;
    case 8:
        // Turns the service filter off and ticks all six type boxes through Command15_Click(0). It
        // then rebuilds through CboSystem_Click when option 0, 2 or 3 is chosen.
        Check11->setChecked(false);
        Command15_Click(0);
        if (TypeOpt[0]->isChecked() || TypeOpt[3]->isChecked() || TypeOpt[2]->isChecked())
            CboSystem_Click();
        break;
    case 9: {
        set_all(TV1, false);
        const int unsupported = 0xFFC0C0; // Label19's back colour
        // TV1 is unticked first. Then every node not painted that colour is ticked one at a time,
        // without check_subtree's cascade.
        for (QTreeWidgetItem* node : platform::tree_nodes(TV1))
            if (platform::node_back_color(node) != unsupported) tick_node(node, true);
        break;
    }
    default:
        break;
    }
    // Every button restarts the deferred count, the expand and collapse buttons included.
    Timer4->setEnabled(false);
    Timer4->setEnabled(true);
}

void FrmImportRR::sync_listviews() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    set_status(QStringLiteral("Wait processing data"));
    // Every hidden list starts unticked, so afterwards only the rows whose keys are ticked in the
    // trees are ticked.
    for (QTreeWidget* list : {ListView1, ListView2, ListView3, ListView4, ListView5, ListView7})
        listviewmod::uncheck_all(list);
    // Lists by key, so that each tick finds its row at once.
    auto index = [](QTreeWidget* list) {
        QHash<QString, QTreeWidgetItem*> rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows.insert(listviewmod::item_key(list->topLevelItem(i)), list->topLevelItem(i));
        return rows;
    };
    auto tick = [](const QHash<QString, QTreeWidgetItem*>& rows, const QString& key) {
        if (QTreeWidgetItem* row = rows.value(key)) row->setCheckState(0, Qt::Checked);
    };
    // With option 0, TV1 ticks go to ListView2 and ListView4, and tv2 ticks go to ListView1 and
    // ListView5. ShowCountyTrs fills those lists with site frequencies, sites, talkgroups and
    // categories, so each key finds the list that holds it.
    if (TypeOpt[0]->isChecked()) {
        const auto rows2 = index(ListView2), rows4 = index(ListView4);
        for (QTreeWidgetItem* node : platform::tree_nodes(TV1)) {
            if (!import_rr_selection_ticked(node)) continue;
            const QString key = platform::node_key(node);
            tick(rows2, key);
            tick(rows4, key);
        }
        const auto rows1 = index(ListView1), rows5 = index(ListView5);
        for (QTreeWidgetItem* node : platform::tree_nodes(tv2)) {
            if (!import_rr_selection_ticked(node)) continue;
            const QString key = platform::node_key(node);
            tick(rows1, key);
            tick(rows5, key);
        }
    } else {
        const auto rows3 = index(ListView3), rows7 = index(ListView7);
        for (QTreeWidgetItem* node : platform::tree_nodes(TV1)) {
            if (!import_rr_selection_ticked(node)) continue;
            const QString key = platform::node_key(node);
            tick(rows3, key);
            tick(rows7, key);
        }
        // For these two model codes with Check22 on, every key listed in ListView7 is then
        // unticked in ListView3, whether or not it is ticked in ListView7.
        if ((g_model_code == 245 || g_model_code == 396) && Check22->isChecked())
            for (int i = 0; i < ListView7->topLevelItemCount(); ++i)
                listviewmod::uncheck_item(ListView3,
                                          listviewmod::item_key(ListView7->topLevelItem(i)));
    }
    set_status(QStringLiteral("Done"));
    QApplication::restoreOverrideCursor();
}

void FrmImportRR::check_service_filter() {
    QLabel* mark = Label13[6];
    // The mark starts green or grey according to the filter box. It turns red only when the filter
    // is on and none of the 40 tags is ticked.
    set_mark_color(mark, Check11->isChecked() ? kImportRrSelectionGreen : kGrey);
    // A blink may have left the mark hidden with its error tip.
    mark->show();
    mark->setToolTip(QString());
    set_status(QString());
    bool any = false;
    for (int i = 0; i < 40; ++i)
        any = any || ser_check[i]->isChecked();
    if (Check11->isChecked() && !any) {
        platform::beep();
        set_mark_color(mark, kRed);
        set_status(kServiceError);
    }
}

void FrmImportRR::Label13_DblClick(int index) {
    // A double click on a red service mark turns the filter off, and the check that follows paints
    // the mark grey.
    if (index == 6 && mark_color(Label13[6]) == kRed) Check11->setChecked(false);
    check_service_filter();
}

void FrmImportRR::Timer7_Timer() {
    QLabel* mark = Label13[6];
    // Called repeatedly, this blinks a red mark: a visible one is hidden and the next call shows
    // it again. A mark of any other colour is only kept shown.
    if (mark_color(mark) == kRed && mark->isVisible()) {
        mark->hide();
        set_status(kServiceError);
        mark->setToolTip(QStringLiteral("ERROR: all service tags disabled!"));
    } else {
        mark->show();
    }
}

void FrmImportRR::Command15_Click(int index) {
    if (index == 0) {
        for (int i = 0; i < 6; ++i)
            Check12[i]->setChecked(true);
    } else if (index == 1) {
        for (int i = 0; i < 40; ++i)
            ser_check[i]->setChecked(true);
        // Ticking all tags leaves 35 and 36 off, as Re_Click does.
        ser_check[35]->setChecked(false);
        ser_check[36]->setChecked(false);
    } else if (index == 2) {
        for (int i = 0; i < 40; ++i)
            ser_check[i]->setChecked(false);
    }
    // Only index 0 refreshes the six type marks.
    if (index == 0)
        for (int i = 0; i < 6; ++i)
            Check12_Click(i);
    check_service_filter();
}

void FrmImportRR::Re_Click(int) {
    for (int i = 0; i < 6; ++i) {
        Check12[i]->setChecked(true);
        Check12_Click(i);
    }
    Check11->setChecked(false);
    // This first check runs with the filter off, so no red error can show while the tags are
    // reset; the second check paints the final state.
    check_service_filter();
    for (int i = 0; i < 40; ++i)
        ser_check[i]->setChecked(i != 35 && i != 36);
    check_service_filter();
}

void FrmImportRR::Command16_Click(int index) {
    if (index == 1) {
        bool any = false;
        for (int i = 0; i < 40; ++i)
            any = any || ser_check[i]->isChecked();
        check_service_filter();
        // With the filter on and no tag ticked, it stops before rebuilding any view.
        if (Check11->isChecked() && !any) {
            platform::msgbox(QStringLiteral("Please select at least one service tag."));
            return;
        }
        if (TypeOpt[1]->isChecked())
            ShowConv();
        else if (TypeOpt[0]->isChecked() || TypeOpt[3]->isChecked() || TypeOpt[2]->isChecked())
            CboSystem_Click();
        check_service_filter();
        return;
    }
    // Any other index rebuilds only for option 0.
    if (TypeOpt[0]->isChecked()) CboSystem_Click();
    check_service_filter();
}

void FrmImportRR::Check12_Click(int) {
    bool any = false;
    for (int i = 0; i < 6; ++i) {
        set_mark_color(Label13[i], Check12[i]->isChecked() ? kImportRrSelectionGreen : kGrey);
        any = any || Check12[i]->isChecked();
    }
    // When none of the six boxes is ticked, all six marks turn red.
    if (!any)
        for (int i = 0; i < 6; ++i)
            set_mark_color(Label13[i], kRed);
}

void FrmImportRR::command10_Click() {
    // Rebuilds the current view by catalogue_type, but only while the service filter is on; other
    // catalogue types do nothing.
    if (!Check11->isChecked()) return;
    switch (catalogue_type) {
    case 2:
        ShowAgency();
        break;
    case 1:
        ShowConv();
        break;
    case 0:
        ShowCountyTrs();
        break;
    default:
        break;
    }
}

void FrmImportRR::Command3_Click(int index) {
    QPushButton* b = Command3[index];
    if (!b) return;
    const QColor c = button_color(b);
    // Toggles an unset button to light green and back again. A dark green or grey colour set by
    // Command11_Click or command13_Click stays as it is.
    if (!c.isValid())
        set_button_color(b, kLightGreen);
    else if (c == kLightGreen)
        set_button_color(b, QColor());
}

void FrmImportRR::Command11_Click(int index) {
    // Only ids 1 to 37 that have a name are painted: index 0 paints them dark green and any other
    // index paints them grey.
    for (int id = 1; id <= 37; ++id)
        if (!g_service_tag_names[static_cast<size_t>(id)].isEmpty())
            set_button_color(Command3[id], index == 0 ? kDarkGreen : kGrey);
}

void FrmImportRR::command13_Click() {
    // Turns light-green picks dark green and unpicked buttons grey; buttons already dark green or
    // grey stay.
    for (int id = 1; id <= 37; ++id) {
        if (g_service_tag_names[static_cast<size_t>(id)].isEmpty()) continue;
        QPushButton* b = Command3[id];
        const QColor c = button_color(b);
        if (!c.isValid())
            set_button_color(b, kGrey);
        else if (c == kLightGreen)
            set_button_color(b, kDarkGreen);
    }
}

void FrmImportRR::Check1_Click(int) {
    QString text;
    for (int i = 0; i < 20; ++i)
        if (Check1[i]->isChecked()) text += QLatin1Char('-') + QString::number(i + 1);
    Label5->setText(text);
}

void FrmImportRR::Command5_Click() {
    for (int i = 0; i < 20; ++i) {
        Check1[i]->setChecked(true);
        Check1_Click(i);
    }
}

void FrmImportRR::Command28_Click() {
    for (int i = 0; i < 20; ++i) {
        Check1[i]->setChecked(false);
        Check1_Click(i);
    }
}

void FrmImportRR::Command24_Click() {
    // Picks the lowest of 0 to 99 whose count is empty or zero. Setting the text and then finding
    // the entry selects it when Combo8 lists it. If all 100 are in use, Combo8 is left unchanged.
    for (int i = 0; i < 100; ++i) {
        const QString& count = g_quick_key_counts[static_cast<size_t>(i)];
        if (count.isEmpty() || platform::val(count) == 0) {
            Combo8->setCurrentText(QString::number(i));
            const int at = Combo8->findText(QString::number(i));
            if (at >= 0) Combo8->setCurrentIndex(at);
            return;
        }
    }
}

void FrmImportRR::Combo1_Click() {
    // Each choice is worth thirty entries, so index 2 gives 60. No selection (-1) is clamped to 0.
    list_offset = std::max(0, Combo1->currentIndex() * 30);
}

void FrmImportRR::ImportBtn_Click(int) {
    // The counters this tests stay 0 in this product: the question is all.
    platform::msgbox(QStringLiteral("OverWrite *ALL* Data in the Current Bank?\r\nSelecting [No] "
                                    "will Create a New Bank..."),
                     platform::kMsgYesNoCancel | platform::kMsgQuestion);
}

void FrmImportRR::Check11_Click() {
    check_service_filter();
}

void FrmImportRR::ser_check_Click(int) {
    check_service_filter();
}

void FrmImportRR::Combo1_Change() {
    Combo1_Click();
}
