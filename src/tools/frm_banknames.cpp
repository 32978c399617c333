/*
 * Edits the names of up to 40 banks in a modal dialog: two pages of 20 rows, each row a name box,
 * a live character count and an enable box that shows only on models with bank enabling. The
 * constructor builds every row and then calls Form_Load, which copies g_bank_names, g_bank_enabled
 * and the global-names flag into the controls and hides what the model lacks. The column of
 * commands rewrites all 40 boxes at once through name_command. The bank arrays and the "bnames"
 * registry section change only in Command1_Click (Ok); Cancel only raises g_banknames_cancelled.
 */
#include "tools/frm_banknames.h"

#include "core/bas_registry.h"
#include "core/model_state.h"
#include "grid/justify_case.h"
#include "grid/key_filters.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/key_codes.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kBanknamesSection = QStringLiteral("bnames");

// Pairs a Command3 index with its caption; the index, not the position in kCommands, is what
// Command3_Click and name_command switch on, so the frame order can change without changing any
// command.
struct CommandDef {
    int index;
    const char* caption;
};

// The order the commands stand in the frame.
const CommandDef kCommands[] = {{0, "Center"},       {4, "Justify Left"}, {9, "Justify Right"},
                                {1, "Upper Case"},   {6, "Lower Case"},   {7, "MiXeD Case"},
                                {10, "Proper Case"}, {3, "Default"},      {2, "Clear All"},
                                {8, "Copy All"},     {5, "Cancel"}};

// Cuts to the width first and trims after, so a name with leading spaces loses its tail before its
// spaces go: width 4 and "  ABCD" give "  AB", then "AB".
QString cut_trimmed(const QString& text, int width) {
    return text.left(width).trimmed();
}

} // namespace

// The window lives on the stack for the modal run and is destroyed on return; the caller gets the
// result of platform::show_modal.
int frm_banknames::show_window() {
    frm_banknames window(g_main_form);
    return platform::show_modal(&window);
}

