// The hit logger's controls: the tab strip with its four panels, the log
// grid, the log settings, the recorder's settings and list, the recorder's
// working fields (a panel without a tab) and the hidden debug frame.

#include "panel/frm_vfo_log.h"

#include "core/document_state.h"

#include "platform/common_dialog.h"
#include "platform/flex_grid.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using platform::twips_to_px;

namespace {

// Converts a geometry given in twips to pixels and returns the widget itself, so that creating and
// placing a control fit in one expression.
template <typename W> W* place(W* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
    return w;
}

// The object name is the one given, so all members of a control array can share a name, as the
// three "Command2" buttons do.
QPushButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QCheckBox* check(QWidget* parent, const QString& caption, const char* name) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

} // namespace

void frm_vfo_log::build_controls() {
    setObjectName(QStringLiteral("frm_vfo_log"));
    setWindowTitle(QStringLiteral("AR DV1 Logger:"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    resize(twips_to_px(14000), twips_to_px(7200));
    CommonDialog1 = new CommonDialog(this);

    SSTab2 = new QTabBar(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    for (const char* caption : {"Log:", "Log Settings:", "Audio Recorder", "Replay Audio Files"})
        SSTab2->addTab(QLatin1String(caption));
    SSTab2->setExpanding(false);
    place(SSTab2, 60, 60, 13750, 360);
    // There are five panels and four tabs: panels 0 to 3 match the tab indices, and panel 4 has no
    // tab, holding the recorder's working fields.
    for (int i = 0; i <= 4; ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("Picture15_%1").arg(i));
        Picture15.set(i, panel);
    }

    // --- tab 0: the log -----------------------------------------------------------------
    QFrame* p0 = Picture15[0];
    loggrid = new FlexGrid(p0);
    loggrid->setObjectName(QStringLiteral("loggrid"));
    place(loggrid, 60, 60, 13300, 5400);
    const char* const log_buttons[] = {"Save Log", "Clear Log", "Fr.Search"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = button(p0, QLatin1String(log_buttons[i]), "Command2");
        // The buttons sit 1300 twips apart, at left 60, 1360 and 2660. Index i is what
        // Command2_Click receives: 0 Save Log, 1 Clear Log, 2 Fr.Search.
        place(b, 60 + i * 1300, 5520, 1200, 360);
        Command2.set(i, b);
    }
    popup = new QMenu(this);
    // The menu is opened only by a right button press on the grid (the MouseDown handler at the
    // end).
    popup->addAction(QStringLiteral("Copy To Clipboard"), this, [this] { copy_to_clipboard(); });

    // --- tab 1: log settings ------------------------------------------------------------
    QFrame* p1 = Picture15[1];
    auto* settings = new QFrame(p1);
    settings->setFrameShape(QFrame::StyledPanel);
    // Picture2 holds only indices 1 and 2, the framed panels of the two settings tabs.
    Picture2.set(1, settings);
    place(settings, 60, 60, 13000, 5000);
    Check1 = place(check(settings, QStringLiteral("Log/Append To CSV File:"), "Check1"), 120, 120,
                   2600, 300);
    Label10 = place(new QLabel(settings), 2800, 120, 7000, 300);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setFrameShape(QFrame::Panel);
    Label10->setFrameShadow(QFrame::Sunken);
    // Index 0 ("...") and index 1 ("X") are the values Command8_Click receives.
    Command8.set(0,
                 place(button(settings, QStringLiteral("..."), "Command8_0"), 9900, 120, 400, 300));
    Command8.set(1,
                 place(button(settings, QStringLiteral("X"), "Command8_1"), 10350, 120, 400, 300));
    Command8[1]->setToolTip(QStringLiteral("Delete Log File"));
    // Index 1 of command13 sits here on the log settings tab, and index 0 sits on the recorder
    // tab. command13_Click tells them apart by these indices.
    command13.set(1, place(button(settings, QStringLiteral("Open File"), "command13_1"), 10800, 120,
                           1100, 300));
    auto* quick = new QFrame(settings);
    place(quick, 120, 600, 5200, 1900);
    quick->setFrameShape(QFrame::StyledPanel);
    auto* quick_caption = place(new QLabel(QStringLiteral("Quick Log:"), quick), 60, 30, 3000, 250);
    quick_caption->setObjectName(QStringLiteral("Frame_QuickLog"));
    const char* const options[] = {"Log And Resume (Search mode) - 2 Seconds",
                                   "Log And Resume After", "Log And Pass (Search Mode)", "Off"};
    // The tops do not follow the indices. "Off" (3) is highest at 300, then 0 at 600 and 2 at 900,
    // while 1 sits at 1500 in line with Combo5 and the "Seconds." label.
    const int option_top[] = {600, 1500, 900, 300};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QLatin1String(options[i]), quick);
        o->setObjectName(QStringLiteral("Option2_%1").arg(i));
        place(o, 120, option_top[i], 4800, 280);
        Option2.set(i, o);
    }
    // "Off" is checked by default. Option 1, its combo and its "Seconds." label are all hidden, so
    // only options 0, 2 and 3 can be chosen.
    Option2[3]->setChecked(true);
    Option2[1]->hide();
    Combo5 = place(new QComboBox(quick), 2500, 1500, 900, 280);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    // The first item, "Disabled", is at index 0, and the rest are counts of seconds.
    for (const char* item : {"Disabled", "1", "2", "3", "4", "5", "10", "30", "60", "120", "600"})
        Combo5->addItem(QLatin1String(item));
    Combo5->hide();
    auto* seconds = place(new QLabel(QStringLiteral("Seconds."), quick), 3500, 1500, 900, 280);
    seconds->hide();
    Check4 = place(check(quick, QStringLiteral("Subtone Delay"), "Check4"), 120, 1800, 2000, 280);
    Check4->hide();
    Check2 =
        place(check(settings, QStringLiteral("Ignore Signal 0"), "Check2"), 120, 2600, 3000, 300);
    Check6 = place(check(settings, QStringLiteral("Log Subtones"), "Check6"), 120, 2950, 3000, 300);
    Check6->hide();
    Check15 = place(check(settings, QStringLiteral("Show Mini View when minimized"), "Check15"),
                    120, 3300, 3000, 300);
    Check15->hide();
    Label11 = place(new QLabel(QStringLiteral("Path:"), settings), 120, 4500, 1000, 250);
    Label11->setObjectName(QStringLiteral("Label11"));
    // Events on the "Path:" label go through this window's eventFilter.
    Label11->installEventFilter(this);

    // --- tab 2: recorder settings -----------------------------------------------------
    QFrame* p2 = Picture15[2];
    auto* recorder = new QFrame(p2);
    recorder->setFrameShape(QFrame::StyledPanel);
    Picture2.set(2, recorder);
    place(recorder, 60, 60, 13000, 5000);
    Command12 =
        place(button(recorder, QStringLiteral("Start Recorder"), "Command12"), 120, 120, 1800, 400);
    // The indicator is shown when Command12_Click starts the recorder. It is hidden when the
    // recorder stops or has no sound device.
    Image1 = place(new QLabel(QStringLiteral("\u25CF REC"), recorder), 2000, 170, 900, 300);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Image1->hide();
    // Checking this arms Timer6, which starts the recorder once after 1 s if it is still stopped.
    // Unchecking does nothing.
    Check9 = place(check(recorder, QStringLiteral("Auto Start Recording"), "Check9"), 120, 650,
                   3000, 300);
    command13.set(0, place(button(recorder, QStringLiteral("Open Audio Folder"), "command13_0"),
                           120, 1050, 1800, 360));
    Check5 =
        place(check(recorder, QStringLiteral("Use Custom Path:"), "Check5"), 3300, 650, 2000, 300);
    Check5->setEnabled(false);
    Check5->hide();
    Label12 = place(new QLabel(recorder), 5400, 650, 5000, 300);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->hide();
    Check3 = place(
        check(recorder, QStringLiteral("Auto Create Folders per System/Department"), "Check3"),
        3300, 1000, 4000, 300);
    Check3->hide();
    Check7 = place(check(recorder, QStringLiteral("Auto Create Folders per day"), "Check7"), 3300,
                   1350, 4000, 300);
    Check7->hide();
    Check8 = place(check(recorder, QStringLiteral("Auto Create Folders per hour"), "Check8"), 3300,
                   1700, 4000, 300);
    Check8->hide();
    // The text names g_recordings_folder plus "/audio", the folder that maak_paad builds the day
    // and hour folders under.
    Text9 = place(new QLabel(recorder), 120, 1600, 12700, 3200);
    Text9->setObjectName(QStringLiteral("Text9"));
    Text9->setWordWrap(true);
    Text9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Text9->setFrameShape(QFrame::Panel);
    Text9->setFrameShadow(QFrame::Sunken);
    // The folder named is the one the recorder writes into (maak_paad).
    Text9->setText(
        QStringLiteral(
            "Recorder info: connect the receiver's phones (headphone) output to the line input "
            "of the PC's sound card. While the recorder runs, every transmission the receiver "
            "hears is saved as a WAV file (8000 Hz, mono, 16 bit) in the folder ") +
        QDir::toNativeSeparators(g_recordings_folder + QStringLiteral("/audio")) +
        QStringLiteral(", in a folder per day and a folder per hour."));

    // --- tab 3: recordings ----------------------------------------------------------
    QFrame* p3 = Picture15[3];
    // add_recording keeps at most 50 paths here, dropping the oldest first and adding the newest
    // last.
    List1 = place(new QListWidget(p3), 60, 60, 13300, 5000);
    List1->setObjectName(QStringLiteral("List1"));
    Label13 = place(
        new QLabel(QStringLiteral("double click file to replay, last 50 recordings are listed."),
                   p3),
        60, 5150, 8000, 250);
    Label13->setObjectName(QStringLiteral("Label13"));

    // --- the recorder's working fields -------------------------------------------------
    QFrame* p4 = Picture15[4];
    // The four boxes sit 1540 twips apart, at left 60, 1600, 3140 and 4680. Text7 holds the name
    // stem of the recording under way and is empty when there is none. Text8 holds the last saved
    // path that replay_last plays. Text12 and Text13 hold panel replies 2 and 3.
    auto field = [p4](const char* name, int left) {
        auto* box = place(new QLineEdit(p4), left, 60, 1500, 300);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    Text7 = field("Text7", 60);
    Text8 = field("Text8", 1600);
    Text12 = field("Text12", 3140);
    Text13 = field("Text13", 4680);
    // Label14 holds "RECORDING", "NOAUDIO" or nothing, and Timer5 and Timer12 read it as the
    // recorder's state. Label28 receives the marks "11", "12a" and "12b" from those timers.
    Label14 = place(new QLabel(p4), 6220, 60, 1200, 300);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label28 = place(new QLabel(p4), 7460, 60, 600, 300);
    Label28->setObjectName(QStringLiteral("Label28"));
    // These buttons run the same handlers that the timers call, so a click starts a capture or
    // saves one.
    cmdRecord = place(button(p4, QStringLiteral("Record"), "cmdRecord"), 8100, 60, 900, 300);
    cmdSave = place(button(p4, QStringLiteral("Save"), "cmdSave"), 9040, 60, 900, 300);

    // --- the debug frame ------------------------------------------------------------
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    place(Frame2, 60, 5000, 13800, 1900);
    auto* frame_caption =
        place(new QLabel(QStringLiteral("Data Frame:"), Frame2), 60, 0, 2000, 250);
    frame_caption->setObjectName(QStringLiteral("Frame2_caption"));
    // The 30 boxes form 3 rows of 10: box i goes in column i % 10 and row i / 10. For example, box
    // 23 is placed at left 60 + 3 * 1370 = 4170 and top 300 + 2 * 500 = 1300.
    for (int i = 0; i <= 29; ++i) {
        auto* box =
            place(new QLineEdit(Frame2), 60 + (i % 10) * 1370, 300 + (i / 10) * 500, 1300, 300);
        box->setObjectName(QStringLiteral("Text5_%1").arg(i));
        Text5.set(i, box);
    }
    Frame2->hide();

    // --- timers ------------------------------------------------------------------------
    auto timer = [this](const char* name, int interval, bool enabled,
                        std::function<void()> handler) {
        auto* tm = new platform::Timer(this);
        tm->setObjectName(QLatin1String(name));
        tm->setEnabled(enabled);
        tm->setInterval(interval);
        tm->on_timer = std::move(handler);
        return tm;
    };
    // Timer1, Timer4a and Timer5 poll every 100 ms, and Timer6 waits 1 s for the auto start.
    Timer1 = timer("Timer1", 100, false, [this] { Timer1_Timer(); });
    Timer4a = timer("Timer4a", 100, false, [this] { Timer4a_Timer(); });
    Timer5 = timer("Timer5", 100, false, [this] { Timer5_Timer(); });
    Timer6 = timer("Timer6", 1000, false, [this] { Timer6_Timer(); });
    // Timer7 counts minutes of capture. From 20 minutes on, Timer7_Timer enables cmdSave.
    Timer7 = timer("Timer7", 60000, false, [this] { Timer7_Timer(); });
    // Timer11 is the only timer enabled from the start. While the recorder is stopped, its handler
    // returns without disabling itself, so it keeps polling every 10 ms until a start lets it
    // begin a capture.
    Timer11 = timer("Timer11", 10, true, [this] { Timer11_Timer(); });
    // Timer12 fires 3.5 s after a capture began and restarts it unless a recording is under way.
    Timer12 = timer("Timer12", 3500, false, [this] { Timer12_Timer(); });

    // --- wiring -------------------------------------------------------------------------
    connect(SSTab2, &QTabBar::currentChanged, this, [this](int tab) { SSTab2_Click(tab); });
    // Iterating a ControlArray gives index and button pairs. The index is copied into each lambda
    // so that each button reports its own index.
    for (const auto& [i, b] : Command2)
        connect(b, &QPushButton::clicked, this, [this, i = i] { Command2_Click(i); });
    for (const auto& [i, b] : Command8)
        connect(b, &QPushButton::clicked, this, [this, i = i] { Command8_Click(i); });
    for (const auto& [i, b] : command13)
        connect(b, &QPushButton::clicked, this, [this, i = i] { command13_Click(i); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });
    // toggled fires on unchecking too, and also when the state is set from code, but Check9_Click
    // acts only on the checked state.
    connect(Check9, &QCheckBox::toggled, this, [this] { Check9_Click(); });
    connect(cmdRecord, &QPushButton::clicked, this, [this] { cmdRecord_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    // List1_DblClick plays the current item rather than the item passed by the signal.
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    loggrid->DblClick = [this] { loggrid_DblClick(); };
    // Only button value 2 opens the menu at the cursor. The other arguments and any other button
    // are ignored.
    loggrid->MouseDown = [this](int button, int, int, int) {
        if (button == 2) popup->popup(QCursor::pos());
    };
}
