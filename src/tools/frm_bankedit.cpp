/*
 * Runs the bank editor dialog: two lists pick the source and target bank, check boxes choose which
 * data moves, and radio buttons pick Copy, Move, Swap or Insert. The constructor builds the
 * widgets and ends in Form_Load, which fills the lists and restores the check boxes from the
 * "bankedit" settings section. Apply packs the choices into a bank_moves::Request, runs
 * bank_moves::apply on the grid host and refreshes the lists. Ok applies first only while changed_
 * is set. Closing saves the check boxes back as opt1 to opt4.
 */
#include "tools/frm_bankedit.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "tools/bank_moves.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kBankeditSection = QStringLiteral("bankedit");

} // namespace

int frm_bankedit::show_window() {
    // The dialog lives on the stack and runs modally, so it is destroyed when show_modal returns;
    // that call's result is returned unchanged.
    frm_bankedit window(g_main_form);
    return platform::show_modal(&window);
}

frm_bankedit::frm_bankedit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_bankedit"));
    setWindowTitle(g_bankedit_mode == QLatin1String("Memory Manager1")
                       ? QStringLiteral("Edit Memory Banks")
                       : QStringLiteral("Bank Editor"));
    auto* layout = new QVBoxLayout(this);

    auto* lists = new QGridLayout;
    const char* captions[] = {"&Load Bank:", "&Save Bank:"};
    for (int i = 0; i <= 1; ++i) {
        auto* label = new QLabel(QLatin1String(captions[i]), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
        combo->setMinimumWidth(220);
        label->setBuddy(combo);
        // activated fires only on a user's choice, so the indexes set by Form_Load and
        // fill_bank_lists do not mark the dialog changed.
        connect(combo, &QComboBox::activated, this, [this, i](int) { Combo1_Click(i); });
        Label1.set(i, label);
        Combo1.set(i, combo);
        lists->addWidget(label, i, 0);
        lists->addWidget(combo, i, 1);
    }
    layout->addLayout(lists);

    check3d1 = new QCheckBox(QStringLiteral("Include Bank Tag"), this);
    check3d1->setObjectName(QStringLiteral("check3d1"));
    layout->addWidget(check3d1);

    auto* row = new QHBoxLayout;
    data_frame = new QGroupBox(QStringLiteral("Data:"), this);
    auto* data_layout = new QVBoxLayout(data_frame);
    const char* kinds[] = {"Frequencies", "Talkgroups", "Trunk Settings"};
    for (int i = 0; i <= 2; ++i) {
        auto* box = new QCheckBox(QLatin1String(kinds[i]), data_frame);
        box->setObjectName(QStringLiteral("check3d2(%1)").arg(i));
        check3d2.set(i, box);
        data_layout->addWidget(box);
    }
    row->addWidget(data_frame);

    auto* options = new QGroupBox(QStringLiteral("Option:"), this);
    auto* options_layout = new QVBoxLayout(options);
    const char* operations[] = {"Copy", "Move", "Swap", "Insert"};
    for (int i = 0; i <= 3; ++i) {
        auto* option = new QRadioButton(QLatin1String(operations[i]), options);
        option->setObjectName(QStringLiteral("option3d1(%1)").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { Option3D1_Click(i); });
        option3d1.set(i, option);
        options_layout->addWidget(option);
    }
    // Copy is the default operation; operation_index also returns 0 when no button is checked.
    option3d1[0]->setChecked(true);
    row->addWidget(options);

    auto* commands = new QGroupBox(QStringLiteral("Commands:"), this);
    auto* commands_layout = new QVBoxLayout(commands);
    Command1 = new QPushButton(QStringLiteral("&Apply"), commands);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), commands);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Ok"), commands);
    Command3->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // With auto-default off, these buttons do not become the dialog's default when focused, so
        // Enter does not press them.
        b->setAutoDefault(false);
        commands_layout->addWidget(b);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    row->addWidget(commands);
    layout->addLayout(row);

    Form_Load();
}

frm_bankedit::~frm_bankedit() = default;

void frm_bankedit::Form_Load() {
    // Without trunking only frequencies can move, so the data choice is hidden and fixed to
    // Frequencies.
    if (!g_has_trunking) {
        data_frame->hide();
        check3d2[0]->setChecked(true);
        check3d2[1]->setChecked(false);
        check3d2[2]->setChecked(false);
    }
    fill_bank_lists();
    for (int i = 0; i <= 1; ++i)
        Combo1[i]->setCurrentIndex(Combo1[i]->count() > 0 ? 0 : -1);
    // Selecting the first entries counts as a choice: Ok runs Apply.
    changed_ = true;
    // Apply stays disabled until a list or an operation is picked.
    Command1->setEnabled(false);

    QCheckBox* boxes[] = {check3d2[0], check3d2[1], check3d2[2], check3d1};
    for (int i = 0; i < 4; ++i)
        if (basRegistry::get_setting(QStringLiteral("opt%1").arg(i + 1), QStringLiteral("0x"),
                                     kBankeditSection) == QLatin1String("1"))
            boxes[i]->setChecked(true);
}

