#pragma once
// The main window as its own start-up (Form_Load) builds it from an empty
// settings store in a fresh home folder; the timers the start-up armed are
// noted and stopped, so that nothing they start runs inside a test.

#include "fresh_home_fixture.h"

#include "core/bas_registry.h"
#include "core/recent_files.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/frm_splash.h"
#include "platform/timer.h"
#include "support/event_wait.h"

#include <QTest>

#include <memory>

class StartupTest : public FreshHomeTest {
protected:
    void SetUp() override {
        FreshHomeTest::SetUp();
        platform::set_clock_factor(0.01);
        // A new process starts with no recent files; the start-up only fills
        // the entries its store holds.
        g_recent_files = {};
        form.reset(create_main_form());
    }
    void TearDown() override {
        if (frm_Splash* splash = frm_Splash::current()) splash->unload();
        form.reset();
        // Nor does the next test find the files this one opened.
        g_recent_files = {};
        platform::set_clock_factor(1.0);
        FreshHomeTest::TearDown();
    }

    // Runs the start-up and notes which timers it armed; then stops them all,
    // so that nothing they start runs inside the test.
    void start() {
        form->Form_Load();
        platform::Timer* timers[] = {form->Timer1, form->Timer2, form->Timer3,
                                     form->Timer4, form->Timer5, form->Timer6};
        for (int i = 0; i < 6; ++i) {
            armed[i] = timers[i]->Enabled();
            timers[i]->setEnabled(false);
        }
    }

    // Runs the start-up and waits until the splash has gone and the window
    // is on the screen.
    void start_shown() {
        start();
        ASSERT_TRUE(
            testing_support::wait_for([] { return frm_Splash::current() == nullptr; }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    static void store(const char* name, const char* value, const char* section = "") {
        basRegistry::save_setting(QString::fromLatin1(name), QString::fromLatin1(value),
                                  QString::fromLatin1(section));
    }

    std::unique_ptr<frm_editor> form;
    bool armed[6] = {};
};
