// Layout rules, the window drag, the File and Settings menus, the developer
// tools, the directory's web pages, and the address box that finds a zip
// code.

#include "directory_import/frm_import_rr.h"

#include "core/model_state.h"
#include "directory/call_cycle.h"
#include "directory/catalogue_records.h"
#include "directory/client_helpers.h"
#include "directory/directory_account.h"
#include "directory/directory_settings.h"
#include "directory/geocoding.h"
#include "directory/rr_client.h"
#include "directory/trunk_records.h"
#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "platform/shell.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <pugixml.hpp>

using platform::px_to_twips;
using platform::twips_to_px;

namespace {

// tw turns pixels into twips and px turns twips back into pixels, so the layout can be worked in
// twips.
int tw(int px) {
    return px_to_twips(px);
}
int px(int twips) {
    return twips_to_px(twips);
}

} // namespace

// Layout happens only from 6000 twips of height. The tab control gets the height minus 4960 twips,
// and the frames, trees and status bar are placed from that.
void FrmImportRR::align() {
    const int h = tw(height());
    if (h < 6000) return;
    // 1 - 3.
    const int top_bar = menu_bar ? menu_bar->height() : 0;
    // The menu bar sits at the origin at its preferred size.
    menu_bar->setGeometry(0, 0, menu_bar->sizeHint().width(), menu_bar->sizeHint().height());
    SSTab1->resize(SSTab1->width(), px(h - 4960));
    // Frame3 is placed directly under the tab control, so it has to follow the tab's resize.
    Frame3->move(Frame3->x(), SSTab1->y() + SSTab1->height());
    // Example: a window 9000 twips high gives a tab of 4040 twips and trees of about 3045 twips.
    TV1->resize(TV1->width(), px(tw(SSTab1->height()) - 995));
    // The second tree always mirrors the first tree's height.
    tv2->resize(tv2->width(), TV1->height());
    Frame3->resize(px(tw(width()) - 500), Frame3->height());
    // 4.
    ListView7->resize(px(tw(SSTab1->width()) - 500), std::max(0, px(h - 7300)));
    ListView8->setGeometry(ListView7->geometry());
    // 5.
    place_tree_buttons();
    place_tree_rows();
    // 6.
    for (int i = 0; i <= 6; ++i)
        Picture6[i]->resize(px(tw(SSTab1->width()) - 200), TV1->height());
    // 7. Status bar and its panes.
    const int bar_height = 22;
    // The bar is 22 px high at the bottom. Pane 1 holds the left quarter, pane 2 the middle half
    // and pane 0 the rest on the right. Each pane is inset 4 px on the left and 3 px top and
    // bottom.
    status_bar->setGeometry(0, height() - bar_height, width(), bar_height);
    // Example: at 800 px wide, pane 1 is at x 4 with width 196, pane 2 at 204 with width 396, and
    // pane 0 at 604 with width 196.
    const int pane1 = width() / 4, pane2 = width() / 2;
    const int lefts[3] = {pane1 + pane2, 0, pane1};
    const int widths[3] = {width() - pane1 - pane2, pane1, pane2};
    for (int i = 0; i < 3; ++i)
        Picture7[i]->setGeometry(lefts[i] + 4, 3, std::max(0, widths[i] - 4), bar_height - 6);
    // The progress bar fills pane 1 and the status label fills pane 2.
    ProgressBar2->setGeometry(0, 0, Picture7[1]->width(), Picture7[1]->height());
    lbl_status->setGeometry(0, 0, Picture7[2]->width(), Picture7[2]->height());
    (void)top_bar;
}

// The row's top is measured in the tab control, tab bar included; the row
// itself lies on the "Data" page, which begins under the tab bar. The page
// gets its place from the tab control once that is laid out, so this runs
// again whenever the page is resized.
void FrmImportRR::place_tree_buttons() {
    // This is the page's offset inside the tab control, used to turn the tab-relative top into a
    // page position.
    const int page_top = Picture6[0]->mapTo(SSTab1, QPoint(0, 0)).y();
    for (int i = 0; i < 2; ++i)
        Picture5[i]->move(Picture5[i]->x(), px(tw(SSTab1->height()) - 495) - page_top);
}

