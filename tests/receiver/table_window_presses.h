#pragma once
// What the table-window cases share: a press of a window's own button that
// waits for the command it starts, and the receiver's tables as lists of
// texts, to compare before and after a write.

#include "receiver/offset_table.h"
#include "receiver/table_window.h"
#include "support/event_wait.h"
#include "support/simulated_receiver.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace table_presses {

using WindowPress = std::function<void(TableWindow*)>;
using ReceiverTable = std::function<QStringList(const testing_support::SimulatedReceiver&)>;

// Clicks a button and waits until the command it started has ended.
inline void click_and_wait_idle(TableWindow* w, QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(1);
    EXPECT_TRUE(testing_support::wait_for([w] { return !w->SComm1->busy(); }, 30000));
}

template <typename W, typename Buttons> WindowPress button_press(Buttons W::*buttons, int index) {
    return [buttons, index](TableWindow* w) {
        click_and_wait_idle(w, (static_cast<W*>(w)->*buttons)[index]);
    };
}

inline QStringList rx_eq_table(const testing_support::SimulatedReceiver& rx) {
    QStringList codes;
    for (int p = 0; p < 5; ++p)
        codes << rx.eq_preset(p);
    return codes;
}

inline QStringList rx_offsets(const testing_support::SimulatedReceiver& rx) {
    QStringList values;
    for (int n = 1; n <= offset_table::kOffsets; ++n)
        values << rx.offset(n);
    return values;
}

// The first `count` identities of the GSSI or the favourites list.
inline ReceiverTable rx_tetra_ids(bool favourites, int count) {
    return [favourites, count](const testing_support::SimulatedReceiver& rx) {
        const auto list = favourites ? rx.favourite_list() : rx.gssi_list();
        QStringList ids;
        for (int n = 0; n < count; ++n)
            ids << list[static_cast<std::size_t>(n)].id;
        return ids;
    };
}

} // namespace table_presses
