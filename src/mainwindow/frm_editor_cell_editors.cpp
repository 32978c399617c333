// The main window's in-place cell editors, set bar, focus traps and status
// bar, and the routing of the grids' and editors' events to the grid engine.

#include "mainwindow/frm_editor.h"

#include "grid/cell_commit.h"
#include "grid/cell_text_editor.h"
#include "grid/combo_helpers.h"
#include "grid/edit_flags.h"
#include "grid/grid_central.h"
#include "grid/grid_state.h"
#include "grid/hot_keys.h"
#include "grid/key_filters.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/status_bar.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

namespace {

// What status-bar panel 1 shows in front of the length of the text being
// typed into a cell.
const QString kEditorCountMark = QStringLiteral("#:");

// Runs a handler on one kind of event of a widget, leaving the event to the
// widget; only while `live` holds (the window's children see focus changes
// while they are destroyed).
class EventHook : public QObject {
public:
    EventHook(QWidget* widget, QEvent::Type type, std::shared_ptr<bool> live,
              std::function<void(QEvent*)> handler)
        : QObject(widget), type_(type), live_(std::move(live)), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && *live_ && handler_) handler_(event);
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::shared_ptr<bool> live_;
    std::function<void(QEvent*)> handler_;
};

// The same guard for the handlers a grid holds.
template <class Handler> auto while_live(const std::shared_ptr<bool>& live, Handler handler) {
    return [live, handler](auto&&... args) {
        if (*live) handler(args...);
    };
}

// A focus change that is the user's: not a menu or list popping up, not
// another window becoming active. A combo's list takes the focus with a plain
// setFocus as it opens, so the popup is told by where the focus goes (the
// application's focus widget is already the new one while the old one hears
// of its loss), not only by the reason; it hands the focus back on closing.
bool own_focus_change(QEvent* e) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    const QWidget* to = QApplication::focusWidget();
    return !to || to->window()->windowType() != Qt::Popup;
}

void focus_if_enabled(FlexGrid* grid) {
    if (grid && grid->Enabled()) grid->setFocus(Qt::OtherFocusReason);
}

// Writes a value into every selected cell of the grid.
void fill_selection(FlexGrid* grid, const QString& value) {
    grid->setFillStyle(1);
    grid->setText(value);
    grid->setFillStyle(0);
    // A value set here is an edit like any other: exit must ask to save it.
    gridedit::mark_data_edited();
}

// The focus traps move the cursor one cell on (forward) or back, passing over
// hidden columns; in the first or last cell nothing moves.
void step_cell(FlexGrid* grid, bool forward) {
    int row = grid->Row(), col = grid->Col();
    const int last_row = grid->Rows() - 1, last_col = grid->Cols() - 1;
    for (;;) {
        if (forward) {
            if (col == last_col && row < last_row) {
                ++row;
                col = 1;
            } else if (col < last_col) {
                ++col;
            } else {
                break;
            }
        } else {
            if (col == 1 && row > 1) {
                --row;
                col = last_col;
            } else if (col > 1) {
                --col;
            } else {
                break;
            }
        }
        if (grid->ColWidth(col) != 0) break;
    }
    grid->setRow(row);
    grid->setCol(col);
}

} // namespace

