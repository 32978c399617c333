/*
 * Edits the receiver's bank links for 20 groups, 10 scan and 10 search, each holding a per-bank
 * map string, a delay and a free setting. link_group_table holds every group, while one set of
 * check boxes and combos shows only the group chosen in Combo1. store copies the boxes back into
 * the table, so it runs before the shown group changes, before any write and before a save. A read
 * queues one question per group on SComm1 and decodes all replies at the end, and groups with no
 * reply keep their earlier values and are named as unread. Writes queue every line with a wait for
 * its acknowledgement, and Open and Save exchange the whole table with a file.
 */
#include "receiver/frm_link.h"

#include "mainwindow/file_dialog.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "receiver/table_link.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

#include <utility>
#include <vector>

namespace {
constexpr int kBlkFileType = 17;
// Combo2 lists Off, Hold, then 0.1 to 9.9, so index i shows (i-1)/10. Index 21 is therefore "2.0".
constexpr int kDelayEntryTwoSeconds = 21;

// This pads to two digits: 3 becomes "03", while 123 stays "123".
QString link_two(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The read's question for group `group` (0..19): "MG03", "SG00".
QString link_read_command(int group) {
    // For example, group 13 gives "SG03".
    return (group < 10 ? QStringLiteral("MG") : QStringLiteral("SG")) + link_two(group % 10);
}

// Selects the entry holding `text`; a text that is no entry keeps the choice.
void select_text(QComboBox* combo, const QString& text) {
    const int at = combo->findText(text);
    if (at >= 0) combo->setCurrentIndex(at);
}
} // namespace

frm_link::frm_link(QWidget* parent) : TableWindow(100, QStringLiteral("\r\n"), parent) {
    setObjectName(QStringLiteral("frm_link"));
    set_table_words({QStringLiteral("Bank Link:"),
                     QStringLiteral("Bank Link: not read from the receiver: "),
                     QStringLiteral("groups"), bank_links::kGroups});
    show_table_caption();
    auto* grid = new QGridLayout(this);

    grid->addWidget(new QLabel(QStringLiteral("Group:"), this), 0, 0);
    Combo1 = new QComboBox(this);
    // Combo1's index equals the group number: 0 to 9 are Scan and 10 to 19 are Search.
    for (int g = 0; g < 10; ++g)
        Combo1->addItem(QStringLiteral("Scan ") + QString::number(g));
    for (int g = 0; g < 10; ++g)
        Combo1->addItem(QStringLiteral("Search ") + QString::number(g));
    grid->addWidget(Combo1, 0, 1);

    auto* banks = new QGroupBox(QStringLiteral("Bank:"), this);
    auto* bank_grid = new QGridLayout(banks);
    for (int b = 0; b < bank_links::kBanks; ++b) {
        auto* box = new QCheckBox(QStringLiteral("Bank ") + QString::number(b), banks);
        Check1.set(b, box);
        // Banks are laid out in columns of ten, with bank b at row b%10 and column b/10.
        bank_grid->addWidget(box, b % 10, b / 10);
    }
    grid->addWidget(banks, 1, 0, 1, 4);

    const char* select_captions[2] = {"Select All", "UnSelect All"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(select_captions[i]), this);
        Command1.set(i, button);
        grid->addWidget(button, 2, i);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    auto* settings = new QGroupBox(QStringLiteral("Settings:"), this);
    auto* settings_grid = new QGridLayout(settings);
    Combo2 = new QComboBox(settings);
    Combo2->addItem(QStringLiteral("Off"));
    Combo2->addItem(QStringLiteral("Hold"));
    for (int t = 1; t <= 99; ++t)
        Combo2->addItem(QString::number(t / 10) + QLatin1Char('.') + QString::number(t % 10));
    Combo3 = new QComboBox(settings);
    Combo3->addItem(QStringLiteral("Off"));
    for (int f = 1; f <= 60; ++f)
        Combo3->addItem(QString::number(f));
    Check2 = new QCheckBox(QStringLiteral("AutoStore"), settings);
    settings_grid->addWidget(new QLabel(QStringLiteral("Delay:"), settings), 0, 0);
    settings_grid->addWidget(Combo2, 0, 1);
    settings_grid->addWidget(new QLabel(QStringLiteral("Free:"), settings), 1, 0);
    settings_grid->addWidget(Combo3, 1, 1);
    settings_grid->addWidget(Check2, 2, 0, 1, 2);
    grid->addWidget(settings, 3, 0, 1, 2);

    const char* captions[6] = {"Read", "Write All", "Open", "Save", "Close", "Write Group"};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command2.set(i, button);
        grid->addWidget(button, 4 + i / 3, i % 3);
        connect(button, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    grid->addWidget(new QLabel(QStringLiteral("USB:"), this), 6, 0);
    grid->addWidget(Combo4, 6, 1);
    ProgressBar1 = new QProgressBar(this);
    // The bar runs from 0 to the number of groups and is reset to 0 after each read or write.
    ProgressBar1->setRange(0, bank_links::kGroups);
    ProgressBar1->setValue(0);
    grid->addWidget(ProgressBar1, 7, 0, 1, 4);
    // These ten hidden line edits mirror the maps of groups 0 to 9, and store refreshes them.
    for (int g = 0; g < 10; ++g) {
        auto* box = new QLineEdit(this);
        box->hide();
        Text1.set(g, box);
    }

    // Load: the groups at their load values, group 0 shown.
    link_group_table[0].bank_map = QString(bank_links::kBanks, QLatin1Char('0'));
    // These choices are made before the connects below, so they run no handler and mark nothing as
    // changed.
    Combo2->setCurrentIndex(kDelayEntryTwoSeconds);
    Combo3->setCurrentIndex(0);
    Combo1->setCurrentIndex(0);
    Check2->setVisible(false);

    // The user's changes to the group shown, not the window's own settings.
    const auto changed = [this] { note_changed(bank_links::group_name(shown_group)); };
    // clicked and activated fire only on user action, not on setChecked or setCurrentIndex, so
    // loading a group marks nothing.
    for (int b = 0; b < bank_links::kBanks; ++b)
        connect(Check1[b], &QCheckBox::clicked, this, changed);
    for (QComboBox* combo : {Combo2, Combo3})
        connect(combo, &QComboBox::activated, this, changed);
    for (int i = 0; i < 2; ++i)
        connect(Command1[i], &QPushButton::clicked, this, changed);
    // A change of group first stores the boxes into the group being left, then shows the new one.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
}

frm_link::~frm_link() = default;

void frm_link::show_modal() {
    // The window lives on the stack for the call and is destroyed when show_modal returns.
    frm_link window;
    platform::show_modal(&window);
}

// This resets every group to an all-'-' map with an empty delay and free, and shows group 0.
void frm_link::initall() {
    shown_group = 0;
    {
        // Without the blocker, Combo1_Click would store the current boxes over the group being
        // left.
        const QSignalBlocker block(Combo1);
        Combo1->setCurrentIndex(0);
    }
    for (int b = 0; b < bank_links::kBanks; ++b)
        Check1[b]->setChecked(false);
    for (bank_links::LinkGroup& group : link_group_table) {
        group.bank_map = QString(bank_links::kBanks, QLatin1Char('-'));
        group.delay.clear();
        group.free.clear();
    }
    // These resets also reach Combo2_Click and Combo3_Click, which write into group 0 because
    // Combo1 is at 0. The lines after set the same values explicitly.
    Combo2->setCurrentIndex(kDelayEntryTwoSeconds);
    Combo3->setCurrentIndex(0);
    link_group_table[0].delay = Combo2->currentText();
    link_group_table[0].free = Combo3->currentText();
}

void frm_link::store(int group) {
    // A group outside 0 to 19 is ignored and leaves the table unchanged.
    if (group < 0 || group >= bank_links::kGroups) return;
    QString map;
    for (int b = 0; b < bank_links::kBanks; ++b)
        map += Check1[b]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    link_group_table[static_cast<std::size_t>(group)].bank_map = map;
    for (int g = 0; g < 10; ++g)
        Text1[g]->setText(link_group_table[static_cast<std::size_t>(g)].bank_map);
}

// Every box is cleared first, then only the banks linked in the table are ticked. The group must
// be in 0 to 19. A delay or free text that matches no combo entry, such as the empty text after
// initall, keeps the combo's current choice.
void frm_link::show_group(int group) {
    const bank_links::LinkGroup& shown = link_group_table[static_cast<std::size_t>(group)];
    for (int b = 0; b < bank_links::kBanks; ++b)
        Check1[b]->setChecked(false);
    select_text(Combo2, shown.delay);
    select_text(Combo3, shown.free);
    for (int b = 0; b < bank_links::kBanks; ++b)
        if (bank_links::linked(shown, b)) Check1[b]->setChecked(true);
    shown_group = group;
    // AutoStore is shown only for search groups, 10 to 19.
    Check2->setVisible(group >= 10);
}

void frm_link::Combo1_Click() {
    store(shown_group);
    show_group(Combo1->currentIndex());
}

void frm_link::Combo2_Click() {
    const int group = Combo1->currentIndex();
    // The value goes into the group Combo1 selects, which during Combo1_Click is already the new
    // group.
    if (group >= 0) link_group_table[static_cast<std::size_t>(group)].delay = Combo2->currentText();
}

void frm_link::Combo3_Click() {
    const int group = Combo1->currentIndex();
    if (group >= 0) link_group_table[static_cast<std::size_t>(group)].free = Combo3->currentText();
}

void frm_link::Command1_Click(int index) {
    const bool all = index == 0;
    for (int b = 0; b < bank_links::kBanks; ++b)
        Check1[b]->setChecked(all);
    // Select All writes a map of '1's, while UnSelect All writes '-', not the '0' that store
    // writes for an unchecked bank.
    link_group_table[static_cast<std::size_t>(shown_group)].bank_map =
        QString(bank_links::kBanks, all ? QLatin1Char('1') : QLatin1Char('-'));
}

void frm_link::Command2_Click(int index) {
    // While the link is busy, only Close (index 4) acts and every other button is ignored.
    if (SComm1->busy() && index != 4) return;
    switch (index) {
    case 0:
        read_groups();
        break;
    case 1:
        write_all();
        break;
    case 2:
        open_file();
        break;
    case 3:
        save_file();
        break;
    case 4:
        close();
        break;
    case 5:
        write_group();
        break;
    default:
        break;
    }
}

void frm_link::read_groups() {
    if (!open_port()) return;
    SComm1->take_input();
    SComm1->clear_received();
    std::vector<UnreadEntry> groups;
    for (int g = 0; g < bank_links::kGroups; ++g)
        groups.push_back({bank_links::group_name(g), link_read_command(g)});
    // Every group is listed as unread before its question goes out, and show_read then settles the
    // list from the replies.
    begin_read(std::move(groups));
    // Each group's reply is waited for and known by the group it names, so
    // a late reply is still read and a lost one moves no other group.
    for (int g = 0; g < bank_links::kGroups; ++g) {
        const bool scan = g < 10;
        // Scan groups show their own number, while search groups show one less: group 10 shows 9
        // and group 19 shows 18.
        SComm1->then([this, g, scan] { ProgressBar1->setValue(scan ? g : g - 1); });
        SComm1->await_record(
            link_read_command(g),
            [g](const QString& since) { return bank_links::has_record(since, g); }, 200);
    }
    // This runs after every group's wait has ended, and decodes the whole received text at once.
    SComm1->then([this] {
        ProgressBar1->setValue(0);
        SComm1->close();
        show_read(bank_links::decode_reply(SComm1->received()));
    });
}

void frm_link::show_read(const bank_links::ReadGroups& read) {
    // A copy is taken before initall, so a group without a reply can get its earlier values back.
    const bank_links::Groups before = link_group_table;
    initall();
    std::vector<UnreadEntry> unread;
    for (int g = 0; g < bank_links::kGroups; ++g) {
        const auto index = static_cast<std::size_t>(g);
        // Each group takes the decoded reply if one came and its earlier values otherwise. For
        // example, if only group 5 went unanswered, group 5 keeps what it held and is the one name
        // listed as unread.
        const bank_links::LinkGroup& source = read[index] ? *read[index] : before[index];
        link_group_table[index].bank_map = source.bank_map;
        link_group_table[index].delay = source.delay;
        link_group_table[index].free = source.free;
        if (!read[index]) unread.push_back({bank_links::group_name(g), link_read_command(g)});
    }
    show_group(Combo1->currentIndex());
    name_unread(QStringLiteral("no reply naming the group came"), unread,
                QStringLiteral("The other groups are shown as the receiver holds them. These keep "
                               "what the window held before the read; a write asks before it "
                               "writes them as shown."));
}

// The range is inclusive: (3,3) gives one name, and first greater than last gives none.
QStringList frm_link::group_names(int first, int last) {
    QStringList names;
    for (int g = first; g <= last; ++g)
        names << bank_links::group_name(g);
    return names;
}

bool frm_link::confirm_groups(const QStringList& names) {
    return confirm_write(names, QStringLiteral("Write them to the receiver as shown?"));
}

void frm_link::write_all() {
    // The shown group's boxes are stored first, so the write sends what is on screen.
    store(shown_group);
    const QStringList all = group_names(0, bank_links::kGroups - 1);
    if (!confirm_groups(all) || !open_port()) return;
    // Every command waits for its own answer: a line that nothing answers
    // did not reach the receiver, and the write ends there with a message;
    // a late answer is never taken for the next command's.
    SComm1->send_acknowledged(QStringLiteral("VFZ"), 1000).then([this] { show_wait_pointer(); });
    const auto group_line = [this](int g) {
        // The bar moves to g just before that group's line is queued.
        SComm1->then([this, g] { ProgressBar1->setValue(g); })
            .send_acknowledged(
                bank_links::write_line(g, link_group_table[static_cast<std::size_t>(g)]), 4000);
    };
    for (int g = 0; g < 10; ++g)
        group_line(g);
    // The order is the opening command, groups 0 to 9, MS00, groups 10 to 19, then SS00, all on
    // one queue. The closing step runs only after the last acknowledgement.
    SComm1->send_acknowledged(QStringLiteral("MS00"), 2000);
    for (int g = 10; g < 20; ++g)
        group_line(g);
    SComm1->send_acknowledged(QStringLiteral("SS00"), 2000).then([this, all] {
        SComm1->close();
        ProgressBar1->setValue(0);
        clear_unread(all);
        show_table_caption();
    });
}

void frm_link::write_group() {
    store(shown_group);
    const int g = shown_group;
    const QStringList group = group_names(g, g);
    if (!confirm_groups(group) || !open_port()) return;
    // A single group ends with MS00 if it is a scan group (below 10) and with SS00 otherwise.
    const bool scan = g < 10;
    SComm1->send_acknowledged(QStringLiteral("VFZ"), 1000)
        .then([this] { show_wait_pointer(); })
        .send_acknowledged(bank_links::write_line(g, link_group_table[static_cast<std::size_t>(g)]),
                           4000)
        .send_acknowledged(scan ? QStringLiteral("MS00") : QStringLiteral("SS00"), 2000)
        .then([this, group] {
            SComm1->close();
            ProgressBar1->setValue(0);
            clear_unread(group);
            show_table_caption();
        });
}

void frm_link::open_file() {
    const QString path = algmeen::show_file_dialog(algmeen::kDialogOpen, kBlkFileType);
    // An empty path means the dialog was cancelled, so nothing changes.
    if (path.isEmpty()) return;
    QStringList lines;
    if (!platform::read_lines(path, lines)) {
        platform::msgbox(QStringLiteral("Could not read ") + path, platform::kMsgExclamation);
        return;
    }
    initall();
    // The whole table is replaced with the file's groups, and the screen is then refreshed from
    // it.
    link_group_table = bank_links::read_file_lines(lines);
    // The groups are now the file's, each of them.
    forget_unread();
    show_table_caption();
    show_group(Combo1->currentIndex());
}

void frm_link::save_file() {
    // The shown group's boxes are stored first, so the file holds what is on screen.
    store(shown_group);
    const QString path = algmeen::show_file_dialog(algmeen::kDialogSave, kBlkFileType);
    if (path.isEmpty()) return;
    if (!platform::write_lines(path, bank_links::file_lines(link_group_table)))
        platform::msgbox(QStringLiteral("Could not write ") + path, platform::kMsgExclamation);
}

void frm_link::Form_QueryUnload() {
    // The chosen port is saved when the window closes.
    table_ports::save_port_choice(Combo4);
}