frm_banknames::frm_banknames(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_banknames"));
    setWindowTitle(g_model_code == 260 ? QStringLiteral("Setup Banks:")
                                       : QStringLiteral("Setup Banks: (software only!)"));
    auto* layout = new QHBoxLayout(this);
    auto* pages = new QVBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("Use Global Banknames"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    pages->addWidget(Check1);

    // Rows are numbered across both pages: row i = page × 20 + k, so page 0 holds banks 0–19 and
    // page 1 holds 20–39, and row 25 is k = 5 on page 1. The same i keys Label1, Text1, Label2 and
    // chk_ena.
    for (int page = 0; page <= 1; ++page) {
        auto* picture = new QWidget(this);
        picture->setObjectName(QStringLiteral("Picture1(%1)").arg(page));
        auto* grid = new QGridLayout(picture);
        grid->setContentsMargins(0, 0, 0, 0);
        auto* heading = new QLabel(QStringLiteral("Enabled"), picture);
        heading->setObjectName(QStringLiteral("Label4(%1)").arg(page));
        heading->hide();
        Label4.set(page, heading);
        grid->addWidget(heading, 0, 3);
        for (int k = 0; k < kRows / 2; ++k) {
            const int i = page * (kRows / 2) + k;
            auto* label = new QLabel(picture);
            label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
            auto* box = new QLineEdit(picture);
            box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
            auto* count = new QLabel(QStringLiteral("0"), picture);
            count->setObjectName(QStringLiteral("Label2(%1)").arg(i));
            auto* enabled = new QCheckBox(picture);
            enabled->setObjectName(QStringLiteral("chk_ena(%1)").arg(i));
            enabled->hide();
            Label1.set(i, label);
            Text1.set(i, box);
            Label2.set(i, count);
            chk_ena.set(i, enabled);
            grid->addWidget(label, k + 1, 0);
            grid->addWidget(box, k + 1, 1);
            grid->addWidget(count, k + 1, 2);
            grid->addWidget(enabled, k + 1, 3);
            // Every text change, typed or set by the code, refreshes the count label beside the
            // box.
            connect(box, &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
            // What the user pastes meets the typing filter too: a "," or a
            // double quote would come back from the data file changed, and a
            // letter the file's code page lacks would be saved as "?". A
            // typed key reaches the filter as "?" when the code page lacks
            // its letter, so the box drops that letter here, at once, rather
            // than Save later. The window's own texts (the defaults) are not
            // the user's typing.
            connect(box, &QLineEdit::textEdited, this, [box](const QString& text) {
                const QString kept = textmodule::keep_name_keys(text);
                // Returning on unchanged text avoids a setText, which would move the cursor to the
                // end of the box.
                if (kept == text) return;
                // The new cursor position is the length of the filtered text left of the old
                // cursor, so it stays after the same kept characters: one dropped character left
                // of a cursor at 5 moves it to 4.
                const int cursor = static_cast<int>(
                    textmodule::keep_name_keys(text.left(box->cursorPosition())).size());
                box->setText(kept);
                box->setCursorPosition(cursor);
            });
            platform::KeyBridge* keys = platform::KeyBridge::attach(box);
            // A key the filter swallows becomes 0 before the box sees it.
            keys->KeyPress = [](int& key) {
                if (textmodule::filter_name_key(key) == KeyVerdict::Swallow) key = 0;
            };
        }
        Picture1.set(page, picture);
        pages->addWidget(picture);
    }
    // Only page 0 is visible at start; Command8_Click switches pages, and Form_Load shows its
    // buttons for model codes 5001 and 101 only.
    Picture1[1]->hide();

    auto* buttons = new QHBoxLayout;
    const char* page_captions[] = {"Bank 0 - 19", "Bank 20 - 39"};
    for (int i = 0; i <= 1; ++i) {
        auto* b = new QPushButton(QLatin1String(page_captions[i]), this);
        b->setObjectName(QStringLiteral("Command8(%1)").arg(i));
        b->setAutoDefault(false);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
        Command8.set(i, b);
        buttons->addWidget(b);
    }
    pages->addLayout(buttons);
    Label3 = new QLabel(QStringLiteral("Maximum 16 characters."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    pages->addWidget(Label3);
    layout->addLayout(pages);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* commands = new QVBoxLayout(Frame1);
    // Buttons are laid out in kCommands order but stored under their index, so Command3[def.index]
    // finds the button of that command.
    for (const CommandDef& def : kCommands) {
        auto* b = new QPushButton(QLatin1String(def.caption), Frame1);
        b->setObjectName(QStringLiteral("Command3(%1)").arg(def.index));
        b->setAutoDefault(false);
        const int index = def.index;
        connect(b, &QPushButton::clicked, this, [this, index] { Command3_Click(index); });
        Command3.set(def.index, b);
        commands->addWidget(b);
    }
    auto* ok = new QPushButton(QStringLiteral("Ok"), Frame1);
    ok->setObjectName(QStringLiteral("Command1(0)"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1.set(0, ok);
    commands->addWidget(ok);
    commands->addStretch();
    layout->addWidget(Frame1, 0, Qt::AlignTop);

    // Form_Load runs after every control exists, because it reaches all 40 rows through the
    // control arrays.
    Form_Load();
}

frm_banknames::~frm_banknames() = default;

void frm_banknames::Form_Load() {
    Check1->setChecked(g_global_bank_names);
    for (int i = 0; i < kRows; ++i) {
        // Labels count from g_bank_number_base: with base 1, row 0 reads "Bank 1 :".
        Label1[i]->setText(QStringLiteral("Bank %1 :").arg(g_bank_number_base + i));
        Text1[i]->setText(g_bank_names[i]);
        Text1_Change(i);
        // Any stored value other than exactly "0" ticks the box.
        chk_ena[i]->setChecked(g_bank_enabled[i] != QLatin1String("0"));
    }
    // Bank 20 is the extra bank of the 20-bank models; the 40-bank models
    // name it like any other.
    const bool row20 = g_has_extra_bank || g_bank_count > 20;
    for (QWidget* w : {static_cast<QWidget*>(Label1[20]), static_cast<QWidget*>(Text1[20]),
                       static_cast<QWidget*>(Label2[20])})
        w->setVisible(row20);
    // Boxes get a length limit only when the tag width is not 16; at 16 they keep QLineEdit's
    // default limit, and Ok still cuts each stored name to g_tag_len.
    if (g_tag_len != 16) {
        for (int i = 0; i < kRows; ++i)
            Text1[i]->setMaxLength(g_tag_len);
        Label3->setText(QStringLiteral("Maximum %1 characters.").arg(g_tag_len));
    }
    if (g_has_bank_enable) {
        Label4[0]->show();
        Label4[1]->show();
        // Row 20 never shows an enable box, even where its name row is visible.
        for (int i = 0; i < kRows; ++i)
            chk_ena[i]->setVisible(i != 20);
    }
    if (g_model_code == 5001 || g_model_code == 101) {
        Command8[0]->show();
        Command8[1]->show();
    }
}

QString frm_banknames::name_command(int index, const QString& text, int width, int bank) {
    switch (index) {
    case 0: { // Center
        QString t = cut_trimmed(text, width);
        // Center pads only on the left, with half the spare width rounded down: width 16 and "ABC"
        // give 6 spaces then "ABC", 9 characters in all. An empty or full-width text stays as cut.
        if (!t.isEmpty() && t.size() < width) t = QString((width - t.size()) / 2, u' ') + t;
        return t;
    }
    case 1:
        return text.toUpper();
    case 2:
        return QString();
    case 3:
        // Default ignores the current text: with g_bank_label_base 0, bank 3 becomes "Bank: 3".
        return QStringLiteral("Bank: %1").arg(g_bank_label_base + bank);
    case 4:
        return cut_trimmed(text, width);
    case 6:
        return text.toLower();
    case 7: {
        QString t = text;
        textmodule::mixed_case(t);
        return t;
    }
    case 9: {
        const QString t = cut_trimmed(text, width);
        // The cut text is never longer than width, so the padding brings it to exactly width:
        // "ABC" at width 16 gets 13 spaces.
        return QString(std::max(0, width - static_cast<int>(t.size())), u' ') + t;
    }
    case 10:
        return textmodule::proper_case(text);
    // Indexes 5 and 8, and any index without a case, return the text unchanged.
    default:
        return text;
    }
}

void frm_banknames::Command3_Click(int index) {
    if (index == 5) {
        g_banknames_cancelled = 1;
        reject();
        return;
    }
    if (index == 8) {
        // Copy All puts only boxes 0 to 9 on the clipboard, each followed by CR LF, taken from the
        // current unsaved texts.
        QString text;
        for (int i = 0; i <= 9; ++i)
            text += Text1[i]->text() + QStringLiteral("\r\n");
        platform::set_clipboard_text(text);
        return;
    }
    // Any other command rewrites all 40 boxes, hidden ones included. setText updates the counts
    // but does not emit textEdited, so command results skip the typing filter.
    for (int i = 0; i < kRows; ++i)
        Text1[i]->setText(name_command(index, Text1[i]->text(), g_tag_len, i));
}

void frm_banknames::Command8_Click(int index) {
    Picture1[0]->hide();
    Picture1[1]->hide();
    if (QWidget* page = Picture1[index]) page->show();
}

// Counts QString code units, so a character outside the Basic Multilingual Plane counts as 2.
void frm_banknames::Text1_Change(int index) {
    Label2[index]->setText(QString::number(Text1[index]->text().size()));
}

void frm_banknames::Command1_Click() {
    // The check box is read once, so the per-bank saves and the global flag below agree.
    const bool global = Check1->isChecked();
    for (int i = 0; i < kRows; ++i) {
        // An empty box becomes one space, in the box and in the stored name, so no bank name is
        // empty after Ok.
        if (Text1[i]->text().isEmpty()) Text1[i]->setText(QStringLiteral(" "));
        // The bank array keeps the name cut to g_tag_len, while the registry receives the full box
        // text.
        g_bank_names[i] = Text1[i]->text().left(g_tag_len);
        if (global)
            basRegistry::save_setting(QStringLiteral("bank_name%1").arg(i), Text1[i]->text(),
                                      kBanknamesSection);
        g_bank_enabled[i] = chk_ena[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    g_global_bank_names = false;
    // global_names is written "False" first and "True" after only when ticked, so the setting and
    // g_global_bank_names always end up matching the check box.
    basRegistry::save_setting(QStringLiteral("global_names"), QStringLiteral("False"),
                              kBanknamesSection);
    if (global) {
        basRegistry::save_setting(QStringLiteral("global_names"), QStringLiteral("True"),
                                  kBanknamesSection);
        g_global_bank_names = true;
    }
    // Ok marks the document modified even when no name changed.
    g_doc_modified = 1;
    accept();
}
