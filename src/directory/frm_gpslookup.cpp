/*
 * A single-instance window that finds the coordinates of a street address, zip code, county
 * centre, place or airport code. The five options pick the kind of search and enable only that
 * kind's frame. A county centre is read from the unscrambled local list. Any other kind sends a
 * geocoding request; its cleaned reply is set into the hidden gpsdata box, whose change handler
 * fills the latitude and longitude boxes and can write a map page. Form_Load restores the fields
 * from the settings, and closeEvent saves them back before the window is deleted.
 */
#include "directory/frm_gpslookup.h"

#include "core/bas_registry.h"
#include "core/conversion_error.h"
#include "core/csv_fields.h"
#include "core/text_scrambler.h"
#include "directory/directory_settings.h"
#include "directory/geocoding.h"
#include "directory/gps_conversions.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/shell.h"
#include "platform/special_folders.h"
#include "platform/text_file.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using platform::twips_to_px;

namespace {

// The guarded pointer turns null when the window, deleted on close, goes away; show_window then
// builds a fresh one.
QPointer<frm_gpslookup> g_gps_window;

constexpr int kGeocodeTimeoutMs = 30000;

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

QString setting(const char* name, const QString& fallback = QString()) {
    return radioref::get_setting(QLatin1String(name), fallback);
}

// Enter runs the search and is swallowed.
void search_on_enter(QLineEdit* box, frm_gpslookup* window) {
    auto* keys = platform::KeyBridge::attach(box);
    // Key 13 (Enter) starts the search. Setting key to 0 keeps the box from handling the key
    // itself.
    keys->KeyPress = [window](int& key) {
        if (key != 13) return;
        key = 0;
        window->Command3s_Click();
    };
}

} // namespace

frm_gpslookup::frm_gpslookup(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    Form_Load();
}

frm_gpslookup::~frm_gpslookup() = default;

frm_gpslookup* frm_gpslookup::instance() {
    return g_gps_window;
}

frm_gpslookup* frm_gpslookup::show_window() {
    if (!g_gps_window) g_gps_window = new frm_gpslookup;
    g_gps_window->show();
    g_gps_window->raise();
    return g_gps_window;
}

