/*
 * Draws text and lines through a QPainter onto a QPrinter and records, page by page, what was
 * asked so tests can read it back. Print, EndLine, Line and NewPage each pass through begin_output
 * first. On first use it opens the document, sending it to the registry setting's PDF file or to
 * the native device. After NewPage it starts the page that was left pending. Positions are kept in
 * twips and converted to device units with the printer's resolution and the scale origin. Text
 * columns advance by the width of 'W' in the cached font, so column_, x_, line_ and the page
 * record stay in step.
 */
#include "platform/printer.h"

#include "platform/registry.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kCurrentUser = static_cast<int>(0x80000001u);
const QString kKey = QStringLiteral("Software\\Tarvik\\Printer");
const QString kOutputFile = QStringLiteral("Output file");
// Converts twips to device units: at 600 dpi, 1440 twips is 600 device units.
constexpr double kTwipsPerInch = 1440.0;

// The family to draw a font name in: the name itself when the machine has
// it, else the machine's fixed-pitch font, so character columns line up.
QString drawn_family(const QString& name) {
    // Filled once on first need and reused for every later call.
    static QString fixed;
    // A family the machine has but that is not fixed-pitch also falls back, since the column
    // arithmetic assumes equal character widths.
    if (!name.isEmpty() && QFontDatabase::hasFamily(name) && QFontDatabase::isFixedPitch(name))
        return name;
    if (fixed.isEmpty()) fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    return fixed;
}
} // namespace

QString printer_output_file() {
    const auto value = reg_query_value(kCurrentUser, kKey, kOutputFile);
    // Only a string value counts; a missing value or one of another type means the native printer.
    return value && value->type == REG_SZ ? value->data.toString() : QString();
}

void set_printer_output_file(const QString& path) {
    // Deleting rather than storing "" makes printer_output_file report no file.
    if (path.isEmpty())
        reg_delete_value(kCurrentUser, kKey, kOutputFile);
    else
        reg_set_value(kCurrentUser, kKey, kOutputFile, REG_SZ, path);
}

// Overlays each text at its column, so a later item overwrites earlier characters. For example,
// "AB" at column 1 and then "X" at column 2 give "AX". A text at column 5 of an empty line is
// preceded by four spaces.
std::vector<QString> PrintedPage::text_lines() const {
    std::vector<QString> out;
    for (const PrintedText& t : texts) {
        if (t.line < 0) continue;
        if (out.size() <= static_cast<std::size_t>(t.line)) out.resize(t.line + 1);
        QString& line = out[t.line];
        const int at = std::max(0, t.column - 1);
        if (line.size() < at) line += QString(at - line.size(), u' ');
        line = line.left(at) + t.text + line.mid(at + t.text.size());
    }
    return out;
}

std::vector<std::pair<int, QString>> PrintedPage::items_on_line(int line) const {
    std::vector<std::pair<int, QString>> out;
    for (const PrintedText& t : texts)
        if (t.line == line) out.emplace_back(t.column, t.text);
    return out;
}

struct Printer::Font {
    QString name;
    double size = 0;
    int resolution = 0;
    QFont font;
    double char_width = 0; // twips
    double height = 0;     // twips
    double ascent = 0;     // device units
};

struct Printer::Device {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
};

Printer::Printer() : device_(std::make_unique<Device>()) {}

Printer::~Printer() {
    // Ending the painter here finishes an open document without counting it in documents_ended_.
    if (device_->painter.isActive()) device_->painter.end();
}

