#pragma once
// The main window of model 101 with a simulated receiver on usb/com3, and
// the transfer window driven as a user would: F5 or F6, boxes ticked, the
// Read/Send button clicked, waited out until the window closes itself.

#include "core/bas_registry.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/timer.h"
#include "receiver/frm_com_aor.h"
#include "support/event_wait.h"
#include "support/scripted_dialogs.h"
#include "support/simulated_receiver.h"
#include "support/test_app.h"
#include "support/time_limits.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <vector>

class TransferTest : public MainWindowTest {
protected:
    static constexpr int kPort = 3;

    void SetUp() override {
        MainWindowTest::SetUp();
        // The transfer window's stored choices (port, baud rate, ticks,
        // delays) start as on a fresh install: no test's choices reach the
        // next test, nor the same test run again.
        basRegistry::delete_key(basRegistry::HKEY_CURRENT_USER,
                                QStringLiteral("Software\\Tarvik\\") + g_product_name,
                                QStringLiteral("com"));
        g_col_lockout = QStringLiteral("Pass");
        rx.bind_port(kPort);
        basRegistry::save_setting(QStringLiteral("vccom"), QString::number(kPort - 1),
                                  QStringLiteral("vc"));
        // Time-outs stay far above a round trip of the sanitized build.
        platform::set_clock_factor(0.1);
        // The upload's test copy "sendtest.txt" goes to the data folder: each
        // test process has one of its own, so tests running side by side never
        // share one copy (nor, with no data folder, write to the root folder).
        saved_data_folder_ = g_data_folder;
        g_data_folder = testing_support::test_home() + QStringLiteral("/data");
        QDir().mkpath(g_data_folder);
    }
    void TearDown() override {
        g_data_folder = saved_data_folder_;
        platform::set_clock_factor(1.0);
        MainWindowTest::TearDown();
    }
    QString saved_data_folder_;

    // Every cell of rows `first`..`last` of a grid, a row at a time.
    static std::vector<QStringList> rows_of(FlexGrid* g, int first, int last) {
        std::vector<QStringList> rows;
        for (int r = first; r <= last; ++r) {
            QStringList row;
            for (int c = 0; c < g->Cols(); ++c)
                row << g->TextMatrix(r, c);
            rows.push_back(row);
        }
        return rows;
    }

    struct Choice {
        bool banks = true;
        bool search = false;
        std::vector<int> ticked{0};
        bool delete_bank = false;
        bool quick_load = false;
    };

    // Sets up the window as `choice` says, clicks Read/Send and waits until
    // the window has closed itself (or `until` holds).
    int drive(QWidget* widget, const Choice& choice, std::function<bool(frm_com_aor*)> until = {}) {
        auto* w = qobject_cast<frm_com_aor*>(widget);
        EXPECT_NE(w, nullptr);
        if (!w) return 0;
        window = w;
        w->show();
        EXPECT_TRUE(testing_support::wait_for([&] { return w->Command3->isEnabled(); }, 10000));
        w->Check3[1]->setChecked(choice.banks);
        w->Check3[2]->setChecked(choice.search);
        w->Check7->setChecked(choice.delete_bank);
        w->Check8->setChecked(choice.quick_load);
        for (int i = 0; i < 40; ++i)
            w->Check1[i]->setChecked(false);
        for (int i : choice.ticked)
            w->Check1[i]->setChecked(true);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // A question nobody expected has failed the test already: the
        // transfer is not waited out after it.
        const auto done = [&] { return until ? until(w) : !w->isVisible(); };
        EXPECT_TRUE(
            testing_support::wait_for([&] { return done() || dialogs.unexpected() > 0; }, 90000))
            << w->Label2->text().toStdString();
        return 0;
    }

    // F5, F6: keys of the main window, which has the focus again once a
    // transfer window has gone.
    void press(Qt::Key key) {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), key);
    }

    void read(const Choice& choice) {
        dialogs.expect_modal(QStringLiteral("Download from Scanner"),
                             [&](QWidget* w) { return drive(w, choice); });
        press(Qt::Key_F5);
        dialogs.verify();
    }
    void write(const Choice& choice) {
        dialogs.expect_modal(QStringLiteral("Upload To Scanner"),
                             [&](QWidget* w) { return drive(w, choice); });
        press(Qt::Key_F6);
        dialogs.verify();
    }

    // The status line of a transfer window as its transfer ended.
    struct EndedStatus {
        QString text;
        QString tip;
    };
    // Expects the transfer window `caption` names: it runs as `choice` says
    // until its transfer has ended, `seen` takes its status line, and the
    // window is closed. Expect the boxes of the transfer next, then press
    // the key that opens the window.
    void expect_transfer_to_end(const QString& caption, const Choice& choice, EndedStatus& seen) {
        dialogs.expect_modal(caption, [this, choice, &seen](QWidget* w) {
            drive(w, choice, [](frm_com_aor* win) { return !win->running(); });
            seen = {window->Label2->text(), window->Label2->toolTip()};
            window->close();
            return 0;
        });
    }

    testing_support::SimulatedReceiver rx;
    testing_support::ScriptedDialogs dialogs;
    frm_com_aor* window = nullptr;
};
