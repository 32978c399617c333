#include "grid/cell_text_editor.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "grid/cell_commit.h"
#include "grid/edit_flags.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "grid/hot_keys.h"
#include "grid/key_filters.h"
#include "grid/new_line_defaults.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"

#include <QLineEdit>

namespace textmodule {

namespace {

// The text the box will hold once it has taken the key: a typed character
// replaces the selection or goes in at the caret, Backspace removes the
// selection or the character before the caret. The cell mirrors this, so
// that it never shows what the box does not.
QString text_after_key(const QLineEdit* box, int key) {
    const QString text = box->text();
    int start = box->cursorPosition(), end = start;
    if (box->hasSelectedText()) {
        start = box->selectionStart();
        end = start + box->selectedText().length();
    }
    if (key == platform::kKeyBack) {
        if (start == end && start > 0) --start;
        return text.left(start) + text.mid(end);
    }
    const QString rest = text.left(start) + text.mid(end);
    if (rest.length() >= box->maxLength())
        return rest; // the box is full: the character does not go in
    return text.left(start) + QChar(platform::unicode_from_ansi(key)) + text.mid(end);
}

void commit(FlexGrid* grid, const QString& text) {
    QString copy = text;
    gridedit::commit_cell_text(grid, copy, 0);
}

void hide_editors(GridHost* form) {
    if (form) form->hide_editboxes();
}

} // namespace

KeyVerdict cell_editor_key_press(QLineEdit* box, int key, FlexGrid* grid, GridHost* form) {
    if (!grid || !box) return KeyVerdict::Pass;
    if (filter_column_key(grid, key) == KeyVerdict::Swallow) return KeyVerdict::Swallow;
    switch (key) {
    case platform::kKeyBack:
        commit(grid, text_after_key(box, key));
        return KeyVerdict::Pass;
    case platform::kKeyTab:
    case platform::kKeyReturn: {
        const int row = grid->Row();
        commit(grid, box->text());
        gridedit::new_line_defaults(grid, g_new_line_kind, row);
        hide_editors(form);
        if (key == platform::kKeyTab)
            gridedit::next_column();
        else
            gridedit::next_cell();
        g_editor_focus_return = 1;
        gridedit::mark_data_edited();
        grid->setFocus(Qt::OtherFocusReason);
        return KeyVerdict::Swallow;
    }
    default:
        break;
    }
    const bool raw_key = key == platform::kKeyEscape || (key >= 37 && key <= 39);
    if (raw_key && g_model_code != 245) {
        if (grid->Col() == 2) box->setText(box->text().left(16));
        grid->setText(box->text());
        return KeyVerdict::Swallow;
    }
    // Control characters (Ctrl+letter) are the box's own commands, never text.
    if (key >= 32) commit(grid, text_after_key(box, key));
    return KeyVerdict::Pass;
}

void cell_editor_key_down(QLineEdit* box, int key, FlexGrid* grid, GridHost* form) {
    if (!grid) return;
    if (key != platform::kKeyEscape) g_doc_modified = 1;
    switch (key) {
    case platform::kKeyTab:
        hide_editors(form);
        grid->setFocus(Qt::OtherFocusReason);
        break;
    case platform::kKeyEscape:
        if (box) box->setText(grid->Tag());
        grid->setText(grid->Tag());
        hide_editors(form);
        g_editor_focus_return = 1;
        grid->setFocus(Qt::OtherFocusReason);
        break;
    case platform::kKeyUp:
    case platform::kKeyDown:
        if (box) commit(grid, box->text());
        hide_editors(form);
        if (key == platform::kKeyUp)
            gridedit::move_cell_up(grid);
        else
            gridedit::incr_celld(grid);
        g_editor_focus_return = 1;
        grid->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

} // namespace textmodule
