// The settings tabs of the search-range editor: option bytes, search-group
// masks, the limit search and the lock-out lists.

#include "tools/frm_sreditor.h"

#include "core/column_sets.h"
#include "core/document_state.h"
#include "core/field_cleaners.h"
#include "core/fixed_digits.h"
#include "core/frequency_normaliser.h"
#include "grid/key_filters.h"
#include "platform/key_codes.h"
#include "platform/sound.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

using platform::twips_to_px;

namespace {

// Layout values are twips, turned into pixels by twips_to_px. A tab page starts below the tab row,
// so the settings frame's top on the page is 840 - 380 = 460.
constexpr int kSreditorSettingsTabRow = 380;
constexpr int kSreditorSettingsSettingsTop = 840;
// Capacity of each lock-out list: the fill reads entries 0..49, Add refuses a 51st item and the
// store writes back 50 at most.
constexpr int kMaxEntries = 50;
// The Stalker tab's group frames.
constexpr int kStalkerFrame = 8;
// The police/fire frame of tab 8; its boxes are chk_group 90..94, and it has no ATT boxes.
constexpr int kPoliceFireFrame = 9;

void sreditor_settings_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// The options byte of each service tab.
struct OptionsByte {
    int tab;
    std::uint8_t* value;
};
// Tabs 3 to 7 each own one options byte. Fill and store both walk this one table, so they always
// pair the same tab with the same byte.
std::vector<OptionsByte> options_bytes() {
    return {{3, &g_sr3_field1},
            {4, &g_sr4_field1},
            {5, &g_sr5_field1},
            {6, &g_sr6_field1},
            {7, &g_sr7_field1}};
}

// Option bits of the options byte; bits 0-1 are the mode.
constexpr int kAttenuatorBit = 4;
// The values 16 and 128 have no control. Store builds the byte again from the mode and these four
// boxes only, so those two bits are written back as zero.
constexpr int kDelayBit = 8;
constexpr int kScanDownBit = 32;
constexpr int kZeroMaticBit = 64;

// Where each group box keeps its bit: the group mask, the attenuator mask
// (none for the Stalker tab) and the bit's value.
struct GroupBit {
    int frame;
    int group;
    std::uint8_t* mask;
    std::uint8_t* att_mask;
    int bit;
};
// The service tabs start at value 2 (2 << n): tab 3's groups 0..4 are 2, 4, 8, 16 and 32, and
// value 1 of their masks is unused. Stalker groups 0..7 fill g_stalk1_mask with 1..128. Groups 8
// and 9 take values 1 and 2 of g_stalk2_mask, and police/fire groups 0..4 take 4 << n = 4..64 of
// that same byte.
std::vector<GroupBit> group_bits() {
    std::vector<GroupBit> out;
    for (int n = 0; n <= 4; ++n)
        out.push_back({3, n, &g_sr3_field2, &g_sr3_field3, 2 << n});
    for (int n = 0; n <= 3; ++n)
        out.push_back({4, n, &g_sr4_field2, &g_sr4_field3, 2 << n});
    for (int n = 0; n <= 6; ++n)
        out.push_back({5, n, &g_sr5_field2, &g_sr5_field3, 2 << n});
    for (int n = 0; n <= 7; ++n)
        out.push_back({kStalkerFrame, n, &g_stalk1_mask, nullptr, 1 << n});
    out.push_back({kStalkerFrame, 8, &g_stalk2_mask, nullptr, 1});
    out.push_back({kStalkerFrame, 9, &g_stalk2_mask, nullptr, 2});
    for (int n = 0; n <= 4; ++n)
        out.push_back({kPoliceFireFrame, n, &g_stalk2_mask, nullptr, 4 << n});
    return out;
}

// A missing box reads as unchecked, so its bit is stored as zero.
bool checked(const QCheckBox* box) {
    return box && box->isChecked();
}

void set_checked(QCheckBox* box, bool on) {
    if (box) box->setChecked(on);
}

} // namespace

// --- building ------------------------------------------------------------------

