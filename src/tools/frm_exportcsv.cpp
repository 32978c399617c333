/*
 * Exports the main window's grids to one CSV file: either the bank picked in the bank list or
 * every bank, as frequencies or, with trunking, as talkgroups. show_window runs the window
 * modally. The constructor builds the controls and calls Form_Load, which fills the bank list and
 * hides the data choice when there is no trunking. The data radio buttons store their index in
 * data_kind_. Command1_Click reads it to pick the channel or talkgroup grids once ask_file_name
 * has returned a name. Every path through Ok closes the window except a missing single-bank grid.
 */
#include "tools/frm_exportcsv.h"

#include "core/combos_fill.h"
#include "core/model_state.h"
#include "grid/csv_export.h"
#include "grid/grid_host.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int frm_exportcsv::show_window() {
    frm_exportcsv window(g_main_form);
    return platform::show_modal(&window);
}

frm_exportcsv::frm_exportcsv(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_exportcsv"));
    setWindowTitle(QStringLiteral("Export To Csv:"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);

    data_frame = new QGroupBox(QStringLiteral("Data:"), this);
    auto* data = new QVBoxLayout(data_frame);
    const char* kinds[] = {"Frequencies", "Talkgroups"};
    for (int i = 0; i <= 1; ++i) {
        auto* option = new QRadioButton(QLatin1String(kinds[i]), data_frame);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1.set(i, option);
        data->addWidget(option);
    }
    // Frequencies is checked by default, matching the data_kind_ of 0 that Form_Load sets.
    Option1[0]->setChecked(true);
    layout->addWidget(data_frame);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->hide();

    auto* bank_row = new QHBoxLayout;
    const char* scopes[] = {"Bank:", "All Banks"};
    for (int i = 0; i <= 1; ++i) {
        auto* option = new QRadioButton(QLatin1String(scopes[i]), this);
        option->setObjectName(QStringLiteral("B(%1)").arg(i));
        B.set(i, option);
    }
    // One choice of the two, whatever else the window holds.
    auto* scope = new QButtonGroup(this);
    scope->addButton(B[0]);
    scope->addButton(B[1]);
    B[0]->setChecked(true);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMinimumWidth(200);
    bank_row->addWidget(B[0]);
    bank_row->addWidget(Combo2, 1);
    layout->addLayout(bank_row);
    layout->addWidget(B[1]);

    auto* buttons = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* b : {Command2, Command1}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    layout->addLayout(buttons);

    cmdialog1 = new CommonDialog(this);
    Form_Load();
}

frm_exportcsv::~frm_exportcsv() = default;

void frm_exportcsv::Form_Load() {
    // Kept equal to the checked Option1 button, because only a click updates it later.
    data_kind_ = 0;
    combos::fill_choice_list(Combo1, QStringLiteral("Scanlijst"), 3, 0, QString(), 0);
    Combo1->hide();
    cmdialog1->Flags = 4102;
    // Without trunking, frequencies are forced and the choice is hidden, so data_kind_ can only
    // stay 0.
    if (!g_has_trunking) {
        Option1[0]->setChecked(true);
        Option1[1]->hide();
        data_frame->hide();
    }
    // Row i of Combo2 is bank i, so Combo2's current index is the bank number Command1_Click
    // exports and writes into the rows.
    for (int i = 0; i < g_bank_count; ++i)
        Combo2->addItem(QStringLiteral("Bank %1: ").arg(i) + g_bank_names[i]);
    // With no banks the index is -1, and Command1_Click then finds no grid and leaves the window
    // open.
    Combo2->setCurrentIndex(Combo2->count() > 0 ? 0 : -1);
}

void frm_exportcsv::Option1_Click(int index) {
    data_kind_ = index;
}

QString frm_exportcsv::ask_file_name() {
    cmdialog1->Filter = QStringLiteral("Comma Separated Files (*.csv)|*.csv");
    cmdialog1->FilterIndex = 1;
    cmdialog1->FileName = QStringLiteral("*.csv");
    cmdialog1->ShowSave();
    if (cmdialog1->CancelError) return QString();
    QString name = cmdialog1->FileName;
    // An empty name comes back as "*.csv", which Command1_Click treats the same as a cancel.
    if (name.isEmpty()) return QStringLiteral("*.csv");
    // The test looks for the text anywhere in the name and in only two spellings. "data.csv.old"
    // is kept as it is, while "a.Csv" becomes "a.Csv.CSV".
    if (!name.contains(QLatin1String(".CSV")) && !name.contains(QLatin1String(".csv")))
        name += QStringLiteral(".CSV");
    return name;
}

void frm_exportcsv::Command1_Click() {
    const QString name = ask_file_name();
    // A cancelled or unnamed save closes the window without writing anything.
    if (name.isEmpty() || name == QLatin1String("*.csv")) {
        close();
        return;
    }
    GridHost* host = g_grid_host;
    if (!host) {
        close();
        return;
    }
    // Picks one of the host's two grid arrays, each indexed by bank number.
    const ControlArray<FlexGrid>& grids = data_kind_ == 0 ? host->convgrid : host->trunkgrid;
    if (B[0]->isChecked()) {
        const int bank = Combo2->currentIndex();
        FlexGrid* grid = bank >= 0 ? grids[bank] : nullptr;
        if (!grid) return; // nothing to write: the window stays open
        // The rows carry the exported bank's number.
        gridedit::export_csv(grid, name, 1, 0, bank);
    } else {
        // The talkgroup array holds one grid more than there are banks. With 10 banks, frequencies
        // export grids 0 to 9 and talkgroups export grids 0 to 10. Talkgroup rows all carry bank
        // 0.
        const int last = data_kind_ == 0 ? g_bank_count - 1 : g_bank_count;
        // Only grid 0 passes 0 as the fourth argument; every later grid passes 1. Missing grids
        // are skipped.
        for (int i = 0; i <= last; ++i) {
            FlexGrid* grid = grids[i];
            if (!grid) continue;
            // The writer has said why the file could not be written; the
            // other banks would only say it again.
            if (!gridedit::export_csv(grid, name, 1, i == 0 ? 0 : 1, data_kind_ == 0 ? i : 0))
                break;
        }
    }
    close();
}

void frm_exportcsv::Command2_Click() {
    close();
}
