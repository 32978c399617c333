#include "receiver/frm_pri.h"

#include "grid/key_filters.h"
#include "platform/dialogs.h"
#include "platform/key_codes.h"
#include "platform/sound.h"
#include "receiver/priority_setting.h"
#include "receiver/table_link.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <vector>

namespace {
const char* const kPriCaption = "Priority Channel Settings:";
const char* const kEnabledName = "Priority Enabled";
const char* const kChannelName = "Bank and Channel";
const char* const kIntervalName = "Interval";

// The settings as the window names them, each with the command that asks
// for it.
std::vector<TableWindow::UnreadEntry> setting_entries() {
    return {{QString::fromLatin1(kEnabledName), QStringLiteral("PO")},
            {QString::fromLatin1(kChannelName), QStringLiteral("PP")},
            {QString::fromLatin1(kIntervalName), QStringLiteral("TI")}};
}

QStringList setting_names() {
    QStringList names;
    for (const TableWindow::UnreadEntry& entry : setting_entries())
        names << entry.name;
    return names;
}

// Selects list position `n` when the list has it.
void select(QComboBox* combo, std::optional<int> n) {
    if (n && *n >= 0 && *n < combo->count()) combo->setCurrentIndex(*n);
}
} // namespace

frm_pri::frm_pri(QWidget* parent) : TableWindow(200, QStringLiteral("\r\n"), parent) {
    setObjectName(QStringLiteral("frm_pri"));
    set_table_words({QString::fromLatin1(kPriCaption),
                     QString::fromLatin1(kPriCaption) + QStringLiteral(" not read: "),
                     QStringLiteral("settings"), 3});
    show_table_caption();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("frm_pri { background: white; }"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("USB:"), this), 0, 0);
    grid->addWidget(Combo4, 0, 1);
    Check2 = new QCheckBox(QStringLiteral("Priority Enabled"), this);
    grid->addWidget(Check2, 1, 0, 1, 2);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    grid->addWidget(new QLabel(QStringLiteral("Bank:"), this), 2, 0);
    grid->addWidget(Combo1, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Channel:"), this), 3, 0);
    grid->addWidget(Combo2, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Interval: "), this), 4, 0);
    grid->addWidget(Combo3, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Seconds"), this), 4, 2);
    const char* captions[2] = {"Read from DV1", "Write To DV1"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1.set(i, button);
        grid->addWidget(button, 5, i);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    grid->addWidget(Command2, 5, 2);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Text1 = new QLineEdit(this);
    Text1->setMaxLength(9);
    Text1->hide();
    Check1 = new QCheckBox(QStringLiteral("Delay On"), this);
    Check1->hide();
    auto* keys = platform::KeyBridge::attach(Text1);
    keys->KeyPress = [](int& key) {
        if (textmodule::filter_decimal_key(key) == KeyVerdict::Swallow) key = 0;
    };
    Form_Load();
    // The user's choices, not the window's own settings of them.
    connect(Check2, &QCheckBox::clicked, this,
            [this] { note_changed(QString::fromLatin1(kEnabledName)); });
    for (QComboBox* combo : {Combo1, Combo2})
        connect(combo, &QComboBox::activated, this,
                [this] { note_changed(QString::fromLatin1(kChannelName)); });
    connect(Combo3, &QComboBox::activated, this,
            [this] { note_changed(QString::fromLatin1(kIntervalName)); });
}

frm_pri::~frm_pri() = default;

void frm_pri::show_modal() {
    frm_pri window;
    platform::show_modal(&window);
}

void frm_pri::Form_Load() {
    for (int i = 0; i <= 39; ++i)
        Combo1->addItem(QString::number(i));
    for (int i = 0; i <= 49; ++i)
        Combo2->addItem(QString::number(i));
    for (int i = 1; i <= 99; ++i)
        Combo3->addItem(QString::number(i));
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(4);
}

void frm_pri::Command1_Click(int index) {
    if (SComm1->busy()) return;
    if (index == 1 &&
        !confirm_write(setting_names(), QStringLiteral("Write them to the receiver as shown?")))
        return;
    if (!open_port()) return;
    show_wait_pointer();
    if (index == 0)
        read_setting();
    else
        write_setting();
    SComm1->send_step(QStringLiteral("EX"), 100).then([this, index] {
        SComm1->close();
        // What a read got is shown once the exchange is over, so that a box
        // naming what it lacked never stands over an open port.
        if (index == 0) {
            apply_reply(SComm1->received());
        } else {
            clear_unread(setting_names());
            show_table_caption();
        }
    });
}

void frm_pri::read_setting() {
    SComm1->clear_received();
    begin_read(setting_entries());
    // Each reply is waited for and known by its code, so a late one is still
    // read and is never taken for another's.
    for (const QString& code : {QStringLiteral("PO"), QStringLiteral("PP"), QStringLiteral("TI")})
        SComm1->await_record(
            code,
            [code](const QString& since) { return TableLink::has_line_starting(since, code); },
            300);
}

void frm_pri::apply_reply(const QString& reply) {
    const priority_setting::Reply setting = priority_setting::parse(reply);
    // A value that was not read keeps what the window showed and is named,
    // so that "Write To DV1" never sends it back as if it were the
    // receiver's.
    std::vector<UnreadEntry> unread;
    if (setting.enabled)
        Check2->setChecked(*setting.enabled);
    else
        unread.push_back(setting_entries()[0]);
    if (setting.bank && setting.channel && *setting.bank < Combo1->count() &&
        *setting.channel < Combo2->count()) {
        select(Combo1, setting.bank);
        select(Combo2, setting.channel);
    } else {
        unread.push_back(setting_entries()[1]);
    }
    if (setting.interval && *setting.interval >= 1 && *setting.interval <= Combo3->count())
        select(Combo3, *setting.interval - 1);
    else
        unread.push_back(setting_entries()[2]);
    name_unread(QStringLiteral("no reply that could be read came"), unread,
                QStringLiteral("They keep what the window showed before the read; \"Write To "
                               "DV1\" asks before it writes them as shown."));
}

void frm_pri::write_setting() {
    const QStringList commands = priority_setting::write_commands(
        Check2->isChecked(), Combo1->currentIndex(), Combo2->currentIndex(), Combo3->currentText());
    // The replies are not read, but a write that nothing answers did not
    // reach the receiver: it ends with a message.
    for (const QString& command : commands)
        SComm1->send_answered(command, 200);
}

void frm_pri::Command2_Click() {
    close();
}

void frm_pri::Form_QueryUnload() {
    table_ports::save_port_choice(Combo4);
}