void frm_sreditor::build_settings_tabs() {
    // Tabs 0..2 hold the grids; each tab from 3 to 8 gets one frame, and all its other controls go
    // inside that frame.
    for (int tab = 3; tab <= 8; ++tab) {
        auto* frame = new QGroupBox(QStringLiteral("Settings:"), SSTab1->widget(tab));
        frame->setObjectName(QStringLiteral("fra_settings(%1)").arg(tab));
        sreditor_settings_place(frame, 120, kSreditorSettingsSettingsTop - kSreditorSettingsTabRow,
                                8080, 7110);
        fra_settings.set(tab, frame);
    }
    // Tabs 3 to 6: options, search groups (3 to 5), lock-out list tab - 3.
    const int groups[] = {5, 4, 7};
    // Lock-out lists 0..3 belong to tabs 3..6. Tab 6 has options and a list but no search groups,
    // and frames 3, 4 and 5 get 5, 4 and 7 group boxes each with an ATT box.
    for (int tab = 3; tab <= 6; ++tab) {
        build_options(tab, fra_settings[tab], 300);
        if (tab <= 5) build_groups(tab, fra_settings[tab], groups[tab - 3], true, 120, 2520);
        build_lockout(tab - 3, fra_settings[tab], 3960, 300, 4200);
    }

    // Tab 7: the limit search, its options and list 4.
    QGroupBox* custom = fra_settings[7];
    fra_data = new QGroupBox(QStringLiteral("Data:"), custom);
    fra_data->setObjectName(QStringLiteral("fra_data"));
    sreditor_settings_place(fra_data, 120, 300, 3600, 1380);
    const char* labels[] = {"Start:", "Stop:", "Alpha Tag:"};
    for (int box = 0; box <= 2; ++box) {
        auto* label = new QLabel(QLatin1String(labels[box]), fra_data);
        label->setObjectName(QStringLiteral("lbl_data(%1)").arg(box));
        sreditor_settings_place(label, 120, 300 + box * 360, 1000, 255);
        lbl_data.set(box, label);
        auto* text = new QLineEdit(fra_data);
        text->setObjectName(QStringLiteral("Text1(%1)").arg(box));
        // The alpha tag takes up to 16 characters and each limit frequency up to 9.
        text->setMaxLength(box == 2 ? 16 : 9);
        sreditor_settings_place(text, 1200, 270 + box * 360, box == 2 ? 2200 : 1200, 315);
        auto* keys = platform::KeyBridge::attach(text);
        // The box index goes along with each key press, so Text1_KeyPress can choose the tag
        // filter or the decimal filter.
        keys->KeyPress = [this, box](int& key) { Text1_KeyPress(box, key); };
        Text1.set(box, text);
    }
    // Tab 7's options frame sits under the data frame: 300 + 1380 = 1680, and 1800 leaves a
    // 120-twip gap.
    build_options(7, custom, 1800);
    build_lockout(4, custom, 3960, 300, 4200);

    // Tab 8: the Stalker groups with list 5, the police/fire groups with list 6.
    QGroupBox* stalker = fra_settings[8];
    const std::pair<int, const char*> frames[] = {{kStalkerFrame, "Stalker Search Groups:"},
                                                  {kPoliceFireFrame, "Police/Fire Groups:"}};
    for (const auto& [index, caption] : frames) {
        auto* frame = new QGroupBox(QLatin1String(caption), stalker);
        frame->setObjectName(QStringLiteral("fra_groups(%1)").arg(index));
        // The two frames stand side by side on the tab, Stalker at the left and police/fire at
        // 3960.
        sreditor_settings_place(frame, index == kStalkerFrame ? 120 : 3960, 300, 3685, 6600);
        fra_groups.set(index, frame);
        const int count = index == kStalkerFrame ? 10 : 5;
        for (int n = 0; n < count; ++n) {
            auto* box = new QCheckBox(QStringLiteral("Group %1").arg(n), frame);
            box->setObjectName(QStringLiteral("chk_group(%1)").arg(10 * index + n));
            // Ten Stalker boxes fill two columns of five: group n goes to the right column when n
            // >= 5 and to row n % 5. Group 7 therefore lands at left 1920, top 300 + 2 * 300 =
            // 900.
            sreditor_settings_place(box, n < 5 ? 240 : 1920, 300 + (n % 5) * 300, 1500, 255);
            chk_group.set(10 * index + n, box);
        }
        // Each frame holds its own lock-out list below its group boxes: list 5 under Stalker, list
        // 6 under police/fire.
        build_lockout(index == kStalkerFrame ? 5 : 6, frame, 120, 1920, 3300);
    }
}

