// Every editing-tool window model 101 shows, opened from the main window's
// menus as a user opens it: nothing cut off by its frame, no control over
// another, no caption wider than its control. Each window is also saved as a
// picture in the temporary folder for a look by eye.

#include "find_enh_fixture.h"
#include "support/event_wait.h"

#include "support/layout_check.h"
#include "support/printed_pdf.h"
#include "tools/frm_bedit.h"
#include "tools/frm_calc.h"
#include "tools/frm_csvimport.h"
#include "tools/frm_find.h"


#include <functional>

using testing_support::ScriptedDialogs;

namespace {

void look_at(QWidget* w, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(testing_support::shown_layout_faults(w, name), "");
}

} // namespace

TEST_F(FindEnhTest, ModalToolWindowsShowEveryControlWhole) {
    testing_support::PrintToPdf pdf; // the print window finds a printer
    const struct {
        const char* entry;
        const char* caption;
        const char* picture;
    } windows[] = {
        {"Options > Easy Fill Channels", "Easy Fill", "easy-fill"},
        {"File > Export CSV", "Export To Csv", "export-csv"},
        {"File > Print", "", "print"},
        {"Setup > Software Options", "", "software-options"},
        {"Setup > Bank Names", "", "bank-names"},
        {"Edit > Copy/Move/Swap Banks", "", "bank-edit"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.entry);
        ScriptedDialogs dialogs;
        bool seen = false;
        dialogs.expect_modal(QLatin1String(window.caption), [&](QWidget* w) {
            seen = true;
            w->show();
            look_at(w, QLatin1String(window.picture));
            w->close();
            return 0;
        });
        QAction* entry = form->menu_entry(QLatin1String(window.entry));
        ASSERT_NE(entry, nullptr);
        form->click_menu(entry);
        dialogs.verify();
        EXPECT_TRUE(seen);
    }
}

TEST_F(FindEnhTest, ModelessToolWindowsShowEveryControlWhole) {
    put(0, 1, QStringLiteral("145.5"), QStringLiteral("TOWER"));
    put(2, 1, QStringLiteral("145.5"), QStringLiteral("GROUND"));
    frm_find_enh* find = open(16);
    ASSERT_NE(find, nullptr);
    look_at(find, QStringLiteral("find-duplicates"));
    find->close();

    const struct {
        const char* entry;
        const char* picture;
        std::function<QWidget*()> window;
    } windows[] = {
        {"Edit > Find", "find-replace", [] { return static_cast<QWidget*>(frm_find::loaded()); }},
        {"Edit > Bulk Edit", "bulk-edit",
         [] { return static_cast<QWidget*>(frm_bedit::loaded()); }},
        {"File > Import CSV", "csv-mapper",
         [] { return static_cast<QWidget*>(frm_csvimport::loaded()); }},
        {"Tools > DEC HEX Converter", "dec-hex",
         [] {
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (qobject_cast<frm_calc*>(w) && w->isVisible()) return w;
             return static_cast<QWidget*>(nullptr);
         }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.entry);
        // Bulk Edit is the Edit menu's command as the model set-up binds it.
        if (QLatin1String(window.entry) == QLatin1String("Edit > Bulk Edit")) {
            form->edit_command(QStringLiteral("Bulk Edit"), 0);
        } else {
            QAction* entry = form->menu_entry(QLatin1String(window.entry));
            ASSERT_NE(entry, nullptr);
            form->click_menu(entry);
        }
        QWidget* w = nullptr;
        ASSERT_TRUE(
            testing_support::wait_for([&] { return (w = window.window()) != nullptr; }, 5000));
        look_at(w, QLatin1String(window.picture));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