void frm_editor::create_cell_editors() {
    using platform::KeyBridge;

    txt_conv = new QLineEdit(this);
    txt_conv->setObjectName(QStringLiteral("txt_conv"));
    txt_conv->hide();

    cmb_conv = new QComboBox(this);
    cmb_conv->setObjectName(QStringLiteral("cmb_conv"));
    cmb_conv->hide();

    // The tone combo completes what is typed from its own list.
    ctc = new QComboBox(this);
    ctc->setObjectName(QStringLiteral("ctc"));
    ctc->setEditable(true);
    ctc->setCompleter(nullptr);
    ctc->setInsertPolicy(QComboBox::NoInsert);
    ctc->hide();

    // The set bar: editpic(4) inside editpic(0); editpic(1..3) its parts.
    editpic.set(0, new QWidget(this));
    editpic.set(4, new QWidget(editpic[0]));
    for (int i : {1, 2, 3})
        editpic.set(i, new QWidget(editpic[4]));
    editpic.set(5, new QWidget(editpic[0]));
    for (const auto& [index, part] : editpic) {
        part->setObjectName(QStringLiteral("editpic%1").arg(index));
        if (index >= 1 && index <= 3) part->hide();
    }
    for (int i = 0; i <= 9; ++i) {
        auto* button = new QRadioButton(editpic[1]);
        button->setObjectName(QStringLiteral("opt_setbar%1").arg(i));
        button->hide();
        opt_setbar.set(i, button);
    }
    cmb_setbar = new QComboBox(editpic[2]);
    cmb_setbar->setObjectName(QStringLiteral("cmb_setbar"));
    edit_text = new QLineEdit(editpic[3]);
    edit_text->setObjectName(QStringLiteral("edit_text"));

    // Focus traps: off-screen, focusable only while a grid has placed them.
    for (QWidget** trap : {&picprev, &picnext}) {
        *trap = new QWidget(this);
        (*trap)->setGeometry(-100, -100, 1, 1);
        (*trap)->setFocusPolicy(Qt::NoFocus);
    }
    picprev->setObjectName(QStringLiteral("picprev"));
    picnext->setObjectName(QStringLiteral("picnext"));

    StatusBar1 = new StatusBar(5, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);

    auto* label10 = new QLabel(this);
    label10->setObjectName(QStringLiteral("Label10_1"));
    label10->hide();
    Label10.set(1, label10);

    *editors_live_ = true;
    const std::shared_ptr<bool>& live = editors_live_;

    // --- txt_conv ---------------------------------------------------------------
    KeyBridge* text_keys = KeyBridge::attach(txt_conv);
    text_keys->KeyPress = [this](int& key) {
        if (textmodule::cell_editor_key_press(txt_conv, key, g_current_grid, this) ==
            KeyVerdict::Swallow)
            key = 0;
    };
    text_keys->KeyDown = [this](int& code, int) {
        if (g_current_grid) textmodule::cell_editor_key_down(txt_conv, code, g_current_grid, this);
    };
    connect(txt_conv, &QLineEdit::textChanged, this, [this](const QString& text) {
        StatusBar1->Panels(1).setText(kEditorCountMark + QString::number(text.length()));
        edit_text->setText(text);
    });
    new EventHook(txt_conv, QEvent::FocusOut, live, [this](QEvent* e) {
        if (!own_focus_change(e)) return;
        g_editor_focus_return = 1;
        txt_conv->hide();
        focus_if_enabled(g_current_grid);
    });

    // --- cmb_conv ---------------------------------------------------------------
    connect(cmb_conv, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        const QString value = cmb_conv->itemText(index);
        if (g_current_conv_grid >= 0)
            if (FlexGrid* grid = convgrid[g_current_conv_grid]) grid->setText(value);
        if (g_current_search_view >= 0)
            if (FlexGrid* grid = limgrid[0]) grid->setText(value);
        if (g_current_tv_grid >= 0)
            if (FlexGrid* grid = tvgrid[0]) grid->setText(value);
        g_doc_modified = 1;
    });
    KeyBridge* combo_keys = KeyBridge::attach(cmb_conv);
    combo_keys->KeyDown = [this](int& code, int) {
        if (g_current_conv_grid >= 0)
            combos::grid_combo_keydown(cmb_conv, code, convgrid[g_current_conv_grid], this);
    };
    // Tab, Enter and Esc belong to the cell edit, not to the combo or the
    // window's focus chain.
    combo_keys->KeyPress = [](int& key) {
        if (key == platform::kKeyTab || key == platform::kKeyReturn || key == platform::kKeyEscape)
            key = 0;
    };
    new EventHook(cmb_conv, QEvent::FocusOut, live, [this](QEvent* e) {
        if (!own_focus_change(e)) return;
        g_editor_focus_return = 1;
        hide_editboxes();
        if (g_current_conv_grid >= 0) focus_if_enabled(convgrid[g_current_conv_grid]);
        if (g_current_search_view >= 0) focus_if_enabled(limgrid[0]);
        if (g_current_tv_grid >= 0) focus_if_enabled(tvgrid[0]);
    });

    // --- ctc ----------------------------------------------------------------------
    connect(ctc, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && ctc->isVisible() && g_current_conv_grid >= 0)
            if (FlexGrid* grid = convgrid[g_current_conv_grid]) grid->setText(ctc->itemText(index));
        g_doc_modified = 1;
    });
    KeyBridge* tone_keys = KeyBridge::attach(ctc);
    tone_keys->KeyPress = [this](int& key) {
        key = combos::combo_type_ahead(ctc, key, -1);
        if (g_current_conv_grid >= 0 && ctc->isVisible())
            if (FlexGrid* grid = convgrid[g_current_conv_grid]) grid->setText(ctc->currentText());
    };
    tone_keys->KeyDown = [this](int& code, int) {
        if (g_current_conv_grid == -1) g_current_conv_grid = 0;
        combos::grid_combo_keydown(ctc, code, convgrid[g_current_conv_grid], this);
    };
    new EventHook(ctc, QEvent::FocusOut, live, [this](QEvent* e) {
        if (!own_focus_change(e)) return;
        if (QLineEdit* edit = ctc->lineEdit()) edit->deselect();
        g_editor_focus_return = 1;
        hide_editboxes();
        if (g_current_conv_grid >= 0) focus_if_enabled(convgrid[g_current_conv_grid]);
    });

    // --- the set bar ----------------------------------------------------------------
    KeyBridge* field_keys = KeyBridge::attach(edit_text);
    field_keys->KeyPress = [this](int& key) {
        FlexGrid* grid = g_current_grid;
        if (!grid) return;
        if (textmodule::filter_column_key(grid, key) == KeyVerdict::Swallow) {
            key = 0;
            return;
        }
        if (key != platform::kKeyReturn) return;
        key = 0;
        grid->setFillStyle(1);
        QString text = edit_text->text();
        gridedit::commit_cell_text(grid, text, 0);
        grid->setFillStyle(0);
        edit_text->clear();
    };
    for (const auto& [index, button] : opt_setbar) {
        QRadioButton* option = button;
        new EventHook(option, QEvent::MouseButtonPress, live, [option](QEvent*) {
            if (g_current_grid) fill_selection(g_current_grid, option->text());
        });
    }
    connect(cmb_setbar, &QComboBox::activated, this, [this](int index) {
        FlexGrid* grid = g_current_grid;
        if (!grid || index < 0) return;
        grid->setFocus(Qt::OtherFocusReason);
        fill_selection(grid, cmb_setbar->itemText(index));
    });

    // --- focus traps ------------------------------------------------------------------
    for (QWidget* trap : {picprev, picnext}) {
        const bool forward = trap == picnext;
        new EventHook(trap, QEvent::FocusIn, live, [this, forward](QEvent*) {
            FlexGrid* grid = g_current_grid;
            if (g_editor_focus_return == 1 || !grid || !grid->Visible()) return;
            step_cell(grid, forward);
            grid->setFocus(Qt::OtherFocusReason);
            GRIDSCENTRAL::set_focus_traps(true, grid, picprev, picnext);
        });
    }
}