Printer& printer() {
    // Made on first use and gone with the application, before the paint
    // system it draws through.
    static Printer* instance = nullptr;
    if (!instance) {
        instance = new Printer;
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

QString Printer::font_family() const {
    return drawn_family(font_name_);
}

QPrinter* Printer::device() {
    return &device_->printer;
}

bool Printer::document_open() const {
    return device_->painter.isActive();
}

bool Printer::available() const {
    if (!printer_output_file().isEmpty()) return true;
    // A file chosen in the set-up dialog.
    const QPrinter& qp = device_->printer;
    // The setting's own file is excluded, because begin_output put it there; only a file left by
    // the set-up dialog counts.
    if (qp.outputFormat() == QPrinter::PdfFormat && !qp.outputFileName().isEmpty() &&
        qp.outputFileName() != setting_file_)
        return true;
    if (machine_check_) return machine_check_();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

void Printer::reset() {
    if (device_->painter.isActive()) device_->painter.end();
    pages_.clear();
    documents_ = 0;
    documents_ended_ = 0;
    page_pending_ = false;
    fail_page_ = 0;
    machine_check_ = nullptr;
    scale_left_ = scale_top_ = 0;
    font_name_.clear();
    font_size_ = 9;
    x_ = y_ = line_left_ = 0;
    column_ = line_ = 0;
    orientation_ = 1;
    device_->printer.setPageOrientation(QPageLayout::Portrait);
}

void Printer::fail_on_page(int page, PrinterError error) {
    fail_page_ = page;
    fail_error_ = std::move(error);
}

PrintedPage& Printer::page() {
    // Requires a page record; callers reach it only after begin_output has pushed one.
    return pages_.back();
}

const Printer::Font& Printer::font() const {
    // A size of zero or less falls back to 9 points.
    const double size = font_size_ > 0 ? font_size_ : 9;
    const int resolution = device_->printer.resolution();
    // The cache is rebuilt when name, size or device resolution changes, so measures always match
    // the device.
    if (!font_ || font_->name != font_name_ || font_->size != size ||
        font_->resolution != resolution) {
        auto f = std::make_unique<Font>();
        f->name = font_name_;
        f->size = size;
        f->resolution = resolution;
        f->font = QFont(font_family());
        f->font.setPointSizeF(size);
        const QFontMetricsF metrics(f->font, &device_->printer);
        // For example, a 'W' advance of 50 device units at 600 dpi gives 50 × 1440 / 600 = 120
        // twips per column.
        f->char_width = metrics.horizontalAdvance(QLatin1Char('W')) * kTwipsPerInch / resolution;
        f->height = metrics.height() * kTwipsPerInch / resolution;
        // Kept in device units because it is added to a y already converted to device units when
        // drawing.
        f->ascent = metrics.ascent();
        font_ = std::move(f);
    }
    return *font_;
}

double Printer::char_width() const {
    return font().char_width;
}

double Printer::TextHeight(const QString&) const {
    return font().height;
}

double Printer::TextWidth(const QString& text) const {
    // Fixed-pitch measure: five characters at 120 twips each are 600 twips.
    return char_width() * static_cast<double>(text.size());
}

int Printer::Width() const {
    // fullRectPoints is in points, 20 twips each, so 612 points is 12240 twips.
    return qRound(device_->printer.pageLayout().fullRectPoints().width() * 20.0);
}

int Printer::Height() const {
    return qRound(device_->printer.pageLayout().fullRectPoints().height() * 20.0);
}

double Printer::twips_to_device_x(double x) const {
    // With scale_left_ 1440 at 600 dpi, x = 2880 maps to 600 device units.
    return (x - scale_left_) * device_->printer.resolution() / kTwipsPerInch;
}

double Printer::twips_to_device_y(double y) const {
    return (y - scale_top_) * device_->printer.resolution() / kTwipsPerInch;
}

void Printer::check_failure() {
    // The failure fires once, when the record holds exactly that many pages. fail_page_ is cleared
    // before the throw. The throw comes at the end of begin_output, so the failing step neither
    // draws nor records.
    if (fail_page_ > 0 && static_cast<int>(pages_.size()) == fail_page_) {
        fail_page_ = 0;
        throw fail_error_;
    }
}

void Printer::begin_output() {
    QPrinter& qp = device_->printer;
    if (!device_->painter.isActive()) {
        const QString file = printer_output_file();
        if (!file.isEmpty()) {
            // The setting's file wins over whatever the device was set to.
            qp.setOutputFormat(QPrinter::PdfFormat);
            qp.setOutputFileName(file);
            // A file has no unprintable edge.
            qp.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            setting_file_ = file;
        } else {
            // What the set-up dialog chose stays; only the setting's file goes.
            if (!setting_file_.isEmpty() && qp.outputFileName() == setting_file_) {
                qp.setOutputFileName(QString());
                qp.setOutputFormat(QPrinter::NativeFormat);
            }
            setting_file_.clear();
            // available() runs after the stale file is cleared, so that file cannot pass for a
            // dialog choice.
            if (!available()) throw PrinterError{482, QStringLiteral("Printer error")};
        }
        // Orientation is applied before begin and before newPage, so SetPaperOrientation takes
        // effect on the next page begun.
        qp.setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (!device_->painter.begin(&qp)) throw PrinterError{482, QStringLiteral("Printer error")};
        pages_.push_back(PrintedPage{documents_, 1, orientation_, {}, {}});
        ++documents_;
        page_pending_ = false;
        line_ = 0;
    } else if (page_pending_) {
        qp.setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (!qp.newPage()) throw PrinterError{482, QStringLiteral("Printer error")};
        // documents_ was already incremented when the document opened, so the open document is
        // documents_ - 1.
        pages_.push_back(PrintedPage{documents_ - 1, page().number + 1, orientation_, {}, {}});
        page_pending_ = false;
        line_ = 0;
    }
    check_failure();
}

void Printer::setCurrentX(double twips) {
    x_ = twips;
    // Sets where later lines begin: EndLine returns to this x, and columns count from here.
    line_left_ = twips;
    column_ = 0;
}

void Printer::Tab(int column) {
    // Column 0 or below is treated as column 1. For example, with 10 columns printed, Tab(5) gives
    // target 4 < 10, so it moves to column 4 of the next line.
    const int target = std::max(1, column) - 1;
    if (column_ > target) EndLine();
    column_ = target;
    x_ = line_left_ + column_ * char_width();
}

void Printer::Print(const QString& text) {
    // Runs even for empty text, so an empty Print still opens the document or the pending page.
    begin_output();
    if (text.isEmpty()) return;
    const Font& f = font();
    QPainter& p = device_->painter;
    if (p.font() != f.font) p.setFont(f.font);
    p.setPen(Qt::black);
    // Adding the ascent places the text's top edge, not its baseline, at y_.
    p.drawText(QPointF(twips_to_device_x(x_), twips_to_device_y(y_) + f.ascent), text);
    page().texts.push_back(PrintedText{text, column_ + 1, line_, static_cast<int>(std::lround(x_)),
                                       static_cast<int>(std::lround(y_)), f.size});
    column_ += static_cast<int>(text.size());
    x_ = line_left_ + column_ * char_width();
}

void Printer::EndLine() {
    begin_output();
    // Lines step by the full font height, whatever the text.
    y_ += TextHeight(QStringLiteral("W"));
    x_ = line_left_;
    column_ = 0;
    ++line_;
}

void Printer::PrintLine(const QString& text) {
    Print(text);
    EndLine();
}

void Printer::Line(double x1, double y1, double x2, double y2) {
    begin_output();
    QPainter& p = device_->painter;
    QPen pen(Qt::black);
    // A 15-twip pen: 6.25 device units at 600 dpi.
    pen.setWidthF(15.0 * device_->printer.resolution() / kTwipsPerInch);
    p.setPen(pen);
    p.drawLine(QPointF(twips_to_device_x(x1), twips_to_device_y(y1)),
               QPointF(twips_to_device_x(x2), twips_to_device_y(y2)));
    page().lines.push_back(
        PrintedLine{static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)),
                    static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2))});
    // The print position ends where the line does: a Tab that follows goes
    // on to the next text line.
    x_ = x2;
    y_ = y2;
    // Rounds up, so a line ending 250 twips into a 120-twip pitch puts column_ at 3, and Tab(2)
    // then goes to the next line.
    column_ = std::max(0, static_cast<int>(std::ceil((x2 - line_left_) / char_width())));
}

void Printer::NewPage() {
    // Outputs first, so two NewPage calls in a row begin the pending page and leave it empty.
    begin_output();
    page_pending_ = true;
    x_ = y_ = line_left_ = 0;
    column_ = 0;
}

void Printer::EndDoc() {
    if (!device_->painter.isActive()) return;
    // The pending page is dropped, not begun.
    page_pending_ = false;
    if (!device_->painter.end()) throw PrinterError{482, QStringLiteral("Printer error")};
    ++documents_ended_;
    x_ = y_ = line_left_ = 0;
    column_ = line_ = 0;
}

void Printer::SetPaperOrientation(int orientation) {
    // Any value other than 2 means portrait.
    orientation_ = orientation == 2 ? 2 : 1;
}

} // namespace platform
