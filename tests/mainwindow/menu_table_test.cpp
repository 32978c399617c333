// The model-101 menus after the start-up, entry by entry: every entry of the
// menu bar and of the pop-ups with its caption, whether it is shown, enabled
// and ticked, and its shortcut. A change to any menu shows up here.
//
// To update the table after a deliberate change, run this test: on a
// mismatch it prints the whole table as the program has it, in this format.

#include "started_window_fixture.h"
#include "support/event_wait.h"

#include "mainwindow/tool_windows.h"
#include "tools/tool_registration.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <iostream>

namespace {

// One line an entry: path | shown | enabled | tick | shortcut. Separators
// are "-"; the tick column is "-" for an entry that cannot be ticked; a
// top-level menu's shortcut is its Alt key.
const char* const kExpected = R"(
File | shown | enabled | - | Alt+F
File > New | shown | enabled | - | Ctrl+N
File > Open | shown | enabled | - | Ctrl+O
File > Save | shown | enabled | - | Ctrl+S
File > Save As  | shown | enabled | - | -
File > - | shown | - | - | -
File > Open Bin File | hidden | disabled | - | -
File > Open Bin File | hidden | disabled | - | -
File > - | shown | - | - | -
File > Import CSV | shown | enabled | - | -
File > Export CSV | shown | enabled | - | -
File > - | shown | - | - | -
File > Create HTML | shown | enabled | - | -
File > Import ICF | hidden | disabled | - | -
File > - | shown | - | - | -
File > - | hidden | - | - | -
File > Import Freqs from HPD file | shown | enabled | - | -
File > Convert HPE | shown | enabled | - | -
File > - | shown | - | - | -
File > Print | shown | enabled | - | -
File > - | shown | - | - | -
File >  | hidden | disabled | - | -
File >  | hidden | disabled | - | -
File >  | hidden | disabled | - | -
File >  | hidden | disabled | - | -
File > - | shown | - | - | -
File > Exit | shown | enabled | - | -
Edit | shown | enabled | - | Alt+E
Edit > Undo | shown | disabled | - | -
Edit > - | shown | - | - | -
Edit > Cut | shown | enabled | - | Ctrl+X
Edit > Copy | shown | enabled | - | Ctrl+C
Edit > Paste | shown | enabled | - | Ctrl+V
Edit > - | shown | - | - | -
Edit > Paste Frequencies | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Delete | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Cut Line | shown | enabled | - | -
Edit > Copy Line | shown | enabled | - | -
Edit > Paste Line | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Select All | shown | enabled | - | Ctrl+A
Edit > - | shown | - | - | -
Edit > Remove Empty Banks | shown | enabled | - | -
Edit > Copy/Move/Swap Banks | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Find | shown | enabled | - | Ctrl+F
Edit > Replace | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Shift Up   CTRL-U | shown | enabled | - | -
Edit > Shift Down   CTRL-D | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Copy Frequency to Alpha Tag | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Custom Fleetmap | shown | disabled | - | -
Edit > - | shown | - | - | -
Edit > Reset Grid | shown | disabled | - | -
Edit > Clear Current Grid | shown | enabled | - | -
Edit > - | shown | - | - | -
Edit > Bulk Edit | shown | enabled | - | -
View | shown | enabled | - | Alt+V
View > Frequencies | hidden | disabled | unticked | -
View > TalkGroups | hidden | disabled | unticked | -
View > Settings | hidden | disabled | unticked | -
View > Configuration | hidden | disabled | unticked | -
View > Search Limits | hidden | disabled | unticked | -
View > - | hidden | - | - | -
View > Browser | shown | enabled | - | -
View > Browser > Browser | shown | enabled | ticked | -
View > Browser > Resize GridWidth | shown | enabled | - | -
View > Browser > - | shown | - | - | -
View > Browser > Dark Theme | shown | enabled | unticked | -
View > Banks | shown | enabled | - | -
View > Banks > 0: Bank 0 | shown | enabled | unticked | -
View > Banks > 1: Bank 1 | shown | enabled | unticked | -
View > Banks > 2: Bank 2 | shown | enabled | unticked | -
View > Banks > 3: Bank 3 | shown | enabled | unticked | -
View > Banks > 4: Bank 4 | shown | enabled | unticked | -
View > Banks > 5: Bank 5 | shown | enabled | unticked | -
View > Banks > 6: Bank 6 | shown | enabled | unticked | -
View > Banks > 7: Bank 7 | shown | enabled | unticked | -
View > Banks > 8: Bank 8 | shown | enabled | unticked | -
View > Banks > 9: Bank 9 | shown | enabled | unticked | -
View > Banks > 10: Bank 10 | shown | enabled | unticked | -
View > Banks > 11: Bank 11 | shown | enabled | unticked | -
View > Banks > 12: Bank 12 | shown | enabled | unticked | -
View > Banks > 13: Bank 13 | shown | enabled | unticked | -
View > Banks > 14: Bank 14 | shown | enabled | unticked | -
View > Banks > 15: Bank 15 | shown | enabled | unticked | -
View > Banks > 16: Bank 16 | shown | enabled | unticked | -
View > Banks > 17: Bank 17 | shown | enabled | unticked | -
View > Banks > 18: Bank 18 | shown | enabled | unticked | -
View > Banks > 19: Bank 19 | shown | enabled | unticked | -
View > Banks > Search Banks | shown | enabled | unticked | -
Options | shown | enabled | - | Alt+O
Options > Rebanding Calculator | hidden | disabled | - | -
Options > - | hidden | - | - | -
Options > Clear Selected Line(s) | shown | enabled | - | -
Options > Remove Line | shown | enabled | - | -
Options > - | shown | - | - | -
Options > Insert Empty Line | shown | enabled | - | -
Options > Remove Empty Line(s) | shown | enabled | - | -
Options > - | shown | - | - | -
Options > Find Duplicates | shown | enabled | - | -
Options > Find Duplicates > In Current Bank | shown | enabled | - | -
Options > Find Duplicates > In All Banks | shown | enabled | - | -
Options > Find Duplicates > - | hidden | - | - | -
Options > Find Duplicates > In Current Bank With Subtone | hidden | disabled | - | -
Options > Find Duplicates > In All Banks With Subtone | hidden | disabled | - | -
Options > Remove Duplicates | shown | enabled | - | -
Options > Remove Duplicates > In Current Bank | shown | enabled | - | -
Options > Remove Duplicates > In All Banks | shown | enabled | - | -
Options > Remove Duplicates > - | hidden | - | - | -
Options > Remove Duplicates > In Current Bank With Subtone | hidden | disabled | - | -
Options > Remove Duplicates > In All Banks with Subtone | hidden | disabled | - | -
Options > - | shown | - | - | -
Options > Review LockOut Channels | hidden | disabled | - | -
Options > Unlock All Channels | hidden | disabled | - | -
Options > - | shown | - | - | -
Options > Easy Fill Channels | shown | enabled | - | -
Options > Easy Fill Trunk | shown | disabled | - | -
Options > - | shown | - | - | -
Options > Fill Down | shown | enabled | - | -
Options > Fill Series | shown | enabled | - | -
Options > - | shown | - | - | -
Options > Justify Alpha Tags | shown | enabled | - | -
Options > Justify Alpha Tags > Current Grid | shown | enabled | - | -
Options > Justify Alpha Tags > Current Grid > Center | shown | enabled | - | -
Options > Justify Alpha Tags > Current Grid > Left | shown | enabled | - | -
Options > Justify Alpha Tags > All Grids | shown | enabled | - | -
Options > Justify Alpha Tags > All Grids > Center | shown | enabled | - | -
Options > Justify Alpha Tags > All Grids > Left | shown | enabled | - | -
Options > Justify Alpha Tags > Advanced > | shown | enabled | - | -
Options > - | shown | - | - | -
Options > Cleanup Grid | shown | enabled | - | -
Options > - | shown | - | - | -
Options > Alpha Tags | shown | enabled | - | -
Options > Alpha Tags > All Lower Case | shown | enabled | - | -
Options > Alpha Tags > All Upper Case | shown | enabled | - | -
Options > Alpha Tags > Advanced > | shown | enabled | - | -
Options > - | hidden | - | - | -
Options > Check Bank/Channels | hidden | disabled | - | -
Options > - | shown | - | - | -
Options > Sort Frequencies | shown | enabled | - | -
Scanner | shown | enabled | - | Alt+S
Scanner > Download from Scanner | shown | enabled | - | F5
Scanner > Upload to Scanner | shown | enabled | - | F6
Scanner > Upload Backup | hidden | disabled | - | -
Scanner > - | shown | - | - | -
Scanner > Bank Link Settings | shown | enabled | - | -
Scanner > - | hidden | - | - | -
Scanner > Pass Frequencies | shown | enabled | - | -
Scanner > Edit Offset Frequencies | shown | enabled | - | -
Scanner > Manage SD Card | shown | enabled | - | -
Scanner > Priority Settings | shown | enabled | - | -
Scanner > - | hidden | - | - | -
Scanner > Virtual Control | shown | enabled | - | -
Scanner > Scope/Waterfall | hidden | disabled | - | -
Scanner > Tetra GSSI/FAV editor | shown | enabled | - | -
Scanner > DV3 EQ settings | shown | enabled | - | -
Setup | shown | enabled | - | Alt+U
Setup > Frequencies | hidden | disabled | unticked | -
Setup > TalkGroups | hidden | disabled | unticked | -
Setup > Settings | hidden | disabled | unticked | -
Setup > Configuration | hidden | disabled | unticked | -
Setup > - | hidden | - | - | -
Setup > Bank Names | shown | enabled | - | -
Setup > Categories | hidden | disabled | - | -
Setup > - | hidden | - | - | -
Setup > Search Range(s) | hidden | disabled | - | -
Setup > - | hidden | - | - | -
Setup > WX / FIPS | hidden | disabled | - | -
Setup > - | hidden | - | - | -
Setup > Default Data | hidden | disabled | - | -
Setup > - | hidden | - | - | -
Setup > Priority | hidden | disabled | - | -
Setup > - | shown | - | - | -
Setup > Software Options | shown | enabled | - | -
Setup > - | hidden | - | - | -
Setup > ScanLists | hidden | disabled | - | -
Setup > - | shown | - | - | -
Setup > Configuration | hidden | disabled | - | -
Setup > Scanner Model | shown | enabled | - | -
Setup > Scanner Model > AR DV1 | shown | enabled | ticked | -
Setup > Scanner Model > AR DV3 | shown | enabled | unticked | -
Setup > Scanner Model > Model 2 | hidden | disabled | unticked | -
Setup > Scanner Model > Model 3 | hidden | disabled | unticked | -
Setup > Scanner Model > Model 4 | hidden | disabled | unticked | -
Setup > Scanner Model > Model 5 | hidden | disabled | unticked | -
Setup > Scanner Model > Model 6 | hidden | disabled | unticked | -
Setup > Scanner Model > Model 7 | hidden | disabled | unticked | -
Setup > Scanner Model > Model 8 | hidden | disabled | unticked | -
Setup > - | hidden | - | - | -
Setup > Mode Preset | hidden | disabled | - | -
Tools | shown | enabled | - | Alt+T
Tools > Open Calculator | shown | enabled | - | -
Tools > DEC HEX Converter | shown | enabled | - | -
Tools > Open NotePad | shown | enabled | - | -
Tools > RadioReference Frequency Search | hidden | disabled | - | -
Tools > GPS Location Search | hidden | disabled | - | -
Tools > - | hidden | - | - | -
Tools > Reset VC | hidden | disabled | - | -
Tools > - | hidden | - | - | -
Tools > Open Backup Folder | hidden | disabled | - | -
Tools > Open Device Manager | hidden | disabled | - | -
Tools > Open Data Folder | hidden | disabled | - | -
Tools > Open USB Drivers Folder | hidden | disabled | - | -
Tools > Open Default File | hidden | disabled | - | -
Internet | shown | enabled | - | Alt+I
Internet > RadioReference.com Import | shown | enabled | - | -
Internet > - | shown | - | - | -
Internet > Marine Frequencies | shown | enabled | - | -
Internet > Rail Frequencies | shown | enabled | - | -
Icom R30 SDcard | hidden | disabled | - | -
Icom R30 SDcard > Open R30 CSV | shown | disabled | - | -
Icom R30 SDcard > Save R30 CSV | shown | disabled | - | -
AR DV1 Virtual Control | hidden | disabled | - | -
Help | shown | enabled | - | Alt+H
Help > Open Software Manual | shown | enabled | - | -
Help > - | shown | - | - | -
Help > Check for Updates | shown | enabled | - | -
Help > AutoCheck for Updates | shown | enabled | ticked | -
Help > - | shown | - | - | -
Help > Shortcuts Overview | shown | enabled | - | -
Help > - | shown | - | - | -
Help > Open Drivers Folder | shown | enabled | - | -
Help > - | shown | - | - | -
Help > Facebook | shown | enabled | - | -
Help > - | shown | - | - | -
Help > About | shown | enabled | - | -
popup > Edit  (F2) | shown | enabled | - | -
popup > - | shown | - | - | -
popup > Cut | shown | enabled | - | -
popup > Copy | shown | enabled | - | -
popup > Paste | shown | enabled | - | -
popup > - | shown | - | - | -
popup > Paste Frequencies | shown | enabled | - | -
popup > - | shown | - | - | -
popup > Fill Down | shown | enabled | - | -
popup > Fill Series | shown | enabled | - | -
popup > - | shown | - | - | -
popup > Cut Line | shown | enabled | - | -
popup > Copy Line | shown | enabled | - | -
popup > Paste Line | shown | enabled | - | -
popup > - | shown | - | - | -
popup > Insert Line | shown | enabled | - | -
popup > - | shown | - | - | -
popup > Lower Case | shown | enabled | - | -
popup > Upper Case | shown | enabled | - | -
popup > Proper Case | shown | enabled | - | -
popup > Remove Double Space(s) | shown | enabled | - | -
popup > Mixed Case | shown | enabled | - | -
popup > - | shown | - | - | -
popup > Copy To | shown | disabled | - | -
popup > - | shown | - | - | -
popup > Move To | shown | disabled | - | -
popup > Convert Decimal | shown | enabled | - | -
popup > Convert AFS | shown | enabled | - | -
popup > Split Comments | shown | enabled | - | -
popup > Play | shown | enabled | - | -
popup > Check Duplicate | shown | enabled | - | -
popup > Delete | shown | enabled | - | -
popup_tab > Edit Banknames | shown | enabled | - | -
popup_list > Select All | shown | enabled | - | -
popup_list > Copy Selected To Clipboard | shown | enabled | - | -
popup_list > Delete Selected | shown | enabled | - | -
popup_browser > Edit Banknames | shown | enabled | - | -
popup_browser > - | shown | - | - | -
popup_browser > Copy Bank | shown | enabled | - | -
popup_browser > Paste Bank | shown | enabled | - | -
)";

