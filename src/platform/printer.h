#pragma once
// Printer: the program's printer object. Positions are in twips from a scale
// origin the caller sets (ScaleLeft/ScaleTop give the coordinates of the
// printable area's left and top edges). Text goes out line by line in a
// fixed-pitch font, placed by character columns: Tab(n) moves to column n of
// the line, or, when the line already reaches past it, to column n of the
// next line. A new line starts at the x the print position was last set to.
//
// The document begins with the first output and a page with the first output
// after NewPage, so a NewPage followed by EndDoc leaves no empty page.
//
// Output goes to the machine's printer, or, when the setting "Output file" of
// the key "Software\Tarvik\Printer" names one, to that PDF file (tests print
// there). A failing step throws PrinterError; the callers catch it.
//
// What the printer was asked is recorded per page (texts with their column
// and line, lines drawn), and it can be told to fail, so that tests need no
// real printer.

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPrinter;

namespace platform {

// A printing step that failed: the platform's error number and text.
struct PrinterError {
    int number = 482;
    QString description;
};

// One text item as printed: `column` is the 1-based character column where
// it begins, `line` the 0-based text line of its page (counted from the
// page's start by line ends), x and y its top-left corner in the scale's
// twips, `size` its font size in points.
struct PrintedText {
    QString text;
    int column = 1;
    int line = 0;
    int x = 0;
    int y = 0;
    double size = 0;
};

struct PrintedLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PrintedPage {
    int document = 0; // counted from 0 since the record was cleared
    int number = 1;   // within its document, from 1
    int orientation = 1;
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;

    // The page's text lines as characters in their columns (blank lines
    // kept), so that tests can compare what a reader would see.
    std::vector<QString> text_lines() const;
    // The (column, text) items of one text line, in the order printed.
    std::vector<std::pair<int, QString>> items_on_line(int line) const;
};

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // --- scale and font -------------------------------------------------------
    void setScaleLeft(int twips) { scale_left_ = twips; }
    void setScaleTop(int twips) { scale_top_ = twips; }
    int ScaleLeft() const { return scale_left_; }
    int ScaleTop() const { return scale_top_; }
    // The asked font; a family the machine lacks gives its fixed-pitch font.
    void setFontName(const QString& name) { font_name_ = name; }
    void setFontSize(double points) { font_size_ = points; }
    QString FontName() const { return font_name_; }
    double FontSize() const { return font_size_; }
    // The family the text is drawn in.
    QString font_family() const;

    // --- print position and output -------------------------------------------
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void setCurrentX(double twips);
    void setCurrentY(double twips) { y_ = twips; }
    // Moves to character column `column` (from 1) of the line, or of the next
    // line when the text printed so far reaches past it.
    void Tab(int column);
    // Prints text at the print position; the line goes on after it.
    void Print(const QString& text);
    // Ends the line: the print position goes to the start of the next one.
    void EndLine();
    // Print(text) then EndLine().
    void PrintLine(const QString& text = QString());
    // A black line between two points; the print position goes to its end.
    void Line(double x1, double y1, double x2, double y2);
    void NewPage();
    // Ends the document; the record keeps it. Without a document, nothing.
    void EndDoc();
    // Width and height of the paper, in twips.
    int Width() const;
    int Height() const;
    // Height of a line of text and width of a text in the current font, in
    // twips.
    double TextHeight(const QString& text) const;
    double TextWidth(const QString& text) const;
    // The paper-orientation escape: 1 portrait, 2 landscape; it applies from
    // the next page begun.
    void SetPaperOrientation(int orientation);
    int PaperOrientation() const { return orientation_; }

    // True when there is something to print on: the output file is named, the
    // set-up dialog chose a file, or the machine has a printer.
    bool available() const;
    // The device the set-up dialog works on.
    QPrinter* device();

    // --- record and test seams -----------------------------------------------
    const std::vector<PrintedPage>& pages() const { return pages_; }
    int documents_ended() const { return documents_ended_; }
    bool document_open() const;
    // Forgets the record, closes an open document without ending it, resets
    // scale, font and position, and clears the failures asked for.
    void reset();
    // The first output step on page `page` (from 1, of any document) fails
    // once with that error.
    void fail_on_page(int page, PrinterError error = {482, QStringLiteral("Printer error")});
    // Replaces the question whether the machine has a printer (tests: none).
    void set_machine_check(std::function<bool()> check) { machine_check_ = std::move(check); }

private:
    // The drawn font and its measures, for the asked name and size.
    struct Font;
    const Font& font() const;
    void begin_output();
    void check_failure();
    double char_width() const;
    double twips_to_device_x(double x) const;
    double twips_to_device_y(double y) const;
    PrintedPage& page();

    struct Device;
    std::unique_ptr<Device> device_;
    mutable std::unique_ptr<Font> font_;
    int scale_left_ = 0;
    int scale_top_ = 0;
    QString font_name_;
    double font_size_ = 9;
    double x_ = 0;
    double y_ = 0;
    double line_left_ = 0;
    int column_ = 0; // characters printed on the line so far
    int line_ = 0;
    int orientation_ = 1;
    bool page_pending_ = false;
    int pages_begun_ = 0; // pages begun in all documents since the reset
    int documents_ = 0;
    int documents_ended_ = 0;
    std::vector<PrintedPage> pages_;
    QString setting_file_; // the setting's file, while the device prints to it
    int fail_page_ = 0;
    PrinterError fail_error_;
    std::function<bool()> machine_check_;
};

// The program's printer (the platform's global printer object).
Printer& printer();

// The PDF file printing goes to instead of the machine's printer; "" for the
// printer.
QString printer_output_file();
void set_printer_output_file(const QString& path);

} // namespace platform