// The first row keeps room for the tick counter unless the second tree
// begins sooner; the second row lies under the second tree, or after the
// first row while that tree is not shown.
void FrmImportRR::place_tree_rows() {
    const int gap = px(60);
    int first = Label3->geometry().right() + 1 + px(30);
    if (!tv2->isHidden()) {
        Picture5[1]->move(tv2->x(), Picture5[1]->y());
        // The width can come out negative when the second tree starts left of the first row. The
        // resize below floors it at 0.
        first = std::min(first, tv2->x() - gap - Picture5[0]->x());
    } else {
        Picture5[1]->move(Picture5[0]->x() + first + gap, Picture5[1]->y());
    }
    Picture5[0]->resize(std::max(0, first), Picture5[0]->height());
}

// The tree's widths are reckoned in the tab control, whose page is a few
// pixels narrower than the control itself: at full width the tree would
// reach past the page's right edge. It keeps the margin it has on the left.
void FrmImportRR::keep_trees_on_page() {
    // Example: a page 600 px wide with the tree at x 10 caps the tree at 580 px.
    TV1->setMaximumWidth(std::max(0, Picture6[0]->width() - 2 * TV1->x()));
}

void FrmImportRR::Form_Resize() {
    // Layout is skipped before loading is done and while the window is minimised or maximised.
    if (!is_loaded_ || isMinimized() || isMaximized()) return;
    // 1.
    Frame9->move(Command2->x() + Command2->width() + px(120), Frame9->y());
    // 2.
    if (tw(width()) < 11600) {
        // The window is held to a minimum width of 11600 twips.
        resize(px(11600), height());
        return; // the resize that follows lays the window out
    }
    // 3.
    if (tw(width()) > 11600) {
        // Above the minimum, the tab follows the window width less 330 twips. At exactly 11600
        // twips only align runs.
        SSTab1->resize(px(tw(width()) - 330), SSTab1->height());
        ListView6->resize(px(tw(Picture6[5]->width()) - 200), ListView6->height());
        if (tv2->isVisible()) {
            // With both trees shown, each gets half of the tab width less 200 twips. The second
            // tree starts 50 twips after the first one ends, and its button row follows it.
            const int half = (SSTab1->width() - px(200)) / 2;
            TV1->resize(half, TV1->height());
            tv2->setGeometry(TV1->x() + half + px(50), tv2->y(), half, tv2->height());
            Picture5[1]->move(tv2->x(), Picture5[1]->y());
        } else {
            TV1->resize(SSTab1->width() - px(200), TV1->height());
        }
    }
    // 4.
    align();
}

void FrmImportRR::resizeEvent(QResizeEvent* event) {
    // The base class handles the event first, then the form lays itself out.
    QWidget::resizeEvent(event);
    Form_Resize();
}

// The argument is ignored. ListView6 keeps margins of 450 twips across and 700 down inside page 5,
// each floored at 0.
void FrmImportRR::Picture6_Resize(int) {
    ListView6->resize(std::max(0, px(tw(Picture6[5]->width()) - 450)),
                      std::max(0, px(tw(Picture6[5]->height()) - 700)));
}

void FrmImportRR::Command6_Click() {
    // The window is set to 15000 twips high, then laid out again.
    resize(width(), px(15000));
    align();
}

// The window drag by its background (positions in twips).
void FrmImportRR::Form_MouseDown(int button, int x, int y) {
    // Only button 1 (left) starts a drag. The stored offsets add 120 and 500 twips to the press
    // point.
    if (button != 1) return;
    dragging = 1;
    drag_x = x + 120;
    drag_y = y + 500;
}

void FrmImportRR::Form_MouseMove(int button, int, int) {
    if (button != 1 || dragging != 1) return;
    const QPoint cursor = QCursor::pos();
    // The window's new top-left is the cursor in twips less the stored offset, converted back to
    // pixels.
    move(px(tw(cursor.x()) - drag_x), px(tw(cursor.y()) - drag_y));
}

void FrmImportRR::Form_MouseUp(int) {
    dragging = 0;
}

void FrmImportRR::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Any button other than the left one is passed on as 2.
    Form_MouseDown(event->button() == Qt::LeftButton ? 1 : 2, tw(at.x()), tw(at.y()));
}

void FrmImportRR::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Moves count as dragging only while the left button is held.
    Form_MouseMove(event->buttons() & Qt::LeftButton ? 1 : 0, tw(at.x()), tw(at.y()));
}

void FrmImportRR::mouseReleaseEvent(QMouseEvent*) {
    // Releasing any button ends the drag.
    Form_MouseUp(1);
}

// The background: a band over the top 30 % of the window that fades from
// light cyan to white downwards.
void FrmImportRR::Form_Activate() {
    // Activating the window only asks for a repaint; paintEvent draws the band.
    update();
}