// Gives an action's caption as the table spells it. The pattern removes each ampersand not
// followed by another one, so a mnemonic marker disappears: "&File" becomes "File". In a doubled
// "&&" the first ampersand is followed by the second and stays, while the second is removed, so
// "A&&B" becomes "A&B". No trimming is done, so a trailing space in a caption stays and must
// appear in the expected table too.
QString caption(const QAction* a) {
    QString text = a->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    // A separator is a line and nothing more: any text it has would show.
    if (a->isSeparator()) return text.isEmpty() ? QStringLiteral("-") : "- " + text;
    return text;
}

// Appends one table line for each action of `menu`, in the menu's own order. When an action has a
// submenu, its own line comes first and then all of its children, before the next sibling. This
// depth-first order is why "Options > Find Duplicates" is followed by its "In Current Bank" rows
// and only then by "Remove Duplicates".
void add_menu(QStringList& out, const QString& path, const QMenu* menu) {
    for (const QAction* a : menu->actions()) {
        // Paths are built from captions alone. Two entries with the same caption therefore give
        // identical lines, and both are kept, as the two "File > Open Bin File" rows of the table
        // show. Blank captions give paths such as "File > " followed by the column separator.
        const QString here = path + QStringLiteral(" > ") + caption(a);
        // QKeySequence::toString uses its portable text form by default, so Ctrl+N reads "Ctrl+N"
        // on every platform. An entry with no shortcut gives an empty string, which the table
        // writes as "-".
        QString shortcut = a->shortcut().toString();
        // Two columns are forced to "-". The enabled column is "-" for every separator, whatever
        // its real state. The tick column is "-" for any action that is not checkable, so a
        // checkable but unticked entry reads "unticked" rather than "-". Hidden actions are listed
        // as well, so an entry a user never sees still has a row.
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                   .arg(here, a->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                        a->isSeparator() ? QStringLiteral("-")
                        : a->isEnabled() ? QStringLiteral("enabled")
                                         : QStringLiteral("disabled"),
                        !a->isCheckable() ? QStringLiteral("-")
                        : a->isChecked()  ? QStringLiteral("ticked")
                                          : QStringLiteral("unticked"),
                        shortcut.isEmpty() ? QStringLiteral("-") : shortcut);
        // The recursion passes `here`, the full path of the submenu entry, so a grandchild gets a
        // path three captions deep, as in "Options > Justify Alpha Tags > Current Grid > Center".
        if (a->menu()) add_menu(out, here, a->menu());
    }
}

