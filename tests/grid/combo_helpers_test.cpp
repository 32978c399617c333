#include "grid/combo_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <gtest/gtest.h>

using namespace combos;

namespace {

struct TypeAhead {
    const char* text; // the combo's text before the key
    int caret;        // caret position (no selection)
    int key;
    const char* after;
    const char* selected; // the selected text afterwards
};

// Items as a tone combo holds them; the search starts at the second item and
// wraps round to the first.
const TypeAhead kTypeAhead[] = {
    {"", 0, 's', "Search", "earch"}, // upper-cased, completed from item 0
    {"", 0, '6', "67.0", "7.0"},     // the first match after item 0
    {"6", 1, '9', "69.3", ".3"},
    {"67", 2, 'x', "67", ""}, // nothing matches: unchanged, caret stays
    {"", 0, 'q', "", ""},
    {"6", 0, 8, "6", ""},        // Backspace at the start does nothing
    {"QQ", 2, 8, "", ""},        // what is left matches nothing: emptied
    {"69.", 3, 8, "69.3", ".3"}, // Backspace cuts the rest, then completes
    {"67", 2, 1, "67", ""},      // Ctrl+A changes nothing
    {"67", 2, 27, "67", ""},     // nor does Esc
};

} // namespace

TEST(ComboTypeAhead, CompletesTheTypedTextFromTheList) {
    QComboBox combo;
    combo.setEditable(true);
    combo.setCompleter(nullptr);
    combo.addItems({"Search", "67.0", "69.3", "71.9", "Off"});
    for (const TypeAhead& c : kTypeAhead) {
        combo.setEditText(QString::fromLatin1(c.text));
        combo.lineEdit()->setCursorPosition(c.caret);
        EXPECT_EQ(combo_type_ahead(&combo, c.key, -1), 0);
        EXPECT_EQ(combo.currentText().toStdString(), c.after) << c.text << " + " << c.key;
        EXPECT_EQ(combo.lineEdit()->selectedText().toStdString(), c.selected)
            << c.text << " + " << c.key;
    }
}

TEST(ComboTypeAhead, TheNextCharacterReplacesTheCompletion) {
    QComboBox combo;
    combo.setEditable(true);
    combo.setCompleter(nullptr);
    combo.addItems({"Search", "67.0", "69.3", "71.9"});
    combo.setEditText(QString());
    combo_type_ahead(&combo, '6', -1);
    combo_type_ahead(&combo, '9', -1);
    EXPECT_EQ(combo.currentText(), "69.3");
    combo_type_ahead(&combo, 'z', -1); // no match: the text stays, the rest selected
    EXPECT_EQ(combo.currentText(), "69.3");
    EXPECT_EQ(combo.lineEdit()->selectedText(), ".3");
    QComboBox fixed; // a combo without a text field is left alone
    fixed.addItems({"Search"});
    EXPECT_EQ(combo_type_ahead(&fixed, 's', -1), 0);
    EXPECT_EQ(fixed.currentText(), "Search");
    EXPECT_EQ(combo_type_ahead(nullptr, 's', -1), 0);
}

TEST(ComboHelpers, SetOptionValueTakesOnlyZeroAndOne) {
    QRadioButton a, b;
    const struct {
        bool before;
        int code;
        bool after;
    } cases[] = {
        {false, 1, true}, {true, 0, false}, {true, 2, true}, {false, 2, false}, {false, -1, false}};
    for (const auto& c : cases) {
        a.setAutoExclusive(false);
        a.setChecked(c.before);
        a.setAutoExclusive(true);
        set_option_value(&a, c.code);
        EXPECT_EQ(a.isChecked(), c.after) << c.code;
        EXPECT_TRUE(a.autoExclusive());
    }
    set_option_value(nullptr, 1);
}

TEST(ComboHelpers, FillFromArrayAppendsAndSelectsAnItemInRange) {
    const QStringList items = {"a", "b", "c"};
    const struct {
        int index;
        int selected;
    } cases[] = {{1, 1}, {0, 0}, {2, 2}, {-1, -1}, {3, -1}};
    for (const auto& c : cases) {
        QComboBox combo;
        fill_from_array(&combo, c.index, items);
        EXPECT_EQ(combo.count(), 3);
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.index;
    }
    QComboBox combo;
    combo.addItem("x");
    combo.setCurrentIndex(-1);
    fill_from_array(&combo, -1, items);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(3), "c");
    EXPECT_EQ(combo.currentIndex(), -1);
    fill_from_array(&combo, 1, {});
    EXPECT_EQ(combo.count(), 4);
}