void frm_editor::hide_editboxes() {
    txt_conv->hide();
    cmb_conv->hide();
    cmb_conv->setCurrentIndex(-1);
    ctc->hide();
    ctc->setCurrentIndex(-1);
    if (g_current_conv_grid >= 0)
        if (FlexGrid* grid = convgrid[g_current_conv_grid]) grid->setRedraw(true);
    // The count goes with the editor; any other text ("Load Ok.") stays until
    // the next one.
    if (StatusBar1->Panels(1).Text().startsWith(kEditorCountMark))
        StatusBar1->Panels(1).setText(QString());
}

void frm_editor::wire_grid_events(FlexGrid* grid, bool bank_or_search_grid) {
    if (!grid) return;
    const std::shared_ptr<bool>& live = editors_live_;
    grid->GotFocus = while_live(live, [this, grid] {
        GRIDSCENTRAL::grid_got_focus(grid, txt_conv, cmb_conv, picprev, picnext);
    });
    grid->EnterCell = while_live(live, [this, grid, bank_or_search_grid] {
        if (g_grid_recoloring == 1) return;
        if (bank_or_search_grid) {
            if (grid->Col() == 0) return;
            if (skip_enter_cell) {
                skip_enter_cell = false;
                return;
            }
        }
        GRIDSCENTRAL::grid_enter_cell(grid, txt_conv, cmb_conv, Label10[1]);
        // A bar hidden while no cell was current comes back with one.
        if (grid == g_current_grid && grid->Visible()) GRIDSCENTRAL::toggle_set_bar(grid);
    });
    grid->LeaveCell = while_live(live, [this, grid] {
        hide_editboxes();
        if (grid->Visible()) grid->setFocus(Qt::OtherFocusReason);
    });
    grid->KeyPress = while_live(live, [this, grid](int& key) {
        if (GRIDSCENTRAL::grid_key_press(key, grid, txt_conv, cmb_conv, ctc) == KeyVerdict::Swallow)
            key = 0;
    });
    grid->KeyDown = while_live(live, [this, grid](int& code, int shift) {
        if (code == platform::kKeyF2)
            GRIDSCENTRAL::begin_cell_edit(grid, txt_conv, cmb_conv, Label10[1], ctc);
        else
            gridedit::handle_grid_key(grid, code, shift);
        // A hot key may have changed the current cell's text (Delete, paste,
        // a line moved) without moving the cursor.
        refresh_value_bar();
    });
    grid->DblClick = while_live(live, [this, grid] {
        GRIDSCENTRAL::begin_cell_edit(grid, txt_conv, cmb_conv, Label10[1], ctc);
    });
    grid->MouseMove =
        while_live(live, [grid](int, int, int, int) { GRIDSCENTRAL::toggle_set_bar(grid); });
}