void frm_bankedit::fill_bank_lists() {
    if (!g_grid_host) return;
    for (int i = 0; i <= 1; ++i) {
        QComboBox* combo = Combo1[i];
        // A refill clears the combo, so the selection is restored afterwards if its index still
        // exists.
        const int kept = combo->currentIndex();
        combo->clear();
        for (int bank = 0; bank < g_bank_count; ++bank)
            combo->addItem(bank_moves::list_entry(*g_grid_host, bank));
        if (kept >= 0 && kept < combo->count()) combo->setCurrentIndex(kept);
    }
}

int frm_bankedit::operation_index() const {
    for (int i = 0; i <= 3; ++i)
        if (option3d1[i]->isChecked()) return i;
    return 0;
}

void frm_bankedit::Command1_Click() {
    if (!g_grid_host) return;
    bank_moves::Request request;
    // The radio order Copy, Move, Swap, Insert is cast straight to bank_moves::Operation, so both
    // orders must stay the same.
    request.operation = static_cast<bank_moves::Operation>(operation_index());
    // Combo indexes are bank numbers, since fill_bank_lists adds banks from 0 in order; -1 means
    // no selection.
    request.from = Combo1[0]->currentIndex();
    request.to = Combo1[1]->currentIndex();
    request.kinds = {check3d2[0]->isChecked(), check3d2[1]->isChecked(), check3d2[2]->isChecked()};
    request.include_tag = check3d1->isChecked();

    const bool insert = request.operation == bank_moves::Operation::Insert;
    // Insert with frequencies warns first when the last bank holds data; any answer but Yes
    // cancels without changes.
    if (insert && request.kinds.frequencies && bank_moves::last_bank_has_data(*g_grid_host) &&
        platform::msgbox(QStringLiteral("Last bank not empty, data will be lost! Continue?"),
                         platform::kMsgYesNo | platform::kMsgExclamation) != platform::kAnswerYes)
        return;

    const bank_moves::Outcome outcome = bank_moves::apply(*g_grid_host, request);
    // A failed outcome shows bank_moves::message and leaves changed_ and Apply as they were.
    if (outcome != bank_moves::Outcome::Done) {
        platform::msgbox(bank_moves::message(outcome));
        return;
    }
    fill_bank_lists();
    if (g_main_form) g_main_form->leeg_status();
    // After a success nothing is pending, so Ok just closes.
    changed_ = false;
    Command1->setEnabled(false);
}

void frm_bankedit::Command2_Click() {
    close();
}

void frm_bankedit::Command3_Click() {
    // Ok applies only while changed_ is set, and Form_Load sets it, so Ok on an untouched dialog
    // still runs Apply once.
    if (changed_) Command1_Click();
    close();
}

void frm_bankedit::Combo1_Click(int) {
    changed_ = true;
    Command1->setEnabled(true);
}

void frm_bankedit::Option3D1_Click(int index) {
    changed_ = true;
    Command1->setEnabled(true);
    // Insert uses no target bank and no bank tag, so those controls are hidden while it is chosen;
    // the other options show them again.
    const bool insert = index == 3;
    Label1[1]->setVisible(!insert);
    Combo1[1]->setVisible(!insert);
    check3d1->setVisible(!insert);
}

void frm_bankedit::Form_QueryUnload() {
    // stored_ makes the save happen once per dialog, even if closing is requested again.
    if (stored_) return;
    stored_ = true;
    QCheckBox* boxes[] = {check3d2[0], check3d2[1], check3d2[2], check3d1};
    for (int i = 0; i < 4; ++i)
        basRegistry::save_setting(QStringLiteral("opt%1").arg(i + 1),
                                  boxes[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                  kBankeditSection);
}

void frm_bankedit::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    QDialog::closeEvent(e);
}

void frm_bankedit::paintEvent(QPaintEvent* e) {
    // A shade over the top 30 % of the window, from cyan at the top edge to
    // white lower down.
    QPainter painter(this);
    const int h = height();
    // The shade runs from y at 30 % of the height up to y = 0, with red falling by 127 / h per
    // line. At h = 100 that is 31 lines of 1.27 each, leaving red at about 215 on the top line. A
    // zero height skips the step.
    const int top = static_cast<int>(0.3 * h);
    double red = 255.0;
    for (int y = top; y >= 0; --y) {
        painter.setPen(QColor(std::clamp(static_cast<int>(red), 0, 255), 255, 255));
        painter.drawLine(0, y, width(), y);
        red -= h > 0 ? 127.0 / h : 0.0;
    }
    // The base paint runs after the shade and draws over it.
    QDialog::paintEvent(e);
}