void FrmImportRR::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int h = tw(height());
    double r = 255;
    const double step = h > 0 ? 127.0 / h : 0;
    // The red part starts at 255 and loses 127/height per twip, stepping every 15 twips up to the
    // top. Example: at 10000 twips high, 201 lines are drawn and the top line's red is about 216.
    for (int y = static_cast<int>(0.3 * h); y >= 0; y -= 15) {
        r -= step * 15;
        painter.setPen(QColor(std::clamp(static_cast<int>(r), 0, 255), 255, 255));
        painter.drawLine(0, px(y), width(), px(y));
    }
}

void FrmImportRR::mouseDoubleClickEvent(QMouseEvent*) {
    Form_DblClick();
}

void FrmImportRR::LoadMenuItem_Click() {
    CommonDialog& dialog = *CDialog;
    dialog.DialogTitle = QStringLiteral("Load XML File");
    dialog.DefaultExt = QStringLiteral("xml");
    dialog.InitDir = g_rr_data_folder;
    dialog.FileName = g_rr_data_folder + QStringLiteral("/*.xml");
    dialog.Filter = QStringLiteral("XML (*.xml)|*.xml|WSDL (*.wsdl)|*.wsdl|Text (*.txt)|*.txt");
    dialog.ShowOpen();
    const QString path = dialog.FileName;
    // A cancelled dialog or an empty path reads nothing.
    if (dialog.CancelError || path.isEmpty()) return;
    QStringList lines;
    if (!platform::read_lines(path, lines)) {
        platform::msgbox(QStringLiteral("Load XML: 53 - File not found"), platform::kMsgCritical);
        return;
    }
    QString text;
    // The lines are joined with nothing between them, and events are handled after each line. The
    // same text then goes into both globals.
    for (const QString& line : lines) {
        text += line;
        platform::do_events();
    }
    g_http_text = text;
    g_xml_file_text = text;
}

void FrmImportRR::SaveMenuItem_Click() {
    CommonDialog& dialog = *CDialog;
    dialog.DialogTitle = QStringLiteral("Save XML File");
    dialog.DefaultExt = QStringLiteral("xml");
    dialog.InitDir = g_rr_data_folder;
    dialog.FileName = g_rr_data_folder + QStringLiteral("/Text.xml");
    dialog.Filter = QStringLiteral("XML (*.xml)|*.xml|Text (*.txt)|*.txt");
    dialog.ShowSave();
    const QString path = dialog.FileName;
    if (dialog.CancelError || path.isEmpty()) return;
    QString text = g_xml_file_text;
    // Each "\n" becomes "\r\n", and one more "\r\n" is written at the end.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (!platform::write_text(path, text + QStringLiteral("\r\n")))
        platform::msgbox(QStringLiteral("Save XML: 75 - Path/File access error"),
                         platform::kMsgCritical);
}

void FrmImportRR::ViewMenuItem_Click() {
    // The check mark is the whole command: nothing is shown.
}

void FrmImportRR::ExitMenuItem_Click() {
    close();
}

// The text is parsed as UTF-8 with pugixml. On success the View item is enabled and true is
// returned. On failure a message is shown, the item is disabled and false is returned.
bool FrmImportRR::check_xml(const QString& text) {
    pugi::xml_document doc;
    const QByteArray bytes = text.toUtf8();
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!result) {
        int line = 1, position = 1;
        for (qsizetype i = 0; i < result.offset && i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ++line;
                position = 1;
            } else {
                ++position;
            }
        }
        platform::msgbox(
            QStringLiteral("Error occured when parsing the XML file\r\n\r\nError Code: ") +
                QString::number(static_cast<int>(result.status)) +
                QStringLiteral("\r\nLine Number: ") + QString::number(line) +
                QStringLiteral("\r\nLine Position: ") + QString::number(position) +
                QStringLiteral("\r\nReason: ") + QString::fromUtf8(result.description()) +
                QStringLiteral("\r\n") + text + QStringLiteral("\r\n"),
            platform::kMsgExclamation, QStringLiteral("XML Parse Error"));
        ViewMenuItem->setEnabled(false);
        return false;
    }
    ViewMenuItem->setEnabled(true);
    return true;
}