// Builds the whole table. It lists each top-level action of the menu bar with its Alt key,
// followed by its menu's entries, and then the pop-up menus held in ppop[0] to ppop[4]. The
// pop-ups are not on the menu bar, so only this second loop reaches them.
QStringList menu_table(frm_editor& form) {
    QStringList out;
    for (const QAction* top : form.menuBar()->actions()) {
        // QKeySequence::mnemonic finds the letter marked by a single ampersand and returns Alt
        // with it, so a caption such as "&File" gives "Alt+F". A caption with no marked letter
        // gives an empty sequence, which is written as "-".
        const QString key = QKeySequence::mnemonic(top->text()).toString();
        // A top-level row always has "-" in the tick column, because the format string writes it
        // directly instead of asking the action.
        out << QStringLiteral("%1 | %2 | %3 | - | %4")
                   .arg(caption(top),
                        top->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                        top->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                        key.isEmpty() ? QStringLiteral("-") : key);
        // The menu's rows are keyed by the top-level caption without its ampersand, the same text
        // as the top-level row. A top-level action with no menu still gets its own row but no
        // children.
        if (top->menu()) add_menu(out, caption(top), top->menu());
    }
    // Five slots are tried, 0 to 4 inclusive. A null slot adds no rows, and in that case any
    // expected pop-up lines for it would show up as a mismatch. A pop-up's rows start with its
    // objectName, such as "popup" or "popup_browser", instead of a caption.
    for (int i = 0; i <= 4; ++i)
        if (const QMenu* popup = form.ppop[i]) add_menu(out, popup->objectName(), popup);
    return out;
}

