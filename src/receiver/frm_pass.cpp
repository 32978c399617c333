/*
 * Shows the receiver's pass frequencies for one search bank or for all 40 (00..39) in a sorted
 * list. Each item carries a data value from which pass_list recovers its bank and entry index. A
 * read queues "VFZ", then one awaited "PR" reply per bank; verwerk_data then rebuilds the whole
 * list from the received text. Deleting, tuning and adding each open the port, queue one or two
 * commands and then close it. Save CSV writes the list's lines through pass_list::csv_lines. The
 * Add button and its text box stay hidden, and only the port choice is saved on close.
 */
#include "receiver/frm_pass.h"

#include "core/fixed_digits.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "receiver/pass_list.h"
#include "receiver/table_link.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <utility>
#include <vector>

namespace {
// The item role that holds each line's bank-and-index value.
constexpr int kItemData = Qt::UserRole;
// Banks run 00 to 39; combo index b + 1 is bank b, and index 0 is "All".
constexpr int kLastBank = 39;
const char* const kPassCaption = "Edit Pass Frequencies";

// "Bank 03": a search bank's pass list as the window names it.
QString bank_name(const QString& bank) {
    return QStringLiteral("Bank ") + bank;
}
} // namespace

frm_pass::frm_pass(QWidget* parent) : TableWindow(250, QStringLiteral("\r\n"), parent) {
    setObjectName(QStringLiteral("frm_pass"));
    set_table_words({QString::fromLatin1(kPassCaption),
                     QString::fromLatin1(kPassCaption) + QStringLiteral(": not read: "),
                     QStringLiteral("banks"), kLastBank + 1});
    show_table_caption();
    auto* grid = new QGridLayout(this);

    auto* bank_frame = new QGroupBox(QStringLiteral("Search Bank:"), this);
    auto* bank_layout = new QHBoxLayout(bank_frame);
    Combo1 = new QComboBox(bank_frame);
    Combo1->addItem(QStringLiteral("All"));
    for (int b = 0; b <= kLastBank; ++b)
        Combo1->addItem(QString::number(b).rightJustified(2, QLatin1Char('0')));
    Combo1->setCurrentIndex(0);
    bank_layout->addWidget(Combo1);
    grid->addWidget(bank_frame, 0, 0);

    Command3 = new QPushButton(QStringLiteral("Read Pass Data"), this);
    grid->addWidget(Command3, 0, 1);

    List1 = new QListWidget(this);
    // Sorting orders lines by their text rather than by receipt, so a row's position says nothing
    // about its receiver entry; item data carries that instead.
    List1->setSortingEnabled(true);
    grid->addWidget(List1, 1, 0, 1, 2);

    grid->addWidget(new QLabel(QStringLiteral("Bank:"), this), 2, 0);
    Label2_1 = new QLabel(QStringLiteral("--"), this);
    grid->addWidget(Label2_1, 2, 1);

    const char* captions[6] = {"Delete All from this Bank",
                               "Delete Selected",
                               "Tune VFO",
                               "Delete All from all banks",
                               "Add",
                               "Save CSV"};
    // All six buttons are built and wired, but only five are placed in the grid.
    for (int i = 0; i < 6; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[2]->setToolTip(
        QStringLiteral("Select Pass frequency and then Tune VFO to check frequency"));
    Command1[1]->setToolTip(QStringLiteral("select one pass frequency to delete"));
    grid->addWidget(Command1[2], 3, 0);
    grid->addWidget(Command1[1], 3, 1);
    grid->addWidget(Command1[0], 4, 0);
    grid->addWidget(Command1[3], 4, 1);
    grid->addWidget(Command1[5], 5, 0);
    // Hidden, yet still read by add_frequency.
    Text1 = new QLineEdit(this);
    Text1->hide();
    Command1[4]->hide();

    grid->addWidget(new QLabel(QStringLiteral("USB:"), this), 6, 0);
    grid->addWidget(Combo4, 6, 1);

    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
}

frm_pass::~frm_pass() = default;

void frm_pass::show_modal() {
    frm_pass window;
    platform::show_modal(&window);
}

bool frm_pass::all_banks() const {
    return Combo1->currentIndex() == 0;
}

void frm_pass::Command3_Click() {
    // A negative index means no bank is chosen, so there is nothing to read.
    if (SComm1->busy() || Combo1->currentIndex() < 0) return;
    read_banks();
}

void frm_pass::read_banks() {
    // The shown bank belongs to a line of the list that this read replaces.
    Label2_1->setText(QStringLiteral("--"));
    if (!open_port()) return;
    SComm1->take_input();
    SComm1->clear_received();
    // A read that ends early leaves the list as it was: the banks it was to
    // read then show an earlier read, and are named.
    std::vector<UnreadEntry> banks;
    // Under "All" all 40 banks are tracked; otherwise only the chosen one. Each is keyed by "PR"
    // plus the bank.
    if (all_banks()) {
        for (int b = 0; b <= kLastBank; ++b) {
            const QString bank = QString::number(b).rightJustified(2, QLatin1Char('0'));
            banks.push_back({bank_name(bank), QStringLiteral("PR") + bank});
        }
    } else {
        banks.push_back(
            {bank_name(Combo1->currentText()), QStringLiteral("PR") + Combo1->currentText()});
    }
    begin_read(std::move(banks));
    SComm1->send_step(QStringLiteral("VFZ"), 1000);
    // Queues a title step with no pause, then waits until pass_list::bank_complete sees that
    // bank's reply finished.
    const auto bank_read = [this](const QString& bank) {
        SComm1->then([this, bank] { setWindowTitle(QStringLiteral("Reading bank: ") + bank); }, 0);
        SComm1->await_reply(
            QStringLiteral("PR") + bank,
            [bank](const QString& since) { return pass_list::bank_complete(since, bank); },
            TableLink::kReplyTimeoutMs);
    };
    // Under "All" each bank read is preceded by a 200 ms pause. Only this path sends "EX" before
    // processing.
    if (all_banks()) {
        for (int b = 0; b <= kLastBank; ++b) {
            SComm1->then({}, 200);
            bank_read(QString::number(b).rightJustified(2, QLatin1Char('0')));
        }
        SComm1->then([this] {
            setWindowTitle(QStringLiteral("Finished reading all banks."));
            SComm1->send(QStringLiteral("EX"));
            verwerk_data();
        });
    } else {
        bank_read(Combo1->currentText());
        SComm1->then([this] {
            setWindowTitle(QString::fromLatin1(kPassCaption));
            verwerk_data();
        });
    }
}

void frm_pass::verwerk_data() {
    SComm1->close();
    // The list now holds this read alone.
    read_all();
    // Lines are rebuilt from the whole received text, not merged into the old list.
    List1->clear();
    for (const pass_list::PassLine& line : pass_list::parse_replies(SComm1->received())) {
        auto* item = new QListWidgetItem(line.text);
        item->setData(kItemData, line.item_data);
        List1->addItem(item);
    }
}

void frm_pass::List1_Click() {
    // Shows the clicked line's bank, which delete_bank uses under "All".
    if (QListWidgetItem* item = List1->currentItem())
        Label2_1->setText(pass_list::item_bank(item->data(kItemData).toInt()));
}

void frm_pass::List1_DblClick() {
    // A double-click tunes the VFO to the line, like index 2.
    Command1_Click(2);
}

void frm_pass::Command1_Click(int index) {
    // Every action is ignored while an exchange runs or when no bank is chosen.
    if (SComm1->busy() || Combo1->currentIndex() < 0) return;
    switch (index) {
    case 0:
        delete_bank();
        break;
    case 1:
        delete_selected();
        break;
    case 2:
        tune_selected();
        break;
    case 3:
        delete_all();
        break;
    case 4:
        add_frequency();
        break;
    case 5:
        save_csv();
        break;
    default:
        break;
    }
}

void frm_pass::send_and_close(const QString& command) {
    if (!open_port()) return;
    // If the port does not open, nothing is queued; otherwise the command gets a 100 ms step
    // before the close.
    SComm1->send_step(command, 100).then([this] { SComm1->close(); });
}

void frm_pass::delete_bank() {
    // Under "All", the bank shown by the last clicked line (or "--" if none); otherwise the
    // combo's bank.
    QString bank = all_banks() ? Label2_1->text() : Combo1->currentText();
    // Under "All" the bank is the one of the line clicked last; with none
    // clicked there is no bank to delete.
    if (bank.size() != 2 || !bank[0].isDigit() || !bank[1].isDigit()) return;
    if (platform::msgbox(
            QStringLiteral("Are you sure you want to delete all pass channels from this bank?"),
            platform::kMsgYesNo) != platform::kAnswerYes)
        return;
    send_and_close(QStringLiteral("PD") + bank);
}

void frm_pass::delete_selected() {
    QListWidgetItem* item = List1->currentItem();
    // The current item must also be selected, so a line that lost its selection deletes nothing.
    if (!item || !item->isSelected()) return;
    const int data = item->data(kItemData).toInt();
    const QString bank = all_banks() ? pass_list::item_bank(data) : Combo1->currentText();
    // The receiver entry is named by bank and this index, giving "PD" + bank + index.
    const QString index = pass_list::item_index(data);
    QString question = QStringLiteral("Are you sure you want to delete this pass channel?");
    // The line deletes by its place in the bank: where the last read of the
    // bank did not get it, that place may now hold another frequency.
    if (is_unread(bank_name(bank)))
        question = QStringLiteral("This pass line was not read from the receiver: the last read "
                                  "of bank ") +
                   bank +
                   QStringLiteral(" did not get it, and the list shows an earlier read. The "
                                  "receiver's entry ") +
                   index + QStringLiteral(" of bank ") + bank +
                   QStringLiteral(" may now be another frequency.\n") + question;
    if (platform::msgbox(question, platform::kMsgYesNo) != platform::kAnswerYes) return;
    send_and_close(QStringLiteral("PD") + bank + index);
}

void frm_pass::tune_selected() {
    QListWidgetItem* item = List1->currentItem();
    // The beep sounds even when no line is current.
    platform::beep();
    if (!item) return;
    const QString text = item->text();
    // The frequency is the text after the first "F:" in the line.
    const QString frequency = text.mid(text.indexOf(QStringLiteral("F:")) + 2);
    if (!open_port()) return;
    // "VFZ RF" plus the frequency, then "EX", each with a 100 ms step, then the port is closed.
    SComm1->send_step(QStringLiteral("VFZ RF") + frequency, 100)
        .send_step(QStringLiteral("EX"), 100)
        .then([this] { SComm1->close(); });
}

void frm_pass::delete_all() {
    if (platform::msgbox(
            QStringLiteral("Are you sure you want to delete ALL pass channels from ALL banks?"),
            platform::kMsgYesNo) != platform::kAnswerYes)
        return;
    if (!open_port()) return;
    SComm1->send_step(QStringLiteral("PD%%"), 100).then([this] { SComm1->close(); });
    // The list empties as soon as the delete is queued, without waiting for the receiver.
    List1->clear();
}

void frm_pass::add_frequency() {
    // Adding needs a single bank, since "PW" names one.
    if (all_banks()) return;
    const QString frequency = algmeen::format_fixed_digits(Text1->text(), 10, 5);
    // The box is cleared before the send is queued; the formatted text is kept in frequency.
    Text1->clear();
    send_and_close(QStringLiteral("PW") + Combo1->currentText() + frequency);
}

void frm_pass::save_csv() {
    // An empty list or a cancelled file dialog writes nothing.
    if (List1->count() == 0) return;
    const QString name = ask_csv_file();
    if (name.isEmpty()) return;
    QStringList lines;
    // Lines are taken in the list's sorted order.
    for (int i = 0; i < List1->count(); ++i)
        lines << List1->item(i)->text();
    if (!platform::write_lines(name, pass_list::csv_lines(lines)))
        platform::msgbox(QStringLiteral("Could not write ") + name, platform::kMsgExclamation);
}

QString frm_pass::ask_csv_file() {
    return ask_csv_save_name();
}

void frm_pass::Form_QueryUnload() {
    // Pass lists live only in the receiver; nothing from the list is stored here.
    table_ports::save_port_choice(Combo4);
}