// "Database Address" and "Serv": the directory's address, and for a plain
// http address whether the credentials may go there unencrypted. The answer
// is kept for that address alone; a cancelled box changes nothing.
void FrmImportRR::DBaseAddrMenuItem_Click() {
    const QString address =
        platform::inputbox(QStringLiteral("Directory service address (ending in /soap2/):"),
                           QStringLiteral("Database Address"), radioref::service_base_address())
            .trimmed();
    // An empty or cancelled entry changes nothing.
    if (address.isEmpty()) return;
    radioref::set_setting(QStringLiteral("rr_base_address"), address);
    // The endpoint index restarts at 0, and the stored base is read back through
    // service_base_address rather than taken from the raw entry.
    g_dbase_endpoint.index = 0;
    g_dbase_endpoint.base_address = radioref::service_base_address();
    // The question is asked only when the scheme is http, compared case-insensitively. Its default
    // button is the second one.
    if (QUrl(address).scheme().toLower() != QLatin1String("http")) return;
    const int answer = platform::msgbox(
        QStringLiteral("Allow the user name and password to be sent over plain "
                       "http (not encrypted) to ") +
            address + QStringLiteral("?"),
        platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
        QStringLiteral("Database Address"));
    radioref::set_plain_http_allowed(address, answer == platform::kAnswerYes);
}

void FrmImportRR::Command14_Click() {
    DBaseAddrMenuItem_Click();
}

void FrmImportRR::Check10_Click() {
    // Unticking the box calls soap_log with an empty text and 1.
    if (!Check10->isChecked()) ModSOAP::soap_log(QString(), 1);
}

void FrmImportRR::Check10_MouseDown(int button) {
    // A right-click announces the path of the stored wsdl file, then deletes the file if it
    // exists.
    if (button != 2) return;
    const QString path = g_rr_data_folder + QStringLiteral("/RR_Soap.wsdl");
    platform::msgbox(QStringLiteral("deleting wsdl: ") + path);
    if (!QFile::exists(path)) {
        platform::msgbox(QStringLiteral("file not found"));
        return;
    }
    QFile::remove(path);
}

void FrmImportRR::Label1_MouseDown(int, int button) {
    // A right-click on Label1 shows the otherwise hidden Check10.
    if (button == 2) Check10->show();
}

void FrmImportRR::Command4_Click() {
    // Each click flips Timer3 between running and stopped.
    Timer3->setEnabled(!Timer3->Enabled());
}

void FrmImportRR::Command8_Click() {
    const QString base = radioref::service_base_address();
    if (base.isEmpty()) return;
    platform::HttpClient client;
    // The wsdl is fetched from the directory's base address, and its text is shown in
    // RichTextBox1.
    const platform::HttpResult reply = client.get(base + QStringLiteral("index.php?wsdl&v=18"));
    RichTextBox1->setText(platform::http_text(reply.body));
}

// The address is built from the chosen county and the system or agency id. An empty string means
// there is nothing to open.
QString FrmImportRR::web_page(int index) const {
    const QString site = radioref::web_site();
    if (site.isEmpty()) return QString();
    const bool trunk = catalogue_type == 0;
    const CountySummary* county = nullptr;
    // The county index is 1-based and must fit both the county list and county_count.
    if (county_index >= 1 && county_index - 1 < static_cast<int>(g_state_info.counties.size()) &&
        county_index - 1 < g_state_info.county_count)
        county = &g_state_info.counties[static_cast<size_t>(county_index - 1)];
    qint32 id = -1;
    const int at = CboSystem->currentIndex() >= 0 ? CboSystem->currentData().toInt() : -1;
    if (at >= 0) {
        // For catalogue type 3, the system combo's item data indexes the country agency list.
        // Otherwise it indexes the state lists while the county combo is at index 0 or below, and
        // the county lists when a county is chosen.
        if (catalogue_type == 3) {
            if (at < static_cast<int>(g_country_agency_list.size()))
                id = g_country_agency_list[static_cast<size_t>(at)].id;
        } else {
            const bool state_lists = CboCounty->currentIndex() <= 0;
            const auto& systems = state_lists ? g_state_info.systems : g_county_info.systems;
            const auto& agencies = state_lists ? g_state_info.agencies : g_county_info.agencies;
            // Trunk systems give their sid, other catalogue types their aid.
            if (trunk && at < static_cast<int>(systems.size()))
                id = systems[static_cast<size_t>(at)].sid;
            if (!trunk && at < static_cast<int>(agencies.size()))
                id = agencies[static_cast<size_t>(at)].aid;
        }
    }
    const QString county_id = county ? QString::number(county->ctid) : QString();
    // Only pages 0, 1, 3, 6, 103 and 106 exist. Example: page 6 of trunk sid 1234 gives site +
    // "/apps/db/?sid=1234".
    switch (index) {
    case 0:
        return county ? site + QStringLiteral("/db/browse/ctid/") + county_id +
                            QStringLiteral("/updates")
                      : QString();
    case 1:
        if (id < 0) return QString();
        return site + (trunk ? QStringLiteral("/db/sid/") : QStringLiteral("/db/aid/")) +
               QString::number(id) + QStringLiteral("/updates");
    case 3:
        return county ? site + QStringLiteral("/apps/db/?ctid=") + county_id : QString();
    case 6:
        if (id < 0) return QString();
        return site +
               (trunk ? QStringLiteral("/apps/db/?sid=") : QStringLiteral("/apps/db/?aid=")) +
               QString::number(id);
    case 103:
        return county ? site + QStringLiteral("/modules.php?name=RR&ctid=") + county_id : QString();
    case 106:
        if (id < 0) return QString();
        return site +
               (trunk ? QStringLiteral("/modules.php?name=TRSDB&sid=")
                      : QStringLiteral("/modules.php?name=RR&aid=")) +
               QString::number(id);
    default:
        return QString();
    }
}