// The program's window: the editing tools' windows are linked in before it is
// made, as the program's start does.
class ProgramMenus : public StartupTest {
protected:
    // Registering the tool windows has to come before StartupTest::SetUp, because that call is
    // what makes the window.
    void SetUp() override {
        tools::register_tool_windows();
        StartupTest::SetUp();
    }
    // Teardown runs in the reverse order of SetUp. The base fixture tears down the window first,
    // and only then is g_tool_windows reset to a default ToolWindows, so the next test starts with
    // nothing registered.
    void TearDown() override {
        StartupTest::TearDown();
        g_tool_windows = ToolWindows{};
    }
};

} // namespace

// Compares the generated table with kExpected line by line. Any change to a caption, to an entry's
// visibility, enabled state or tick, to a shortcut, or to the order of entries makes this test
// fail.
TEST_F(ProgramMenus, MenusOfModel101EntryByEntry) {
    start();
    // Each menu as the user opens it: entries without a command disable
    // themselves when their menu is about to show.
    for (QAction* top : form->menuBar()->actions())
        if (top->menu()) emit top->menu()->aboutToShow();

    // The table is read only after every top-level menu's aboutToShow has run, so the enabled
    // column shows the state each entry has once its menu is opened.
    const QStringList actual = menu_table(*form);
    // SkipEmptyParts drops the empty first and last pieces that come from the raw string's opening
    // and closing line breaks. A blank line placed inside the table would be dropped the same way
    // instead of counting as a row.
    const QStringList expected = QString::fromUtf8(kExpected).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(actual, expected);
    // The EXPECT_EQ failure already reports the mismatch. This extra output prints the actual
    // table one row per line in kExpected's own format, so it can replace the body of the raw
    // string as it is.
    if (actual != expected)
        std::cout << "The menus as they are:\n" << actual.join(u'\n').toStdString() << "\n";
}

