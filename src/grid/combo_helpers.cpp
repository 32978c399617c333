#include "grid/combo_helpers.h"

#include "core/document_state.h"
#include "grid/grid_host.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace combos {

namespace {

// The first item that begins with `text` ignoring case, searched from the
// second item on and wrapping round to the first, as the list box's own
// string search does; -1 when none.
int find_prefix(const QComboBox* combo, const QString& text) {
    const int count = combo->count();
    for (int n = 1; n <= count; ++n) {
        const int i = n % count;
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

int selection_start(const QLineEdit* edit) {
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void close_editor(FlexGrid* grid, GridHost* window) {
    if (window) window->hide_editboxes();
    g_editor_focus_return = 1;
    if (grid) grid->setFocus(Qt::OtherFocusReason);
}

} // namespace

void grid_combo_keydown(QComboBox* combo, int key_code, FlexGrid* grid, GridHost* window) {
    const bool commit = key_code == platform::kKeyTab || key_code == platform::kKeyReturn;
    // A list combo shows a cell value that is none of its items without
    // choosing an item; committing that choice of nothing keeps the cell.
    const bool nothing_chosen = combo && !combo->isEditable() && combo->currentIndex() < 0;
    if (key_code != platform::kKeyEscape && !(commit && nothing_chosen)) g_doc_modified = 1;
    if (commit) {
        if (grid && combo && !nothing_chosen) grid->setText(combo->currentText());
        close_editor(grid, window);
    } else if (key_code == platform::kKeyEscape) {
        if (grid) grid->setText(grid->Tag());
        close_editor(grid, window);
    }
}

int combo_type_ahead(QComboBox* combo, int key, int) {
    QLineEdit* edit = combo ? combo->lineEdit() : nullptr;
    if (!edit) return 0;
    int remembered_pos = 0;
    QString remembered_text;
    if (key == platform::kKeyBack) {
        const int start = selection_start(edit);
        if (start == 0) return 0;
        edit->setText(edit->text().left(start - 1));
    } else if (key < 32) {
        return 0;
    } else {
        remembered_pos = selection_start(edit);
        remembered_text = edit->text();
        edit->insert(QString(QChar(platform::unicode_from_ansi(key))).toUpper());
    }
    const QString text = edit->text();
    const int found = find_prefix(combo, text);
    if (found < 0) {
        edit->setText(remembered_text);
        edit->setSelection(remembered_pos, remembered_text.length() - remembered_pos);
        return 0;
    }
    const QString item = combo->itemText(found);
    const int rest = item.length() - text.length();
    const int caret = edit->cursorPosition();
    edit->insert(item.right(rest));
    edit->setSelection(caret, rest);
    return 0;
}

void set_option_value(QAbstractButton* button, int code) {
    if (!button || (code != 0 && code != 1)) return;
    // An exclusive button cannot be cleared on its own.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(code == 1);
    button->setAutoExclusive(exclusive);
}

void fill_from_array(QComboBox* combo, int index, const QStringList& items) {
    if (!combo || items.isEmpty()) return;
    const int chosen = combo->currentIndex();
    combo->addItems(items);
    combo->setCurrentIndex(chosen); // adding to an empty combo chooses nothing
    if (index >= 0 && index < items.size()) combo->setCurrentIndex(index);
}

} // namespace combos