void frm_gpslookup::build() {
    setObjectName(QStringLiteral("frm_gpslookup"));
    setWindowTitle(QStringLiteral("GPS Location Search"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips_to_px(7800), twips_to_px(6200));
    // The option index is the search kind that kind() returns and Command1_Click switches on: 0
    // street, 1 zip, 2 county centre, 3 place, 4 airport.
    const char* kinds[] = {"Street Address:", "US Zipcode:", "County Centre:", "Place Of Interest:",
                           "Airport 3 Letter Code:"};
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kinds[i]), this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        place(option, 120, 120 + i * 780, 2400, 255);
        Option1.set(i, option);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("Picture3(%1)").arg(i));
        // Each frame sits 780 twips below the previous one, level with its option, and holds that
        // option's input boxes.
        place(frame, 2580, 60 + i * 780, 5100, 720);
        Picture3.set(i, frame);
    }
    text1s = new QComboBox(Picture3[0]);
    text1s->setObjectName(QStringLiteral("text1s"));
    text1s->setEditable(true);
    place(text1s, 60, 60, 2400, 315);
    Text2s = new QLineEdit(Picture3[0]);
    Text2s->setObjectName(QStringLiteral("Text2s"));
    place(Text2s, 2520, 60, 2500, 315);
    Combo1 = new QComboBox(Picture3[0]);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    place(Combo1, 60, 390, 1600, 315);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    Check1 = new QCheckBox(QStringLiteral("State:"), Picture3[0]);
    Check1->setObjectName(QStringLiteral("Check1"));
    place(Check1, 1720, 390, 900, 315);
    Combo1s = new QComboBox(Picture3[0]);
    Combo1s->setObjectName(QStringLiteral("Combo1s"));
    place(Combo1s, 2640, 390, 900, 315);
    Text3s = new QLineEdit(Picture3[1]);
    Text3s->setObjectName(QStringLiteral("Text3s"));
    Text3s->setMaxLength(6);
    place(Text3s, 60, 60, 1200, 315);
    Combo3 = new QComboBox(Picture3[2]);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    place(Combo3, 60, 60, 4900, 315);
    // Combo4 is never shown. It holds the unscrambled county lines in file order, and Combo3's
    // item data indexes into it after Combo3 is sorted.
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->hide();
    Text2 = new QLineEdit(Picture3[3]);
    Text2->setObjectName(QStringLiteral("Text2"));
    place(Text2, 60, 60, 4900, 315);
    Text3 = new QLineEdit(Picture3[4]);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(4);
    place(Text3, 60, 60, 900, 315);

    const char* results[] = {"Text7s", "Text8s", "Text4", "Text5"};
    QLineEdit** boxes[] = {&Text7s, &Text8s, &Text4, &Text5};
    for (int i = 0; i < 4; ++i) {
        *boxes[i] = new QLineEdit(this);
        (*boxes[i])->setObjectName(QString::fromLatin1(results[i]));
        place(*boxes[i], 120 + i * 1500, 4140, 1400, 315);
    }
    // Text4s is hidden. It holds the street text with blanks turned to "+" for the request
    // address, and a parsed reply can replace it with its postal text.
    Text4s = new QLineEdit(this);
    Text4s->setObjectName(QStringLiteral("Text4s"));
    Text4s->hide();
    // gpsdata is hidden. Setting its text fires gpsdata_Change, which parses the reply.
    gpsdata = new QTextEdit(this);
    gpsdata->setObjectName(QStringLiteral("gpsdata"));
    gpsdata->hide();
    connect(gpsdata, &QTextEdit::textChanged, this, [this] { gpsdata_Change(); });
    Check2 = new QCheckBox(QStringLiteral("Show Map"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    place(Check2, 120, 4560, 1500, 255);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    place(Label1, 120, 4860, 7500, 255);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    place(Label2, 120, 5160, 7500, 255);

    const std::pair<QPushButton**, const char*> buttons[] = {{&Command3s, "Find GPS data"},
                                                             {&Command26, "Show Map"},
                                                             {&Command19, "Copy GPS"},
                                                             {&Command24, "Clear"},
                                                             {&Command3, "Close"}};
    const char* names[] = {"Command3s", "Command26", "Command19", "Command24", "Command3"};
    for (int i = 0; i < 5; ++i) {
        *buttons[i].first = new QPushButton(QString::fromLatin1(buttons[i].second), this);
        (*buttons[i].first)->setObjectName(QString::fromLatin1(names[i]));
        place(*buttons[i].first, 120 + i * 1500, 5580, 1400, 375);
    }
    connect(Command3s, &QPushButton::clicked, this, [this] { Command3s_Click(); });
    connect(Command26, &QPushButton::clicked, this, [this] { Command26_Click(); });
    connect(Command19, &QPushButton::clicked, this, [this] { Command19_Click(); });
    connect(Command24, &QPushButton::clicked, this, [this] { Command24_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Enter starts a search from the zip, airport and place boxes only.
    for (QLineEdit* box : {Text3s, Text3, Text2})
        search_on_enter(box, this);
    Inet2 = new platform::HttpClient(this);
}

void frm_gpslookup::fill_combostate() {
    Combo1s->clear();
    for (const char* code :
         {"AK", "AL", "AR", "AS", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "GU", "HI",
          "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MP",
          "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA",
          "PR", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY"})
        Combo1s->addItem(QString::fromLatin1(code));
    // The state index from this separate store is applied first. Form_Load overrides it from
    // "gps_state" whenever that value is in range.
    const int index = platform::val_int(basRegistry::get_setting(
        QStringLiteral("gpsstate"), QStringLiteral("0x"), QStringLiteral("gps")));
    if (index >= 0 && index < Combo1s->count()) Combo1s->setCurrentIndex(index);
}

void frm_gpslookup::read_county_centres() {
    const QString path = g_county_centres_file.isEmpty()
                             ? platform::program_folder() + QStringLiteral("/editor.dll")
                             : g_county_centres_file;
    QStringList lines;
    platform::read_lines(path, lines);
    // An empty or unreadable file still yields one blank item in each box.
    if (lines.isEmpty()) lines.append(QString()); // the first read happens before the end test
    QStringList items;
    for (int i = 0; i < lines.size(); ++i) {
        QString line;
        // A line that fails to unscramble is kept as an empty item, so item i of Combo4 always
        // matches line i of the file.
        try {
            line = algmeen::unscramble_text(lines[i]);
        } catch (const algmeen::conversion_error&) {
        }
        Combo3->addItem(
            algmeen::csv_field(line, 0) + QStringLiteral(" / ") + algmeen::csv_field(line, 1), i);
        Combo4->addItem(line);
    }
    // Sorting reorders Combo3's items but keeps each item's data, its line number in Combo4. No
    // county is selected at first.
    Combo3->model()->sort(0);
    Combo3->setCurrentIndex(-1);
}

void frm_gpslookup::Form_Load() {
    fill_combostate();
    Combo3->clear();
    Combo4->clear();
    Combo1->clear();
    Combo1->addItems(
        {"US", "Canada", "Australia", "New Zealand", "Ziv Avuzeravizo", "Germany", "UK"});
    Combo1->setCurrentIndex(0);
    read_county_centres();

    // An out-of-range index leaves the default selection. The "0x" defaults read as 0, the first
    // entry.
    const int country = platform::val_int(setting("gps_country", QStringLiteral("0x")));
    if (country >= 0 && country < Combo1->count()) Combo1->setCurrentIndex(country);
    const int state = platform::val_int(setting("gps_state", QStringLiteral("0x")));
    if (state >= 0 && state < Combo1s->count()) Combo1s->setCurrentIndex(state);
    text1s->setEditText(setting("gps_street"));
    Text2s->setText(setting("gps_city"));
    Text3s->setText(setting("gps_zip"));
    Text2->setText(setting("gps_poi", QStringLiteral("Grand Canyonx")));
    Text3->setText(setting("gps_air", QStringLiteral("AMSx")));
    // Only options 1 to 4 are read, and the last one stored as "True" wins. Option 0 (street) is
    // chosen when none of them is set.
    int chosen = 0;
    for (int i = 1; i <= 4; ++i)
        if (setting(QStringLiteral("gps_optie%1").arg(i).toLatin1().constData()) ==
            QLatin1String("True"))
            chosen = i;
    // Option1_Click is called directly because setChecked does not emit clicked, and the frames
    // must be enabled to match the option.
    Option1[chosen]->setChecked(true);
    Option1_Click(chosen);
    Check1->setChecked(setting("gps_optie5", QStringLiteral("1x")) == QLatin1String("1"));
    Check2->setChecked(setting("gps_optie6", QStringLiteral("1x")) == QLatin1String("1"));
    // This is called directly for the same reason, so the state controls match the restored
    // country.
    Combo1_Click();
}

void frm_gpslookup::Form_QueryUnload() {
    // The state index is written both to the separate store and to "gps_state"; Form_Load reads
    // both.
    basRegistry::save_setting(QStringLiteral("gpsstate"), QString::number(Combo1s->currentIndex()),
                              QStringLiteral("gps"));
    radioref::set_setting(QStringLiteral("gps_country"), QString::number(Combo1->currentIndex()));
    radioref::set_setting(QStringLiteral("gps_state"), QString::number(Combo1s->currentIndex()));
    radioref::set_setting(QStringLiteral("gps_street"), text1s->currentText());
    radioref::set_setting(QStringLiteral("gps_city"), Text2s->text());
    radioref::set_setting(QStringLiteral("gps_zip"), Text3s->text());
    radioref::set_setting(QStringLiteral("gps_poi"), Text2->text());
    radioref::set_setting(QStringLiteral("gps_air"), Text3->text());
    radioref::set_setting(QStringLiteral("gps_county"), QString::number(Combo3->currentIndex()));
    for (int i = 0; i <= 4; ++i)
        radioref::set_setting(QStringLiteral("gps_optie%1").arg(i), Option1[i]->isChecked()
                                                                        ? QStringLiteral("True")
                                                                        : QStringLiteral("False"));
    radioref::set_setting(QStringLiteral("gps_optie5"),
                          Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    radioref::set_setting(QStringLiteral("gps_optie6"),
                          Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frm_gpslookup::closeEvent(QCloseEvent* event) {
    // The settings are saved before the pending request is cancelled and the event accepted.
    // WA_DeleteOnClose then deletes the window.
    Form_QueryUnload();
    Inet2->cancel();
    event->accept();
}

int frm_gpslookup::kind() const {
    for (int i = 0; i <= 4; ++i)
        if (Option1[i] && Option1[i]->isChecked()) return i;
    return 0;
}

void frm_gpslookup::Option1_Click(int index) {
    for (int i = 0; i <= 4; ++i)
        Picture3[i]->setEnabled(i == index);
}

void frm_gpslookup::Combo1_Click() {
    const bool us = Combo1->currentText() == QLatin1String("US");
    Check1->setVisible(us);
    Combo1s->setVisible(us);
}

void frm_gpslookup::Command3s_Click() {
    Label1->clear();
    Label2->clear();
    // The airport code is upper-cased in its own box before any request uses it.
    Text3->setText(Text3->text().toUpper());
    Text4s->setText(text1s->currentText().replace(QLatin1Char(' '), QLatin1Char('+')));
    Text4->clear();
    // Every kind except the county centre goes to the geocoding service.
    if (kind() != 2) {
        Command1_Click();
        return;
    }
    // With no county selected the search does nothing, and the labels and Text4 stay cleared.
    if (Combo3->currentIndex() < 0) return;
    // The item data maps the sorted entry back to its line. Fields 2 and 3 of that line are the
    // latitude and longitude.
    const int line = Combo3->currentData().toInt();
    Combo4->setCurrentIndex(line);
    Combo3->setToolTip(Combo3->currentText());
    const QString text = Combo4->itemText(line);
    Text7s->setText(algmeen::csv_field(text, 2));
    Text8s->setText(algmeen::csv_field(text, 3));
    if (Check2->isChecked()) write_map(Text7s->text(), Text8s->text());
}

// Writes the map page of a found point; a page that cannot be written is
// said, rather than a stale one shown later.
void frm_gpslookup::write_map(const QString& latitude, const QString& longitude) {
    // Coordinates that are not numeric, such as empty boxes after a failed lookup, write no page.
    if (!platform::is_numeric(latitude) || !platform::is_numeric(longitude)) return;
    if (!mod_gps::write_map_page(latitude, longitude))
        platform::msgbox(QStringLiteral("Error, can't write the map page ") +
                             mod_gps::map_page_path(),
                         platform::kMsgExclamation);
}

void frm_gpslookup::Command1_Click() {
    QString address;
    switch (kind()) {
    case 0:
        // The parts are joined with ",+". For example, street "1 Main St", city "Town" and state
        // "TX" give "1+Main+St,+Town,+TX".
        address = Text4s->text() + QStringLiteral(",+") + Text2s->text() + QStringLiteral(",+") +
                  Combo1s->currentText();
        break;
    case 1:
        address = QStringLiteral("zipcode: ") + Text3s->text();
        break;
    case 3:
        address = Text2->text();
        break;
    case 4:
        address = Text3->text() + QStringLiteral("+airport");
        break;
    // Kind 2 never reaches here, because Command3s_Click handles county centres itself.
    default:
        return;
    }
    // The old coordinates are cleared first, so a reply without a point leaves the boxes empty
    // rather than stale.
    Text7s->clear();
    Text8s->clear();
    const QString url = geocoding::request_url(address);
    if (url.isEmpty()) {
        platform::msgbox(QStringLiteral("Error, no geocoding service address is set (directory "
                                        "setting \"gps_geocode_host\")."));
        return;
    }
    // Any earlier request is cancelled before the blocking get, which waits up to 30 seconds.
    Inet2->cancel();
    const platform::HttpResult reply = Inet2->get(url, kGeocodeTimeoutMs);
    // A failed request is handled as an empty reply text.
    const QString text = reply.ok ? platform::http_text(reply.body) : QString();
    const QString refused = geocoding::refusal(text);
    if (!refused.isEmpty()) platform::msgbox(refused, platform::kMsgExclamation);
    // Setting the text fires gpsdata_Change, which fills the coordinate boxes.
    gpsdata->setPlainText(geocoding::clean_reply(text));
}

void frm_gpslookup::gpsdata_Change() {
    const geocoding::GeocodeResult r = geocoding::parse_reply(gpsdata->toPlainText());
    // The boxes and the map change only when the reply carries a point.
    if (r.has_point) {
        Text7s->setText(r.lat);
        Text8s->setText(r.lng);
        if (Check2->isChecked()) write_map(r.lat, r.lng);
    }
    if (r.has_postal) {
        Text4s->setText(r.postal_passage);
        if (r.has_zip) Text4->setText(r.zip);
    }
}

void frm_gpslookup::Command26_Click() {
    const QString page = mod_gps::map_page_path();
    // Opens the last written map page, if one exists.
    if (!page.isEmpty() && QFile::exists(page)) platform::open_document(page);
}

void frm_gpslookup::Command19_Click() {
    // Text5 is normalised by turning its text into a number and back.
    Text5->setText(platform::num_text(platform::val(Text5->text())));
    // The clipboard gets "lat,lng", and only when both boxes are filled.
    if (!Text7s->text().isEmpty() && !Text8s->text().isEmpty())
        platform::set_clipboard_text(Text7s->text() + QLatin1Char(',') + Text8s->text());
}

void frm_gpslookup::Command24_Click() {
    // Clears only the street, the city and the county choice; the zip, place and airport boxes
    // keep their texts.
    text1s->setEditText(QString());
    Text2s->clear();
    Combo3->setCurrentIndex(-1);
}

void frm_gpslookup::Command3_Click() {
    close();
}