// Alt with a top-level menu's letter opens it, as the desktop does; each
// letter opens one menu (Scanner has S, Setup U).
TEST_F(StartupTest, AltAndTheFirstLetterOpenTheTopLevelMenus) {
    start();
    // This waits up to 5000 ms for the splash window to be gone before the main window is made
    // active. It is only an EXPECT, so a splash that lingers fails the test while the key cases
    // still run.
    EXPECT_TRUE(testing_support::wait_for([&] { return frm_Splash::current() == nullptr; }, 5000));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Each case pairs an Alt letter with the top-level action whose menu it must open. No two
    // cases share a letter: Scanner takes S, so Setup is reached with U.
    const struct {
        Qt::Key key;
        QAction* menu;
    } cases[] = {
        {Qt::Key_F, form->mnu_file},    {Qt::Key_E, form->mnu_editt},
        {Qt::Key_V, form->mnu_view},    {Qt::Key_O, form->mnu_options},
        {Qt::Key_S, form->mnu_scanner}, {Qt::Key_U, form->mnu_setup},
        {Qt::Key_T, form->mnu_tools},   {Qt::Key_I, form->mnu_int},
        {Qt::Key_H, form->mnu_help},
    };
    // For each case, Alt plus the letter goes to the main window, and the test waits up to 5000 ms
    // for the menu to show. Escape is then sent to the open menu, and the test waits for the menu
    // to hide. The window is made active again, so the next Alt key reaches the window and not the
    // menu that was just closed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu->text().toStdString());
        // ASSERT ends the whole test, not just this case, because the lines after it would use the
        // null menu.
        ASSERT_NE(c.menu->menu(), nullptr);
        QTest::keyClick(form.get(), c.key, Qt::AltModifier);
        EXPECT_TRUE(testing_support::wait_for([&] { return c.menu->menu()->isVisible(); }, 5000));
        // Escape is sent to the open menu itself, because while it is shown the menu and not the
        // window takes the keys.
        QTest::keyClick(c.menu->menu(), Qt::Key_Escape);
        EXPECT_TRUE(testing_support::wait_for([&] { return !c.menu->menu()->isVisible(); }, 5000));
        form->activateWindow();
        QApplication::processEvents();
    }
}