void frm_sreditor::build_options(int tab, QWidget* parent, int top) {
    auto* frame = new QGroupBox(QStringLiteral("Options:"), parent);
    frame->setObjectName(QStringLiteral("fra_options(%1)").arg(tab));
    sreditor_settings_place(frame, 120, top, 3600, 2040);
    fra_options.set(tab, frame);
    auto* label = new QLabel(QStringLiteral("Mode:"), frame);
    label->setObjectName(QStringLiteral("lbl_mode(%1)").arg(tab));
    sreditor_settings_place(label, 120, 330, 800, 255);
    lbl_mode.set(tab, label);
    // A drop-down list: the options byte needs one of its items.
    auto* mode = new QComboBox(frame);
    mode->setObjectName(QStringLiteral("cmb_mode(%1)").arg(tab));
    mode->setEditable(false);
    sreditor_settings_place(mode, 960, 270, 1335, 315);
    cmb_mode.set(tab, mode);
    const std::pair<ControlArray<QCheckBox>*, const char*> boxes[] = {
        {&chk_attenuator, "Attenuator"},
        {&chk_delay, "Delay"},
        {&chk_scan_down, "Scan Down"},
        {&chk_zeromatic, "ZeroMatic"}};
    int row = 0;
    // The object name is built from the caption, e.g. "Scan Down(4)". The boxes are stacked 300
    // twips apart from 720 down.
    for (const auto& [array, caption] : boxes) {
        auto* box = new QCheckBox(QLatin1String(caption), frame);
        box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(caption)).arg(tab));
        sreditor_settings_place(box, 120, 720 + row++ * 300, 2400, 255);
        array->set(tab, box);
    }
}

void frm_sreditor::build_groups(int frame_index, QWidget* parent, int groups, bool att, int left,
                                int top) {
    auto* frame = new QGroupBox(QStringLiteral("Search Groups:"), parent);
    frame->setObjectName(QStringLiteral("fra_groups(%1)").arg(frame_index));
    // The frame height grows with the group count: tab 5's seven groups give 420 + 7 * 300 = 2520
    // twips.
    sreditor_settings_place(frame, left, top, 3600, 420 + groups * 300);
    fra_groups.set(frame_index, frame);
    for (int n = 0; n < groups; ++n) {
        const int index = 10 * frame_index + n;
        auto* box = new QCheckBox(QStringLiteral("Group %1").arg(n), frame);
        box->setObjectName(QStringLiteral("chk_group(%1)").arg(index));
        sreditor_settings_place(box, 240, 300 + n * 300, 1200, 255);
        chk_group.set(index, box);
        // Without ATT, chk_group_att gets no entry at this index; fill and store skip ATT wherever
        // a row has no att_mask.
        if (!att) continue;
        auto* att_box = new QCheckBox(QStringLiteral("ATT"), frame);
        att_box->setObjectName(QStringLiteral("chk_group_att(%1)").arg(index));
        sreditor_settings_place(att_box, 1560, 300 + n * 300, 900, 255);
        chk_group_att.set(index, att_box);
    }
}

void frm_sreditor::build_lockout(int list, QWidget* parent, int left, int top, int list_height) {
    auto* label = new QLabel(QStringLiteral("Lock Out Frequencies:"), parent);
    label->setObjectName(QStringLiteral("lbl_lockout(%1)").arg(list));
    sreditor_settings_place(label, left, top, 2800, 255);
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(QStringLiteral("Text2(%1)").arg(list));
    sreditor_settings_place(entry, left, top + 300, 1800, 315);
    auto* keys = platform::KeyBridge::attach(entry);
    keys->KeyPress = [this, list](int& key) { Text2_KeyPress(list, key); };
    Text2.set(list, entry);
    auto* add = new QPushButton(QStringLiteral("Add"), parent);
    add->setObjectName(QStringLiteral("Command3(%1)").arg(list));
    // Not auto-default, so Return in the entry box does not press this button; Text2_KeyPress
    // handles Return instead.
    add->setAutoDefault(false);
    sreditor_settings_place(add, left + 1920, top + 300, 900, 315);
    connect(add, &QPushButton::clicked, this, [this, list] { Command3_Click(list); });
    Command3.set(list, add);
    auto* box = new QListWidget(parent);
    box->setObjectName(QStringLiteral("locklist(%1)").arg(list));
    // Sorting keeps the items in order. Store counts on that to drop duplicates by comparing each
    // item only with the one stored before it.
    box->setSortingEnabled(true);
    // A click toggles an item, so several can be marked for "Delete Selected Frequencies".
    box->setSelectionMode(QAbstractItemView::MultiSelection);
    sreditor_settings_place(box, left, top + 720, 2820, list_height);
    connect(box, &QListWidget::itemDoubleClicked, this, [this, list, box](QListWidgetItem* item) {
        // NoUpdate makes the double-clicked item current without changing the marked set, and
        // locklist_DblClick reads it through currentItem().
        box->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        locklist_DblClick(list);
    });
    locklist.set(list, box);
    auto* remove = new QPushButton(QStringLiteral("Delete Selected Frequencies"), parent);
    remove->setObjectName(QStringLiteral("Command4(%1)").arg(list));
    remove->setAutoDefault(false);
    // The delete button sits 120 twips below the list, wherever list_height puts the list's
    // bottom.
    sreditor_settings_place(remove, left, top + 720 + list_height + 120, 2820, 375);
    connect(remove, &QPushButton::clicked, this, [this, list] { Command4_Click(list); });
    Command4.set(list, remove);
}

