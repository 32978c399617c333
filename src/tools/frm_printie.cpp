/*
 * Builds the "Let's Print..." dialog and turns the chosen radio button into calls to mod_print's
 * page writers. The constructor lays out the choice group, the bank and sticker combos, the item
 * check boxes and the command column, then calls Form_Load. Form_Load fills Combo1 with the bank
 * names and hides the choices the current model lacks. Each radio click stores its index in
 * print_choice. Print first checks that a printer exists, then runs run_print for that choice
 * inside a try, so any PrinterError becomes one message box; the window closes only when printing
 * raised nothing. The off-screen list and its two buttons only check or uncheck rows.
 */
#include "tools/frm_printie.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/listview_helpers.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "tools/mod_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// True when g_model_code equals one of the listed codes; an empty list gives false.
bool model_in(std::initializer_list<int> codes) {
    for (int code : codes)
        if (g_model_code == code) return true;
    return false;
}

// The sticker sizes of Combo2's entries.
constexpr int kStickerSizes[] = {6, 12, 24};

} // namespace

// The window lives on the stack, so it is destroyed as soon as the modal loop returns; the result
// of show_modal is passed back to the caller.
int frm_printie::show_window() {
    frm_printie window(g_main_form);
    return platform::show_modal(&window);
}

frm_printie::frm_printie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_printie"));
    setWindowTitle(QStringLiteral("Let's Print..."));
    cmdialog1 = new CommonDialog(this);
    auto* layout = new QHBoxLayout(this);

    Frame3D1 = new QGroupBox(QStringLiteral("Select an item to print:"), this);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    auto* choices = new QGridLayout(Frame3D1);
    // Each radio button registers under its own index in Option3D1, and that index is what reaches
    // print_choice. The indices do not follow screen order: "Current Bank" is 4 but sits third,
    // and "Search / Edge Data" is 14.
    const auto option = [this](int index, const char* caption) {
        auto* button = new QRadioButton(QLatin1String(caption), Frame3D1);
        button->setObjectName(QStringLiteral("Option3D1(%1)").arg(index));
        connect(button, &QRadioButton::clicked, this, [this, index] { Option3D1_Click(index); });
        Option3D1.set(index, button);
        return button;
    };
    choices->addWidget(option(0, "All Memory Banks"), 0, 0);
    choices->addWidget(option(1, "Bank:"), 1, 0);
    Combo1 = new QComboBox(Frame3D1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(200);
    choices->addWidget(Combo1, 1, 1);
    choices->addWidget(option(4, "Current Bank"), 2, 0);
    choices->addWidget(option(2, "Banknames sticker"), 3, 0);
    Combo2 = new QComboBox(Frame3D1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("6 pt"), QStringLiteral("12 pt"), QStringLiteral("24 pt")});
    choices->addWidget(Combo2, 3, 1);
    choices->addWidget(option(3, "Search Ranges"), 4, 0);
    choices->addWidget(option(14, "Search / Edge Data"), 5, 0);

    Label1 = new QLabel(QStringLiteral("Items to Print:"), Frame3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    choices->addWidget(Label1, 6, 0);
    const char* items[] = {"Frequencies", "Talkgroups", "Bank Settings"};
    for (int i = 0; i <= 2; ++i) {
        auto* box = new QCheckBox(QLatin1String(items[i]), Frame3D1);
        box->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        Check1.set(i, box);
        choices->addWidget(box, 7 + i, 0);
    }
    // Frequencies and Talkgroups start checked. Bank Settings is hidden and disabled, and
    // print_bank never reads it.
    Check1[0]->setChecked(true);
    Check1[1]->setChecked(true);
    Check1[2]->hide();
    Check1[2]->setEnabled(false);
    layout->addWidget(Frame3D1);

    auto* commands = new QVBoxLayout;
    const auto command = [this, commands](const char* name, const char* caption) {
        auto* button = new QPushButton(QLatin1String(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        commands->addWidget(button);
        return button;
    };
    Command1 = command("Command1", "Print");
    Command2 = command("Command2", "Setup Printer");
    Command3 = command("Command3", "Cancel");
    Command4 = command("Command4", "Setup Print Table");
    Command5 = command("Command5", "Landscape");
    Check2 = new QCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    commands->addWidget(Check2);
    // Landscape, Setup Print Table and Check2 stay hidden. Command4 gets no click handler at all,
    // so it does nothing even if shown.
    for (QWidget* hidden : {static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command5),
                            static_cast<QWidget*>(Check2)})
        hidden->hide();
    commands->addStretch();
    layout->addLayout(commands);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // The list and its two buttons lie outside the window's visible area.
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(-3000, 0, 200, 100);
    const char* list_buttons[] = {"Select All", "UnSelect All"};
    for (int i = 0; i <= 1; ++i) {
        auto* button = new QPushButton(QLatin1String(list_buttons[i]), this);
        button->setObjectName(QStringLiteral("Command6(%1)").arg(i));
        button->setGeometry(-3000, 120 + 30 * i, 100, 25);
        connect(button, &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
        Command6.set(i, button);
    }

    Form_Load();
}

frm_printie::~frm_printie() = default;

void frm_printie::Form_Load() {
    // Kept equal to the checked "Bank:" button, because setChecked emits no clicked signal and so
    // never reaches Option3D1_Click.
    print_choice = 1;
    Option3D1[1]->setChecked(true);
    // Bounded by both g_bank_count and kMaxBanks so that g_bank_names is never read past its end.
    // Each entry is the bank number plus g_bank_number_base, a colon and the name; with a base of
    // 1, bank 0 named "Police" reads "1:Police".
    for (int bank = 0; bank < g_bank_count && bank < kMaxBanks; ++bank)
        Combo1->addItem(QString::number(bank + g_bank_number_base) + u':' +
                        g_bank_names[static_cast<std::size_t>(bank)]);
    // The combo index equals the bank index because the entries were added in bank order from 0. A
    // current bank that is out of range leaves the combo on its first entry.
    if (g_current_bank >= 0 && g_current_bank < Combo1->count())
        Combo1->setCurrentIndex(g_current_bank);
    Combo2->setCurrentIndex(0);
    // The sticker is hidden for model 160. Search ranges are shown only for models 101, 125, 200
    // and 260, and edge data is always hidden.
    Option3D1[2]->setVisible(g_model_code != 160);
    Option3D1[3]->setVisible(model_in({101, 125, 200, 260}));
    Option3D1[14]->hide();
    Label1->setVisible(g_has_trunking);
    Check1[0]->setVisible(g_has_trunking);
    Check1[1]->setVisible(g_has_trunking);
    // Without trunking the talkgroup box is unchecked as well as hidden, so a hidden box cannot
    // ask for talkgroup pages.
    if (!g_has_trunking) Check1[1]->setChecked(false);
}

void frm_printie::Option3D1_Click(int index) {
    print_choice = index;
}

void frm_printie::print_bank(int bank) {
    if (Check1[0]->isChecked()) {
        // Channel pages are split by bank size. Up to 50 channels print on one call with a zero
        // range; 100 channels print as 1-50 and 51-100; 90 channels print as 1-45 and 46-90. Any
        // other size above 50 prints no channel page.
        if (g_channels_per_bank < 51) {
            mod_print::print_bank_page(bank, 0, 0, 0, 0, nullptr, 0);
        } else if (g_channels_per_bank == 100) {
            mod_print::print_bank_page(bank, 1, 50, 0, 0, nullptr, 0);
            mod_print::print_bank_page(bank, 51, 100, 0, 0, nullptr, 0);
        } else if (g_channels_per_bank == 90) {
            mod_print::print_bank_page(bank, 1, 45, 0, 0, nullptr, 0);
            mod_print::print_bank_page(bank, 46, 90, 0, 0, nullptr, 0);
        }
    }
    if (!Check1[1]->isChecked() || !g_has_trunking) return;
    // Models 96 and 300 print five talkgroup pages of 30 each: first runs 1, 31, 61, 91, 121,
    // giving 1-30 through 121-150. Model 160 prints 1-50 and 51-100. Every other trunking model
    // prints none.
    if (model_in({96, 300})) {
        for (int first = 1; first <= 121; first += 30)
            mod_print::print_trunk_page(bank, first, first + 29, 0, 0);
    } else if (g_model_code == 160) {
        mod_print::print_trunk_page(bank, 1, 50, 0, 0);
        mod_print::print_trunk_page(bank, 51, 100, 0, 0);
    }
}

void frm_printie::run_print() {
    platform::Printer& printer = platform::printer();
    // Choices 0, 1 and 4 end with a single EndDoc after their last page. The sticker and the
    // search page make no EndDoc call here. Choice 14, or any other value, prints nothing, yet
    // Command1 still closes the window.
    switch (print_choice) {
    case 0:
        for (int bank = 0; bank < g_bank_count; ++bank)
            print_bank(bank);
        printer.EndDoc();
        break;
    case 1:
    case 4:
        print_bank(print_choice == 1 ? Combo1->currentIndex() : g_current_bank);
        printer.EndDoc();
        break;
    case 2: {
        const int entry = Combo2->currentIndex();
        // Entries 0 to 2 map to 6, 12 and 24 through kStickerSizes; no selection (-1) prints
        // nothing.
        if (entry >= 0 && entry <= 2) mod_print::print_bankname_sticker(kStickerSizes[entry]);
        break;
    }
    case 3:
        // The search page always starts at 1. Its second argument is 10 for models 75, 125, 260
        // and 370, and 40 for every other model.
        mod_print::print_search_page(1, model_in({75, 125, 260, 370}) ? 10 : 40);
        break;
    default:
        break;
    }
}

void frm_printie::Command1_Click() {
    // Without a printer every page would fail on its own: say it once.
    if (!platform::printer().available()) {
        platform::msgbox(QStringLiteral("No printer found. Please install a printer first."),
                         platform::kMsgOkOnly | platform::kMsgExclamation);
        return;
    }
    // On a PrinterError the box shows its number and description, and the return keeps the window
    // open so the user can retry.
    try {
        run_print();
    } catch (const platform::PrinterError& e) {
        platform::msgbox(QStringLiteral("Problem in printerroutine #1 Err = ") +
                         QString::number(e.number) + QStringLiteral(" Error: ") + e.description);
        return;
    }
    close();
}

void frm_printie::Command2_Click() {
    cmdialog1->ShowPrinter();
}

void frm_printie::Command3_Click() {
    close();
}

// Prints a blank line, switches the paper orientation to 2, prints one line of text and ends the
// document. A PrinterError gives the same message as Print, and the window stays open.
void frm_printie::Command5_Click() {
    platform::Printer& printer = platform::printer();
    try {
        printer.PrintLine();
        printer.SetPaperOrientation(2);
        printer.PrintLine(QStringLiteral("Should print in landscape mode"));
        printer.EndDoc();
    } catch (const platform::PrinterError& e) {
        platform::msgbox(QStringLiteral("Problem in printerroutine #1 Err = ") +
                         QString::number(e.number) + QStringLiteral(" Error: ") + e.description);
    }
}

// Index 0 calls check_items on every row; any other index unchecks all rows.
void frm_printie::Command6_Click(int index) {
    if (index == 0)
        listviewmod::check_items(ListView1, QString());
    else
        listviewmod::uncheck_all(ListView1);
}
