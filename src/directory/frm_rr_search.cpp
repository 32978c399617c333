/*
 * Runs the directory frequency search window. build lays out the controls in twips and wires them
 * up. Form_Load fills the state, subtone and column setup from stored settings and starts Timer1,
 * whose single tick logs in through LogInBtn_Click. Only after a successful login is the search
 * frame enabled and any pending frequency searched through Timer2. Command2_Click queries up to
 * three states, and list_state_hits turns the shared search globals into rows, taking county names
 * from earlier rows or the server. Clicking a row colours the view buttons that Command3_Click
 * acts on, and closing saves the states and column widths.
 */
#include "directory/frm_rr_search.h"

#include "core/bas_registry.h"
#include "core/fixed_digits.h"
#include "core/service_tags.h"
#include "core/tone_tables.h"
#include "directory/call_cycle.h"
#include "directory/client_helpers.h"
#include "directory/directory_account.h"
#include "directory/directory_operations.h"
#include "directory/directory_settings.h"
#include "directory/rr_client.h"
#include "directory/rr_tables.h"
#include "directory/search_records.h"
#include "grid/key_filters.h"
#include "grid/listview_helpers.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/wait_pointers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

using platform::twips_to_px;

namespace {

// A QPointer, so that once the window is deleted on close this reads null and show_search builds a
// fresh one.
QPointer<frm_rr_search> g_search_window;

void rr_search_place(QWidget* w, int left, int top, int width, int height) {
    // Every control in build is placed in twips; they are turned into pixels only here.
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

// A state box with a state chosen: index 1 or more.
bool state_chosen(const QComboBox* box) {
    // Index 0 is the prompt item and -1 is no selection, so neither counts, and a null box counts
    // as none.
    return box && box->currentIndex() >= 1;
}

QString frequency_text(double mhz) {
    QString text = platform::num_text(mhz);
    // Each '.' becomes the locale's decimal point, e.g. "154.25" shows as "154,25" where the
    // locale uses a comma.
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

frm_rr_search::frm_rr_search(QWidget* parent) : QWidget(parent) {
    // Together with the QPointer, this means each close throws the window and its state away.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    // Form_Load runs inside the constructor, before show_search shows the window, which is why the
    // login waits for Timer1.
    Form_Load();
}

frm_rr_search::~frm_rr_search() = default;

frm_rr_search* frm_rr_search::instance() {
    return g_search_window;
}

frm_rr_search* frm_rr_search::show_search(const QString& frequency) {
    if (!g_search_window) g_search_window = new frm_rr_search;
    frm_rr_search* w = g_search_window;
    w->show();
    w->raise();
    w->activateWindow();
    if (!frequency.isEmpty()) {
        w->Text1->setText(frequency);
        // Switching Timer2 off and on starts its 250 ms wait again, and Timer2_Timer turns itself
        // off, so one search follows the last call.
        w->Timer2->setEnabled(false);
        w->Timer2->setEnabled(true);
    }
    return w;
}

void frm_rr_search::build() {
    setObjectName(QStringLiteral("frm_rr_search"));
    setWindowTitle(radioref::kWebDomain + QStringLiteral(" USA Search build 005"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The fixed size matches the twips layout below.
    setFixedSize(twips_to_px(14565), twips_to_px(6615));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Frame1 = new QGroupBox(QStringLiteral("Search:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    rr_search_place(Frame1, 60, 60, 14355, 735);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("Enter search frequency in MHz"));
    rr_search_place(Text1, 180, 300, 1275, 315);
    auto* keys = platform::KeyBridge::attach(Text1);
    keys->KeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
    keys->KeyPress = [this](int& key) { Text1_KeyPress(key); };
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(QStringLiteral("select subtone"));
    rr_search_place(Combo2, 1560, 300, 1155, 315);
    Command2 = new QPushButton(QStringLiteral("Search"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setStyleSheet(QStringLiteral("background-color: #80FF80;"));
    rr_search_place(Command2, 2880, 300, 1335, 315);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    QFont state_font(QStringLiteral("Tahoma"));
    state_font.setPointSize(9);
    // The three state boxes sit 2520 twips apart, at 4320, 6840 and 9360.
    int left = 4320;
    for (QComboBox** box : {&CboState, &cbostate1, &cbostate2}) {
        *box = new QComboBox(Frame1);
        (*box)->setFont(state_font);
        rr_search_place(*box, left, 300, 2460, 330);
        left += 2520;
    }
    CboState->setObjectName(QStringLiteral("CboState"));
    cbostate1->setObjectName(QStringLiteral("cbostate1"));
    cbostate2->setObjectName(QStringLiteral("cbostate2"));
    // Only the first state box has a handler, which keeps its tooltip up to date.
    connect(CboState, qOverload<int>(&QComboBox::activated), this,
            [this](int) { CboState_Click(); });

    Frame2 = new QGroupBox(QStringLiteral("Results:"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    rr_search_place(Frame2, 60, 840, 14415, 5295);
    ListView2 = new QTreeWidget(Frame2);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setRootIsDecorated(false);
    // Fourteen headers in the order of the Column enum; the last four hold the ids the view
    // buttons read, and Form_Load hides them.
    ListView2->setHeaderLabels({"Frequencies:", "Description:", "Display:", "Call Sign",
                                "Subtone:", "Mode:", "Type:", "Servicetag:", "County:", "State:",
                                "scid:", "sid:", "aid:", "ctid:"});
    rr_search_place(ListView2, 120, 240, 14205, 4935);
    connect(ListView2, &QTreeWidget::itemClicked, this, [this] { ListView2_Click(); });

    const char* captions[] = {"View County", "View System", "View Agency"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("Command3(%1)").arg(i));
        // The buttons land at 60, 1680 and 3300 twips; index 0 is county, 1 system and 2 agency,
        // as ListView2_Click and Command3_Click use them.
        rr_search_place(button, 60 + i * 1620, 6240, 1515, 315);
        Command3.set(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
        // They start grey; ListView2_Click colours them for each row chosen.
        set_view_colour(i, false);
    }
    Command4 = new QPushButton(QStringLiteral("Copy  to Clipboard"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    rr_search_place(Command4, 6540, 6240, 1755, 315);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    lbl_status = new QLabel(QStringLiteral("---"), this);
    lbl_status->setObjectName(QStringLiteral("lbl_status"));
    // To the window's right edge, not past it.
    rr_search_place(lbl_status, 8460, 6300, 6045, 255);

    // Timer1 (500 ms) drives the first login and Timer2 (250 ms) a delayed search; both start off
    // and are switched on only by Form_Load, show_search and LogInBtn_Click.
    Timer1 = new platform::Timer(this);
    Timer1->setEnabled(false);
    Timer1->setInterval(500);
    Timer1->on_timer = [this] { Timer1_Timer(); };
    Timer2 = new platform::Timer(this);
    Timer2->setEnabled(false);
    Timer2->setInterval(250);
    Timer2->on_timer = [this] { Timer2_Timer(); };
    // A hidden holder of the normalised frequency that Command2_Click sends for the first state.
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    // Hidden: LogInBtn_Click is reached through Timer1 rather than by a click.
    LogInBtn = new QPushButton(QStringLiteral("Connect"), this);
    LogInBtn->setObjectName(QStringLiteral("LogInBtn"));
    LogInBtn->hide();
    connect(LogInBtn, &QPushButton::clicked, this, [this] { LogInBtn_Click(); });
    // The search frame stays disabled until LogInBtn_Click gets user data back.
    Frame1->setEnabled(false);

    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// --- load, connect, unload -----------------------------------------------------

// The import window, where the account is entered, is the main window's to
// open (its Internet menu): the search window asks for it there, so that it
// opens whether or not it was open before.
static void open_import_window() {
    if (!g_main_form) return;
    g_main_form->click_menu(
        g_main_form->menu_entry(QStringLiteral("Internet > RadioReference.com Import")));
}

void frm_rr_search::Form_Load() {
    // The state and mode tables are filled before the state boxes and list_state_hits use them.
    tabel_rr::fill_states();
    tabel_rr::fill_mode_names();
    for (QComboBox* box : {CboState, cbostate1, cbostate2})
        tabel_rr::fill_state_combo(box);

    g_directory_account.user = radioref::get_setting(QStringLiteral("user"), QString());
    g_directory_account.password = radioref::get_password();
    // Without a user the message shows and the import window opens, but Timer1 still starts below,
    // and LogInBtn_Click asks again.
    if (g_directory_account.user.isEmpty()) {
        platform::msgbox(QStringLiteral("Please open Radioreference Import window and enter your "
                                        "username and password."));
        open_import_window();
    }
    bool ok = false;
    const qint32 country = radioref::get_setting(QStringLiteral("country"), QString()).toInt(&ok);
    // The country id is taken only when the stored text parses as a whole number; otherwise the
    // account keeps its earlier value.
    if (ok) g_directory_account.country_id = country;
    g_dbase_endpoint.base_address = radioref::service_base_address();

    Combo2->clear();
    Combo2->addItem(QStringLiteral("None"));
    // Items end up as 0 "None", 1 to 50 tones with " PL" and 51 to 162 codes with " DPL".
    for (int i = 1; i <= 50; ++i)
        Combo2->addItem(g_ctcss_tones[static_cast<size_t>(i)] + QStringLiteral(" PL"));
    for (int i = 1; i <= 112; ++i)
        Combo2->addItem(g_dcs_codes[static_cast<size_t>(i)] + QStringLiteral(" DPL"));
    // Nothing is chosen, and list_state_hits filters by subtone only for an index above 0.
    Combo2->setCurrentIndex(-1);

    const std::pair<QComboBox*, const char*> saved[] = {{CboState, "rr_src_state_text"},
                                                        {cbostate1, "rr_src_state1_text"},
                                                        {cbostate2, "rr_src_state2_text"}};
    for (const auto& [box, name] : saved) {
        const QString text =
            radioref::get_setting(QLatin1String(name), QStringLiteral(">> Select State <<x"));
        // Empty stored text clears the box; otherwise findText gives -1 for text not in the list,
        // which also leaves it clear.
        box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
    }

    for (int c = 0; c < kColumnCount; ++c) {
        int twips = 0;
        // Only the columns before kScid take stored widths; the four id columns keep width 0 and
        // are hidden.
        if (c < kScid) {
            const QString stored =
                basRegistry::get_setting(QStringLiteral("listwidth%1").arg(c + 1),
                                         QStringLiteral("x"), QStringLiteral("grid"));
            twips = platform::val_int(stored);
            // A stored width of 0 or less becomes 1500 twips and anything above 10000 is cut, e.g.
            // 12000 gives 10000.
            if (twips <= 0) twips = 1500;
            if (twips > 10000) twips = 10000;
        }
        ListView2->setColumnWidth(c, twips_to_px(twips));
        ListView2->setColumnHidden(c, twips == 0);
    }
    // Starts the one-shot login tick, which fires after the constructor has returned and the
    // window is showing.
    Timer1->setEnabled(true);
}

void frm_rr_search::Timer1_Timer() {
    // Turned off first so that the login runs once.
    Timer1->setEnabled(false);
    LogInBtn_Click();
}

void frm_rr_search::LogInBtn_Click() {
    if (g_directory_account.user.isEmpty()) {
        platform::msgbox(QStringLiteral("Please enter your ") + radioref::kWebDomain +
                         QStringLiteral(" username in the RR import window."));
        open_import_window();
        return;
    }
    // A missing password only gives a message; the import window is opened only for a missing
    // user.
    if (g_directory_account.password.isEmpty()) {
        platform::msgbox(QStringLiteral("Please enter your ") + radioref::kWebDomain +
                         QStringLiteral(" password."));
        return;
    }
    // The service globals get the account before the service is set up; a failed setup leaves the
    // frame disabled and stops here.
    g_service_user = g_directory_account.user;
    g_service_password = g_directory_account.password;
    g_wsdl_loaded = false;
    g_wsdl_loaded = ModRRSoap::INITSOAP();
    if (!g_wsdl_loaded) {
        lbl_status->setText(
            QStringLiteral("Error, can not load WSDL file. Check firewall settings."));
        return;
    }
    {
        // The wait cursor lives only in this block, so it is gone before the message boxes below.
        platform::WaitCursor busy;
        ModSOAP::release_soap_objects();
        if (!ModSOAP::getUserData()) {
            lbl_status->setText(QStringLiteral("Error, can't read user data from RR server."));
            platform::do_events();
            return;
        }
    }
    // Even a successful call counts as no connection when no expiry date came back.
    if (g_user_data.subExpireDate.isEmpty()) {
        platform::msgbox(QStringLiteral("No Response From Web Service."), platform::kMsgCritical);
        lbl_status->setText(QStringLiteral("No connection"));
        return;
    }
    platform::beep();
    lbl_status->setText(QStringLiteral("Connected. Your subscription expires on: ") +
                        g_user_data.subExpireDate);
    // Searching becomes possible only now; a frequency already in the box, e.g. from show_search,
    // is searched 250 ms later.
    Frame1->setEnabled(true);
    if (!Text1->text().isEmpty()) {
        Timer2->setEnabled(false);
        Timer2->setEnabled(true);
    }
}

void frm_rr_search::Form_QueryUnload() {
    // States are saved only when the first box holds a real state; the two extra boxes are saved
    // along with it whatever they hold, plus the first box's index and item data.
    if (CboState->currentIndex() > 0) {
        radioref::set_setting(QStringLiteral("rr_src_state_text"), CboState->currentText());
        radioref::set_setting(QStringLiteral("rr_src_state1_text"), cbostate1->currentText());
        radioref::set_setting(QStringLiteral("rr_src_state2_text"), cbostate2->currentText());
        radioref::set_setting(QStringLiteral("rr_src_state_lindex"),
                              QString::number(CboState->currentIndex()));
        radioref::set_setting(QStringLiteral("rr_src_state_id"),
                              QString::number(CboState->currentData().toInt()));
    }
    // Widths go back in twips for the same columns Form_Load reads, so they round-trip through
    // px_to_twips and twips_to_px.
    for (int c = 0; c < kScid; ++c)
        basRegistry::save_setting(QStringLiteral("listwidth%1").arg(c + 1),
                                  QString::number(platform::px_to_twips(ListView2->columnWidth(c))),
                                  QStringLiteral("grid"));
}

void frm_rr_search::closeEvent(QCloseEvent* event) {
    // Settings are saved first, and the timers are stopped so that no pending login or search runs
    // on a window that WA_DeleteOnClose is about to delete.
    Form_QueryUnload();
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    event->accept();
}

// --- search -----------------------------------------------------------------------

void frm_rr_search::Timer2_Timer() {
    // Turned off first so that each restart of the delay gives one search.
    Timer2->setEnabled(false);
    Command2_Click();
}

void frm_rr_search::Command2_Click() {
    QString normalised = algmeen::format_fixed_digits(Text1->text(), 8, 5);
    // A normalised text whose last two characters are 12, 37, 62 or 87 gets a 5 appended, so one
    // ending in "12" ends in "125".
    if (QStringList({"12", "37", "62", "87"}).contains(normalised.right(2)))
        normalised += QLatin1Char('5');
    // Text2 is set before the checks below, so it holds the normalised form even when nothing is
    // searched.
    Text2->setText(normalised);
    // An empty box and one whose value reads as 0 both stop here, before the list is cleared.
    if (Text1->text().isEmpty() || platform::val(Text1->text()) == 0) {
        platform::msgbox(QStringLiteral("Please enter a frequency"));
        return;
    }
    // The list is cleared before the state check, so a missing state leaves it empty.
    ListView2->clear();
    if (!state_chosen(CboState)) {
        platform::msgbox(QStringLiteral("Please select a State"));
        return;
    }
    platform::WaitCursor busy;
    // The first state is searched with the normalised text in Text2, and the extra states below
    // with Text1 as typed.
    if (ModSOAP::searchStateFreq(CboState->currentData().toInt(), Text2->text(), QString()))
        list_state_hits(CboState->currentText());
    // An extra state is searched only when chosen and different in text from the first, so a
    // repeated choice does not list the same hits twice; each success appends its rows after those
    // already listed.
    if (state_chosen(cbostate1) && cbostate1->currentText() != CboState->currentText() &&
        ModSOAP::searchStateFreq(cbostate1->currentData().toInt(), Text1->text(), QString()))
        list_state_hits(cbostate1->currentText());
    if (state_chosen(cbostate2) && cbostate2->currentText() != CboState->currentText() &&
        ModSOAP::searchStateFreq(cbostate2->currentData().toInt(), Text1->text(), QString()))
        list_state_hits(cbostate2->currentText());
}

void frm_rr_search::list_state_hits(const QString& state_text) {
    const QString subtone = Combo2->currentIndex() > 0 ? Combo2->currentText() : QString();
    // Reads the globals that searchStateFreq filled; taking the smaller of the count and the
    // vector size keeps indexing inside the vector.
    const int count =
        std::min<int>(g_state_search_count, static_cast<int>(g_state_search_hits.size()));
    for (int i = 0; i < count; ++i) {
        const SearchHit& hit = g_state_search_hits[static_cast<size_t>(i)];
        // With a subtone chosen, only hits whose tone text equals the box text exactly are kept.
        if (!subtone.isEmpty() && hit.tone != subtone) continue;
        const int mode = platform::val_int(hit.mode);
        // A mode number outside the name table gives an empty name rather than a read past its
        // end.
        const QString mode_name =
            mode >= 0 && mode < static_cast<int>(g_directory_mode_names.size())
                ? g_directory_mode_names[static_cast<size_t>(mode)]
                : QString();
        QString tag;
        // Only the first tag is shown, and only for ids 1 to 217, the range the name table is
        // indexed by.
        if (hit.tag_count > 0 && !hit.tags.empty() && hit.tags[0].tagId >= 1 &&
            hit.tags[0].tagId <= 217)
            tag = g_service_tag_names[static_cast<size_t>(hit.tags[0].tagId)];
        auto* row = new QTreeWidgetItem(QStringList{
            frequency_text(hit.out), hit.descr, hit.alpha, hit.callsign, hit.tone, mode_name,
            hit.class_, tag, QString(), state_text, QString::number(hit.scid),
            QString::number(hit.sid), QString::number(hit.aid), QString::number(hit.ctid)});
        ListView2->addTopLevelItem(row);
        // For a county id, each earlier row (every row but this one, which is last) with the same
        // ctid and a county lends its name, and the last such row wins.
        if (hit.ctid > 0) {
            for (int r = 0; r + 1 < ListView2->topLevelItemCount(); ++r) {
                const QTreeWidgetItem* earlier = ListView2->topLevelItem(r);
                if (platform::val_int(earlier->text(kCtid)) == hit.ctid &&
                    !earlier->text(kCounty).isEmpty())
                    row->setText(kCounty, earlier->text(kCounty));
            }
            // The server is asked only when no listed row had the county, so a county already on
            // the list is not fetched again.
            if (row->text(kCounty).isEmpty() && ModSOAP::getCountyInfo_brief(hit.ctid))
                row->setText(kCounty, g_county_info.countyName);
        }
        // Repainting per row makes rows appear while county look-ups are still running.
        ListView2->viewport()->repaint();
    }
}

void frm_rr_search::Text1_KeyDown(int& key_code, int) {
    // 13 is Enter, which searches at once, without the Timer2 delay.
    if (key_code == 13) Command2_Click();
}

void frm_rr_search::Text1_KeyPress(int& key_ascii) {
    // A key the decimal filter swallows is set to 0 through the reference.
    if (textmodule::filter_decimal_key(key_ascii) == KeyVerdict::Swallow) key_ascii = 0;
}

void frm_rr_search::CboState_Click() {
    // The tooltip shows the chosen state in full where the box may be too narrow.
    CboState->setToolTip(CboState->currentText());
}

// --- results -------------------------------------------------------------------------

void frm_rr_search::set_view_colour(int index, bool green) {
    QPushButton* button = Command3[index];
    if (!button) return;
    // The property, not the colour, is what view_is_green reads.
    button->setProperty("green", green);
    button->setStyleSheet(green ? QStringLiteral("background-color: #00FF00;") : QString());
}

bool frm_rr_search::view_is_green(int index) const {
    const QPushButton* button = Command3[index];
    return button && button->property("green").toBool();
}

void frm_rr_search::ListView2_Click() {
    if (ListView2->topLevelItemCount() == 0) return;
    // All three go grey first; with a current row, each turns green only when its id column holds
    // a number above 0.
    for (int i = 0; i < 3; ++i)
        set_view_colour(i, false);
    const QTreeWidgetItem* row = ListView2->currentItem();
    if (!row) return;
    set_view_colour(1, platform::val_int(row->text(kSid)) > 0);
    set_view_colour(2, platform::val_int(row->text(kAid)) > 0);
    set_view_colour(0, platform::val_int(row->text(kCtid)) > 0);
}

void frm_rr_search::Command3_Click(int index) {
    // A grey button does nothing, so only rows with an id above 0 reach a page.
    if (!view_is_green(index)) return;
    const QTreeWidgetItem* row = ListView2->currentItem();
    const QString site = radioref::web_site();
    // With no current row or no site set, nothing opens.
    if (!row || site.isEmpty()) return;
    QString path;
    if (index == 0) path = QStringLiteral("/modules.php?name=RR&ctid=") + row->text(kCtid);
    if (index == 1) path = QStringLiteral("/apps/db/?sid=") + row->text(kSid);
    if (index == 2) path = QStringLiteral("/modules.php?name=RR&aid=") + row->text(kAid);
    platform::open_url(site + path);
}

void frm_rr_search::Command4_Click() {
    // The second argument works out as kColumnCount - kState = 14 - 9 = 5.
    listviewmod::copy_all_rows(ListView2, kColumnCount - kState);
}

void frm_rr_search::get_country_data() {
    // Nothing happens without a country id above 0.
    if (g_directory_account.country_id <= 0) return;
    // The box is cleared before the request, so a failed request or zero states leaves it empty
    // with "Reading States" shown.
    CboState->clear();
    lbl_status->setText(QStringLiteral("Reading States "));
    g_state_count = 0;
    if (!ModSOAP::getCountryInfo(g_directory_account.country_id) || g_state_count <= 0) return;
    lbl_status->setText(QStringLiteral("Please select State."));
    // Item 0 is the prompt, with data -1, which state_chosen ignores; each state item's data is
    // its position i in g_state_list.
    CboState->addItem(QStringLiteral(">>>  Select State <<<"), -1);
    // The loop stops at whichever of g_state_count and the list size is smaller.
    for (int i = 0; i < g_state_count && i < static_cast<int>(g_state_list.size()); ++i)
        CboState->addItem(g_state_list[static_cast<size_t>(i)].code + QStringLiteral(" / ") +
                              g_state_list[static_cast<size_t>(i)].name,
                          i);
    CboState->setEnabled(true);
    CboState->setCurrentIndex(0);
}
