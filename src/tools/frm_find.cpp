#include "tools/frm_find.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/pacing.h"
#include "core/text_helpers.h"
#include "grid/column_commands.h"
#include "grid/edit_mark.h"
#include "grid/grid_primitives.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <functional>

using platform::twips_to_px;

namespace {

QPointer<frm_find> g_find;

void find_place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

FlexGrid* channel_grid(int index) {
    return g_grid_form && index >= 0 ? g_grid_form->convgrid[index] : nullptr;
}

FlexGrid* talkgroup_grid(int index) {
    return g_grid_form && index >= 0 ? g_grid_form->trunkgrid[index] : nullptr;
}

// The engine's restyle and search show the grid when they are done; the banks
// that are not on view must stay hidden behind the one that is.
void keeping_view(FlexGrid* grid, const std::function<void()>& step) {
    const bool hidden = grid->isHidden();
    step();
    if (hidden) grid->hide();
}

// Replace works on the cells Find marks - those whose trimmed text holds the
// search text, case ignored - and replaces every occurrence in them, case
// ignored too: what the user saw found is what gets replaced. The number of
// cells that held the text.
int replace_found(FlexGrid* grid, const QString& caption, const QString& find,
                  const QString& replacement) {
    const int col = gridedit::g_get_colnum(grid, caption);
    // An empty find text would insert the replacement between every character.
    if (col < 1 || find.isEmpty()) return 0;
    gridedit::DataChangeMark mark(grid);
    grid->setRedraw(false);
    int found = 0;
    for (int r = 1; r < grid->Rows(); ++r) {
        QString cell = grid->TextMatrix(r, col);
        if (!algmeen::trim_blanks(cell).toUpper().contains(find.toUpper())) continue;
        if (!cell.contains(find, Qt::CaseInsensitive)) continue;
        ++found;
        cell.replace(find, replacement, Qt::CaseInsensitive);
        grid->setTextMatrix(r, col, cell);
    }
    grid->setRedraw(true);
    return found;
}

// Takes the marks of an earlier search off the grid.
void restyle(FlexGrid* grid) {
    if (!grid) return;
    keeping_view(grid, [grid] { gridedit::recolor_rows(grid, 0, 0); });
}

} // namespace

void frm_find::show_window() {
    if (!g_find) {
        g_find = new frm_find;
        g_find->Form_Load();
    }
    g_find->show();
    g_find->raise();
    g_find->activateWindow();
}

frm_find* frm_find::loaded() {
    return g_find;
}

frm_find::frm_find(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frm_find"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Find/Replace Data"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips_to_px(4515), twips_to_px(2115));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    const struct {
        const char* text;
        int left, top, width;
    } labels[] = {{"Find:", 120, 180, 975},
                  {"Replace By:", 120, 540, 975},
                  {"In:", 120, 900, 975},
                  {"column.", 2880, 900, 735}};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QLatin1String(labels[i].text), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        find_place(label, labels[i].left, labels[i].top, labels[i].width, 255);
        Label1.set(i, label);
    }
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    find_place(Text1, 1140, 120, 1695, 315);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    find_place(Text2, 1140, 480, 1695, 315);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    find_place(Combo1, 1140, 840, 1695, 315);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    find_place(Frame1, 120, 1260, 2715, 675);
    const char* scopes[] = {"Current Bank", "All Banks"};
    for (int i = 0; i <= 1; ++i) {
        auto* option = new QRadioButton(QLatin1String(scopes[i]), Frame1);
        option->setObjectName(QStringLiteral("Option3D1(%1)").arg(i));
        find_place(option, 120, 120 + i * 270, 2400, 255);
        Option3D1.set(i, option);
    }
    Option3D1[0]->setChecked(true);

    Command1 = new QPushButton(QStringLiteral("Find >"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Each button beside its text box, so that "Replace >" ends above the
    // "column." label beside the column choice.
    find_place(Command1, 3000, 120, 1335, 345);
    Command2 = new QPushButton(QStringLiteral("Replace >"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    find_place(Command2, 3000, 480, 1335, 345);
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Enter in either box runs Find (the replacement box included) and goes
    // no further.
    for (QLineEdit* box : {Text1, Text2}) {
        platform::KeyBridge* keys = platform::KeyBridge::attach(box);
        keys->KeyPress = [this](int& key) {
            if (key != platform::kKeyReturn) return;
            key = 0;
            Command1_Click();
        };
    }
}

frm_find::~frm_find() = default;

void frm_find::Form_Load() {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect screen = s->geometry();
        move(screen.x() + (screen.width() - width()) / 2,
             screen.y() + (screen.height() - height()) / 2);
    }
    algmeen::set_topmost(this, -1);
    Combo1->clear();
    init_combo();
}

void frm_find::init_combo() {
    if (Combo1->count() > 0) return;
    if (g_current_conv_grid >= 0)
        Combo1->addItems({QStringLiteral("Frequency"), g_col_alpha});
    else if (g_current_trunk_grid >= 0)
        Combo1->addItems({QStringLiteral("Talkgroup"), g_col_alpha});
    if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
}

bool frm_find::all_banks() const {
    return Option3D1[1]->isChecked();
}

void frm_find::Command1_Click() {
    const QString text = Text1->text();
    const auto search = [this, &text](FlexGrid* grid) {
        if (!grid) return;
        restyle(grid);
        QString caption = Combo1->currentText();
        keeping_view(grid, [&] { gridedit::find_in_column(grid, caption, text); });
    };
    if (all_banks()) {
        // The grid array holds one grid more than there are banks.
        for (int i = 0; i <= g_bank_count; ++i) {
            FlexGrid* grid = channel_grid(i);
            if (grid && !gridedit::grid_is_empty(grid)) search(grid);
        }
    } else {
        search(channel_grid(g_current_conv_grid));
    }
    search(talkgroup_grid(g_current_trunk_grid));
    activateWindow();
}

void frm_find::Command2_Click() {
    int found = 0;
    const auto replace = [this, &found](FlexGrid* grid) {
        if (!grid) return;
        restyle(grid);
        found += replace_found(grid, Combo1->currentText(), Text1->text(), Text2->text());
    };
    if (all_banks()) {
        // The talkgroup grid on view is not part of this scope.
        for (int i = 0; i <= g_bank_count; ++i) {
            FlexGrid* grid = channel_grid(i);
            if (grid && !gridedit::grid_is_empty(grid)) replace(grid);
        }
    } else {
        // No grid current: nothing to replace in, and nothing to say.
        if (g_current_conv_grid < 0 && g_current_trunk_grid < 0) return;
        replace(channel_grid(g_current_conv_grid));
        replace(talkgroup_grid(g_current_trunk_grid));
    }
    // A Replace that changed nothing must not look like one that did.
    if (found == 0)
        platform::msgbox(QStringLiteral("No cell of column \"%1\" holds \"%2\"; nothing was "
                                        "replaced.")
                             .arg(Combo1->currentText(), Text1->text()),
                         platform::kMsgOkOnly | platform::kMsgInformation);
}

void frm_find::Form_QueryUnload() {
    for (int i = 0; i <= g_bank_count; ++i) {
        FlexGrid* grid = channel_grid(i);
        if (grid && !gridedit::grid_is_empty(grid)) restyle(grid);
    }
    restyle(channel_grid(g_current_conv_grid));
    if (g_has_trunking) restyle(talkgroup_grid(g_current_trunk_grid));
}

void frm_find::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    QWidget::closeEvent(e);
}