// --- filling and storing -------------------------------------------------------

void frm_sreditor::fill_settings_tabs() {
    // The limit search's low, high and tag go into Start, Stop and Alpha Tag in that order.
    const QString limits[] = {g_search_limit_low, g_search_limit_high, g_search_limit_tag};
    for (int box = 0; box <= 2; ++box)
        if (QLineEdit* text = Text1[box]) text->setText(limits[box]);

    for (int list = 0; list <= 6; ++list) {
        QListWidget* box = locklist[list];
        // A list that has no widget is left out of the fill.
        if (!box) continue;
        // The list is cleared first, so a second fill adds no items twice. Empty slots are skipped
        // rather than ending the loop, so a gap does not hide the entries after it.
        box->clear();
        // Entry 50 is never shown, so a list holds 50 at most.
        for (int entry = 0; entry < kMaxEntries; ++entry)
            if (!g_lockout_lists[entry][list].isEmpty()) box->addItem(g_lockout_lists[entry][list]);
    }

    for (const OptionsByte& options : options_bytes()) {
        const int value = *options.value;
        // Bits 0-1 choose the mode item. For example, a value of 74 (2 + 8 + 64) selects item 2
        // and checks Delay and ZeroMatic.
        if (QComboBox* mode = cmb_mode[options.tab]) mode->setCurrentIndex(value & 3);
        set_checked(chk_attenuator[options.tab], value & kAttenuatorBit);
        set_checked(chk_delay[options.tab], value & kDelayBit);
        set_checked(chk_scan_down[options.tab], value & kScanDownBit);
        set_checked(chk_zeromatic[options.tab], value & kZeroMaticBit);
    }
    for (const GroupBit& g : group_bits()) {
        const int index = 10 * g.frame + g.group;
        // The box index is 10 x frame + group, as in the build: Stalker group 9 is box 89, and its
        // bit is value 2 of g_stalk2_mask.
        set_checked(chk_group[index], *g.mask & g.bit);
        if (g.att_mask) set_checked(chk_group_att[index], *g.att_mask & g.bit);
    }
}

