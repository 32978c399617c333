// The panel's Tetra area: the GSSI and bookmark commands, the list fetches
// (the status cycle stands still meanwhile), and the network sweep.

#include "panel/frm_vfo_dv1.h"

#include "panel/paced_steps.h"
#include "panel/panel_port.h"
#include "panel/tetra_network.h"
#include "platform/colors.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/timer.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Runs the panel's Tetra buttons, chosen by caption text. Most buttons send one TK command through
// send_com, some only after a yes/no confirmation. The list buttons start a fetch. The fetch first
// waits in 10 ms steps while a status reply is pending, then takes the line by setting query_state
// to 99 and reply_pending to 1. After a fixed delay it reads everything that arrived, writes it to
// a file and restarts the status cycle at state 0. The sweep tunes to the start frequency and lets
// Timer10 step through the band.
constexpr int kVfoDv1TetraGreen = 65280;
const QString kTk = QStringLiteral("TK ");

} // namespace

// The caption, not the index, picks the action, so renaming a button changes what it does; an
// unknown caption is only shown in a message box.
void frm_vfo_dv1::tetra_click_Click(int index) {
    SonicClick* b = tetra_click[index];
    if (!b) return;
    setWindowTitle(QString::number(index));
    // Buttons 0 to 5 act as a group: clicking one first turns every Tetra caption white.
    if (index <= 5)
        for (const auto& [i, other] : tetra_click)
            other->setCaptionColor(platform::kWhite);
    const QString caption = b->Caption();
    if (caption == QLatin1String("GSSI Start")) {
        send_com(QStringLiteral("VF"), QStringLiteral("A"));
        send_com(QStringLiteral("MD"), QStringLiteral("090"));
        send_com(kTk, QStringLiteral("STR"));
    } else if (caption == QLatin1String("GSSI Stop")) {
        send_com(kTk, QStringLiteral("STP"));
    } else if (caption == QLatin1String("Bookmark")) {
        send_com(kTk, QStringLiteral("FAV"));
    } else if (caption == QLatin1String("GSSI screen")) {
        send_com(kTk, QStringLiteral("GSS"));
    } else if (caption == QLatin1String("Single")) {
        send_com(kTk, QStringLiteral("SNG1"));
    } else if (caption == QLatin1String("Multi")) {
        send_com(kTk, QStringLiteral("SNG0"));
    } else if (caption == QLatin1String("Program")) {
        // Both the ID in Text8 and the text in Text9 are needed; if either is empty, nothing is
        // sent.
        if (!Text8->text().isEmpty() && !Text9->text().isEmpty())
            send_com(QStringLiteral("TK FAX00 "), QStringLiteral("ID") + Text8->text() +
                                                      QStringLiteral(" Ll1 TT") + Text9->text());
    } else if (caption == QLatin1String("Clr")) {
        Text8->clear();
        Text9->clear();
    } else if (caption == QLatin1String("Delete All")) {
        if (platform::msgbox(QStringLiteral("Please confirm you want to delete all bookmarks?"),
                             platform::kMsgYesNo) == platform::kAnswerYes)
            send_com(kTk, QStringLiteral("FAQ%"));
    } else if (caption == QLatin1String("FAV") || caption == QLatin1String("View ")) {
        list_fetch(false);
    } else if (caption == QLatin1String("Delete")) {
        // The ID in Text13 is sent as typed, after the user confirms it.
        if (platform::msgbox(
                QStringLiteral("Please confirm that you want to delete bookmark with ID: ") +
                    Text13->text() + QStringLiteral(" ?"),
                platform::kMsgYesNo) == platform::kAnswerYes)
            send_com(kTk, QStringLiteral("FAQ") + Text13->text());
    } else if (caption == QLatin1String("Tetra Sweep")) {
        // sweep_start renames button 11 to "Sweep Stop", so the next click on it reaches the
        // branch below.
        sweep_start();
    } else if (caption == QLatin1String("Sweep Stop")) {
        Timer10->setEnabled(false);
        b->setCaption(QStringLiteral("Tetra Sweep"));
    } else if (caption == QLatin1String("GSSI")) {
        list_fetch(true);
    } else if (caption == QLatin1String("Clr GSSI Log")) {
        if (platform::msgbox(QStringLiteral("Please confirm you want to delete the GSSI log list?"),
                             platform::kMsgYesNo) == platform::kAnswerYes)
            send_com(kTk, QStringLiteral("GSQ%"));
    } else {
        platform::msgbox(caption);
    }
}

