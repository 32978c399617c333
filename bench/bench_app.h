#pragma once
// The set-up every benchmark shares: a fresh HOME and configuration folder,
// the offscreen platform, and a dialog responder that answers OK and says
// which question it was asked (a benchmark must ask none).

#include "platform/dialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

class BenchApp {
public:
    BenchApp(int& argc, char** argv) : app_(prepared(home_, argc), argv) {
        platform::set_dialog_responder([](const platform::DialogQuestion& q) {
            std::fprintf(stderr, "unexpected question: %s\n", qPrintable(q.prompt));
            platform::DialogAnswer a;
            a.code = platform::kAnswerOk;
            return a;
        });
    }

private:
    static int& prepared(const QTemporaryDir& home, int& argc) {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
    QTemporaryDir home_;
    QApplication app_;
};