void frm_sreditor::store_settings_tabs() {
    scanners::clear_search_lockouts();
    for (int list = 0; list <= 6; ++list) {
        const QListWidget* box = locklist[list];
        if (!box) continue;
        // Sorted, each text once, 50 at most.
        int count = 0;
        // Duplicates sit next to each other in the sorted list: items A, A, B are stored as A, B
        // with a count of 2.
        for (int i = 0; i < box->count() && count < kMaxEntries; ++i) {
            const QString text = box->item(i)->text();
            if (count > 0 && g_lockout_lists[count - 1][list] == text) continue;
            g_lockout_lists[count++][list] = text;
        }
        // Each list's entry count is kept in g_lo_freq_flags at that list's index.
        g_lo_freq_flags[list] = static_cast<std::int16_t>(count);
    }

    // The limits are written only when all three boxes exist. An empty result from the normaliser
    // or the cleaner is stored as it is.
    if (Text1[0] && Text1[1] && Text1[2]) {
        QString low = Text1[0]->text();
        QString high = Text1[1]->text();
        g_search_limit_low = algmeen::normalize_frequency(low);
        g_search_limit_high = algmeen::normalize_frequency(high);
        g_search_limit_tag = algmeen::clean_tag_text(Text1[2]->text());
    }

    // Every mask is zeroed in a pass of its own first, because one byte serves several rows.
    // g_stalk2_mask carries Stalker groups 8 and 9 and all the police/fire groups, so zeroing it
    // row by row would wipe bits set by the rows before.
    for (const GroupBit& g : group_bits()) {
        *g.mask = 0;
        if (g.att_mask) *g.att_mask = 0;
    }
    for (const GroupBit& g : group_bits()) {
        const int index = 10 * g.frame + g.group;
        if (checked(chk_group[index])) *g.mask = static_cast<std::uint8_t>(*g.mask | g.bit);
        if (g.att_mask && checked(chk_group_att[index]))
            *g.att_mask = static_cast<std::uint8_t>(*g.att_mask | g.bit);
    }

    for (const OptionsByte& options : options_bytes()) {
        const QComboBox* mode = cmb_mode[options.tab];
        // The mode index is clamped to 0..3 so it fits bits 0-1, and an index of -1 (no item)
        // becomes 0. Mode 1 with Attenuator and Scan Down gives 1 + 4 + 32 = 37.
        int value = mode ? std::clamp(mode->currentIndex(), 0, 3) : 0;
        if (checked(chk_attenuator[options.tab])) value += kAttenuatorBit;
        if (checked(chk_delay[options.tab])) value += kDelayBit;
        if (checked(chk_scan_down[options.tab])) value += kScanDownBit;
        if (checked(chk_zeromatic[options.tab])) value += kZeroMaticBit;
        *options.value = static_cast<std::uint8_t>(value);
    }
}

// --- lock-out lists ------------------------------------------------------------

void frm_sreditor::Command3_Click(int list) {
    QLineEdit* entry = Text2[list];
    QListWidget* box = locklist[list];
    if (!entry || !box) return;
    QString typed = entry->text();
    QString text = algmeen::normalize_frequency(typed);
    if (text.isEmpty()) {
        // An empty box is refused like a rejected frequency (the normaliser
        // has already beeped for that one).
        if (typed.isEmpty()) platform::beep();
        return;
    }
    // One fixed-digit form lets the exact-text check below find a frequency that is already listed
    // even when it was typed another way.
    text = algmeen::format_fixed_digits(text, 8, 5);
    if (!box->findItems(text, Qt::MatchExactly).isEmpty()) {
        platform::beep();
        return;
    }
    // A full list drops the new entry without a beep, and the typed text stays in the box.
    if (box->count() >= kMaxEntries) return;
    box->addItem(text);
    // The box is cleared only after a successful add, so refused text stays there to be corrected.
    entry->clear();
}

void frm_sreditor::Text2_KeyPress(int list, int& key_ascii) {
    // Return adds the entry and is swallowed (set to 0), so the key goes no further.
    if (key_ascii == platform::kKeyReturn) {
        key_ascii = 0;
        Command3_Click(list);
        return;
    }
    if (textmodule::filter_decimal_key(key_ascii) == KeyVerdict::Swallow) key_ascii = 0;
}

void frm_sreditor::Command4_Click(int list) {
    QListWidget* box = locklist[list];
    if (!box || box->count() == 0) return;
    // The loop walks backward, so taking out row i does not shift the rows still to be checked.
    // takeItem hands the item over, hence the delete.
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->item(i)->isSelected()) delete box->takeItem(i);
}

void frm_sreditor::locklist_DblClick(int list) {
    const QListWidget* box = locklist[list];
    QLineEdit* entry = Text2[list];
    // The double-clicked frequency is copied into the entry box, and the list item stays where it
    // is.
    if (box && entry && box->currentItem()) entry->setText(box->currentItem()->text());
}

void frm_sreditor::Text1_KeyPress(int box, int& key_ascii) {
    // Box 2 (Alpha Tag) uses the tag filter; Start and Stop use the decimal filter.
    const KeyVerdict verdict = box == 2 ? textmodule::filter_tag_key(key_ascii)
                                        : textmodule::filter_decimal_key(key_ascii);
    if (verdict == KeyVerdict::Swallow) key_ascii = 0;
}