void frm_vfo_dv1::list_fetch(bool gssi_log) {
    if (fetch_steps_->busy() || fetch_waiting_) return; // one fetch at a time
    // A status reply still on its way would land in the list: the fetch waits
    // for it (no new query leaves meanwhile), up to the watchdog's time.
    fetch_waiting_ = true;
    // fetch_waiting_ blocks a second fetch during the wait, before begin_list_fetch queues its own
    // steps.
    wait_for_quiet_line(gssi_log, 0);
}

void frm_vfo_dv1::wait_for_quiet_line(bool gssi_log, int waited_ms) {
    // Keeps waiting while a reply is outstanding. It stops waiting when state 99 shows a fetch
    // already holds the line, when the port is closed, or when 2000 ms have passed. Each round
    // queues itself 10 ms later, so there are at most 200 rounds before the fetch goes ahead.
    if (reply_pending == 1 && query_state != 99 && port_->is_open() && waited_ms < 2000) {
        fetch_steps_->then(
            [this, gssi_log, waited_ms] { wait_for_quiet_line(gssi_log, waited_ms + 10); }, 10);
        return;
    }
    fetch_waiting_ = false;
    begin_list_fetch(gssi_log);
}

void frm_vfo_dv1::begin_list_fetch(bool gssi_log) {
    // State 99 with a reply pending keeps the status cycle from sending while the list comes in,
    // and discarding the input drops stray status bytes.
    reply_pending = 1;
    query_state = 99;
    port_->discard_input();
    // Only the GSSI log fetch lights button 1.
    if (gssi_log) tetra_click[1]->setCaptionColor(kVfoDv1TetraGreen);
    setWindowTitle(QStringLiteral("Waiting for data"));
    send_com(kTk, gssi_log ? QStringLiteral("GSA") : QStringLiteral("FAA"));
    // No end marker is awaited. The list gets a fixed 5000 ms (GSSI log) or 3000 ms (bookmarks),
    // then everything in the port is read in one go.
    fetch_steps_->then({}, gssi_log ? 5000 : 3000).then([this, gssi_log] {
        const QString received = port_->read();
        if (received.isEmpty()) {
            platform::msgbox(QStringLiteral(
                "No list data received from the receiver; the list file is unchanged."));
        } else {
            const QString path = tetra_network::write_list_file(received, gssi_log);
            // An empty path from the writer means no file was written, so nothing is opened.
            if (!path.isEmpty()) platform::open_document(path);
        }
        setWindowTitle(QStringLiteral("Velk DV1 PRO VC panel"));
        // The status cycle starts again with "RX", from an empty buffer.
        reply_buffer.clear();
        query_state = 0;
        panel_closing = 0;
        reply_pending = 0;
    });
}

void frm_vfo_dv1::sweep_start() {
    // Both band fields must hold text. An empty one gets a placeholder word, and the sweep does
    // not start.
    if (Text10->text().isEmpty()) {
        platform::msgbox(QStringLiteral("Please enter start frequency"));
        Text10->setText(QStringLiteral("Start"));
        return;
    }
    if (Text11->text().isEmpty()) {
        platform::msgbox(QStringLiteral("Please enter stop frequency"));
        Text11->setText(QStringLiteral("Stop"));
        return;
    }
    last_tetra_record.clear();
    // The receiver is set to VFO A and mode 090, and the GSSI scan is stopped, before the first
    // tuning.
    send_com(QStringLiteral("VF"), QStringLiteral("A"));
    send_com(QStringLiteral("MD"), QStringLiteral("090"));
    send_com(kTk, QStringLiteral("STP"));
    // The fields are in MHz and freq_10hz counts 10 Hz units, so each is multiplied by 100000:
    // 145.5 gives 14550000.
    const double start = platform::val(Text10->text()) * 100000.0;
    const double stop = platform::val(Text11->text()) * 100000.0;
    // A frequency already inside the band is kept, so a restarted sweep carries on from where it
    // was. Outside the band, the sweep begins at the start value, rounded.
    if (display.freq_10hz < start || display.freq_10hz > stop)
        display.freq_10hz = static_cast<qint32>(std::nearbyint(start));
    send_com(QStringLiteral("RF"), tetra_network::rf_text(display.freq_10hz));
    Timer10->setEnabled(true);
    tetra_click[11]->setCaption(QStringLiteral("Sweep Stop"));
}

void frm_vfo_dv1::Timer10_Timer() {
    // Each tick moves to the next step computed from the band fields. It hides the network marker
    // until the new channel's data has been decoded, then tunes there.
    display.freq_10hz =
        tetra_network::next_sweep_step(display.freq_10hz, Text10->text(), Text11->text());
    display.network_valid = false;
    Label5[35]->hide();
    send_com(QStringLiteral("RF"), tetra_network::rf_text(display.freq_10hz));
}
