#pragma once
// The control panel's clock: the date and time that go into the receiver's
// set-up burst and the Tetra logs. Tests set g_panel_clock to a fixed moment.

#include <QDateTime>
#include <functional>

inline std::function<QDateTime()> g_panel_clock;

inline QDateTime panel_now() {
    return g_panel_clock ? g_panel_clock() : QDateTime::currentDateTime();
}