void FrmImportRR::Command7_Click(int index) {
    const QString page = web_page(index);
    if (!page.isEmpty()) platform::open_url(page);
}

void FrmImportRR::Label1_DblClick(int index) {
    // Labels 1 and 2 offer to clear the stored user name and password.
    if (index == 1 || index == 2) {
        if (platform::msgbox(QStringLiteral("Clear data?"), platform::kMsgYesNo) == platform::kAnswerYes) {
            UNameTxt->clear();
            UPassTxt->clear();
        }
        return;
    }
    if (index == 3 || index == 6) {
        // Labels 3 and 6 open pages 103 and 106.
        const QString page = web_page(100 + index);
        if (!page.isEmpty()) platform::open_url(page);
    }
}

int FrmImportRR::list_CopyToClip(QTreeWidget* list, bool headers, int first, int last, bool all) {
    if (!list) return -1;
    // last = -1 means the column count. Header cells run from first to last, limited to existing
    // columns. Each row starts with column 0 and then adds columns first to last - 1.
    if (last == -1) last = list->columnCount();
    QString text;
    if (headers) {
        for (int c = first; c <= last && c < list->columnCount(); ++c)
            text += list->headerItem()->text(c) + QLatin1Char('\t');
        text += QStringLiteral("\r\n");
    }
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        // Only selected rows are copied unless all is set.
        if (!all && !item->isSelected()) continue;
        QString line = item->text(0);
        for (int k = first; k <= last - 1; ++k)
            line += QLatin1Char('\t') + item->text(k);
        text += line + QStringLiteral("\r\n");
    }
    // The clipboard is emptied and events are handled before the new text is set. The return value
    // is -1 for no list and 0 otherwise.
    platform::set_clipboard_text(QString());
    platform::do_events();
    platform::set_clipboard_text(text);
    return 0;
}

// The second argument is ignored. The text is trimmed, an empty result becomes one space, and it
// is then padded or cut to exactly 10 characters. Example: "  Fire  " becomes "Fire      ".
QString FrmImportRR::SpcCT(const QString& text, int) {
    QString t = text.trimmed();
    if (t.isEmpty()) t = QStringLiteral(" ");
    return t.leftJustified(10, QLatin1Char(' '), true);
}

void FrmImportRR::address_lookup(const QString& address) {
    // An empty address skips the request, but zipsearch still runs.
    if (!address.isEmpty()) {
        ZipCodeTxt->clear();
        const QString url = geocoding::request_url(address);
        if (!url.isEmpty()) {
            platform::HttpClient client;
            // The request waits up to 15000 for the reply.
            const platform::HttpResult reply = client.get(url, 15000);
            const QString text = platform::http_text(reply.body);
            const QString refused = geocoding::refusal(text);
            // A refusal message is shown, but the reply is still parsed.
            if (!refused.isEmpty()) platform::msgbox(refused, platform::kMsgExclamation);
            const geocoding::GeocodeResult result =
                geocoding::parse_reply(geocoding::clean_reply(text));
            if (result.has_postal) ZipCodeTxt->setText(result.postal_passage);
            // When a reply has both a postal code and a zip, the zip wins because it is set last.
            if (result.has_zip) ZipCodeTxt->setText(result.zip);
        }
    }
    platform::do_events();
    zipsearch();
}
