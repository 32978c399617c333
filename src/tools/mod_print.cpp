/*
 * Lays out fixed-pitch pages on the shared platform printer. start_writer resets the printer's
 * scale, font and position. Each page writer then prints a header, captions at character tab stops
 * from bank_columns or search_columns, the rows through print_rows, and a footer. Tab stops sit in
 * a nine-entry array, with 400 for each column a layout does not place. Bank and talkgroup pages
 * end with NewPage and leave the document open, while the search, sticker and list writers call
 * EndDoc. A PrinterError is caught inside each writer and shown by report.
 */
#include "tools/mod_print.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/tree_editor_tables.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/printer.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

using platform::Printer;
using platform::PrinterError;

namespace mod_print {

namespace {

// Fill value of every tab stop that a layout leaves unplaced.
constexpr int kNoColumn = 400;
const QString kFontName = QStringLiteral("Lucida Console");
const QString kFooter = QStringLiteral("Printed by Velk scanner software, (c) Tarvik");

// Every writer starts here, so a page never inherits the previous page's position or font name.
// The list page passes -1000 as the top offset; the others use the default.
Printer& start_writer(int scale_top = -500) {
    Printer& p = platform::printer();
    p.setScaleLeft(-1000);
    p.setScaleTop(scale_top);
    p.setFontName(kFontName);
    p.setCurrentX(0);
    p.setCurrentY(0);
    return p;
}

// A null grid reads as empty text, so writers go on without a bank grid or an extra grid.
QString cell(FlexGrid* grid, int row, int col) {
    return grid ? grid->TextMatrix(row, col) : QString();
}

int caption_length(FlexGrid* grid, int col) {
    return static_cast<int>(cell(grid, 0, col).size());
}

// Indexes outside 0..kMaxBanks-1 give an empty name.
QString bank_name(int bank) {
    return bank >= 0 && bank < kMaxBanks ? g_bank_names[static_cast<std::size_t>(bank)] : QString();
}

void report(const QString& where, const PrinterError& e) {
    platform::msgbox(QStringLiteral("Problem in printerroutine ") + where +
                     QStringLiteral(" Err = ") + QString::number(e.number) +
                     QStringLiteral(" Error: ") + e.description);
}

// The key suffix is added only when there is a key: ("Police", "") gives "Police" and ("Police",
// "3") gives "Police QK:3".
QString with_quick_key(const QString& name, const QString& key) {
    return key.isEmpty() ? name : name + QStringLiteral(" QK:") + key;
}

// Header of a bank or talkgroup page; `bank_number` as shown. In the
// systems-organised layout the bank is a group of system `system`. Returns
// whether the bank layout was printed.
bool print_header(Printer& p, int bank, int bank_number, int system) {
    // Puts the position back at the top left and sets 9 points, whatever the caller printed
    // before.
    p.setFontSize(9);
    p.setCurrentX(0);
    p.setCurrentY(0);
    p.PrintLine(header_line());
    p.PrintLine();
    // The systems layout prints fields 1 and 2 of the system table, indexed [field][system], and
    // the group's fields 1 and 3. A system out of range blanks only the system fields and file
    // name. Returning false makes print_trunk_page leave out its "Type:" line.
    if (g_systems_mode) {
        const bool known = system >= 0 && system < kTreeSystems;
        const auto field = [&](int f) {
            return known ? g_system_table[static_cast<std::size_t>(f)]
                                         [static_cast<std::size_t>(system)]
                         : QString();
        };
        p.PrintLine(QStringLiteral("System: ") + with_quick_key(field(1), field(2)));
        // Shows the raw bank index, not the shown number `bank_number`.
        p.PrintLine(QStringLiteral("Group#: ") + QString::number(bank));
        p.PrintLine(QStringLiteral("Groupname: ") +
                    with_quick_key(g_group_table.value(1, bank, system),
                                   g_group_table.value(3, bank, system)));
        p.PrintLine(QStringLiteral("Filename: ") +
                    (known ? g_system_file_names[static_cast<std::size_t>(system)] : QString()));
        return false;
    }
    p.PrintLine(QStringLiteral("Bank#: ") + QString::number(bank_number));
    p.PrintLine(QStringLiteral("Bankname: ") + bank_name(bank));
    p.PrintLine(QStringLiteral("Filename: ") + g_file_name);
    return true;
}

// The captions 1..count at their columns, then the rule 100 twips under
// that line.
void print_captions(Printer& p, FlexGrid* captions, const std::array<int, 9>& x, int count) {
    // With no captions, nothing is printed at all, not even the rule.
    if (count < 1) return;
    for (int k = 1; k <= count; ++k) {
        // Caption k goes at stop x[k]; caption 0 is never printed.
        p.Tab(x[static_cast<std::size_t>(k)]);
        p.Print(cell(captions, 0, k));
    }
    p.EndLine();
    // After EndLine the position is the next line. It is moved 100 twips down, and the rule is
    // drawn there, so the first row starts below it.
    p.setCurrentY(p.CurrentY() + 100);
    p.Line(0, p.CurrentY(), p.Width() - 2000, p.CurrentY());
}

// Cells 0..last_col of each row at their columns; a blank line after every
// tenth row.
void print_rows(Printer& p, FlexGrid* grid, int first, int last, const std::array<int, 9>& x,
                int last_col) {
    // A negative last column, as extra_last_col gives for fewer than 6 columns, prints no rows.
    if (last_col < 0) return;
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c <= last_col; ++c) {
            // Cell 0 is tabbed to stop 1, not to x[0]; every layout here sets x[0] to 1 anyway.
            p.Tab(c == 0 ? 1 : x[static_cast<std::size_t>(c)]);
            p.Print(cell(grid, r, c));
        }
        p.EndLine();
        // The test is on the row index, not on the count of rows printed: from first row 5, the
        // first gap comes after row 10.
        if (r % 10 == 0) p.EndLine();
    }
}

// The footer at `y`, or under the last line printed when the rows reach
// past that: a full bank page must not have the footer over its last rows.
void print_footer(Printer& p, double y) {
    // The caller's font size is kept and put back after the 6-point footer.
    const double size = p.FontSize();
    // Every row ends its line: the print position is the top of the line
    // under the last one.
    const double below_rows = p.CurrentY();
    p.setFontSize(6);
    p.setCurrentX(0);
    // With y at the page height less 2000, a short bank puts the footer there; rows that reach
    // past it push the footer under the last row.
    p.setCurrentY(std::max(y, below_rows));
    p.PrintLine(kFooter);
    p.setFontSize(size);
}

// Captions printed on a bank page: 1..k by the caption grid's columns.
int bank_caption_count(int cols, bool trunk_captions) {
    // Talkgroup captions: 6 columns print captions 1..5 and 7 or more print 1..6. Channel
    // captions: 5..8 columns print 1..cols-1, 9 or more print 1..8, and fewer than 5 print none.
    // For example, 7 channel columns give captions 1..6, and rows print cells 0..6.
    if (trunk_captions) return cols == 6 ? 5 : cols >= 7 ? 6 : 0;
    return cols >= 5 && cols <= 8 ? cols - 1 : cols >= 9 ? 8 : 0;
}

// 6, 7 and 8 columns give last cells 5, 6 and 7, and more give 8. Fewer than 6 give -1, so the
// extra grid prints no rows.
int extra_last_col(int cols) {
    return cols == 6 ? 5 : cols == 7 ? 6 : cols == 8 ? 7 : cols > 8 ? 8 : -1;
}

// The widest tag in column 2 of the rows to print, at least 16.
int widest_tag(FlexGrid* grid, int first, int last) {
    // Never less than 16, even when every tag is shorter.
    int width = 16;
    for (int r = first; r <= last; ++r)
        width = std::max(width, static_cast<int>(cell(grid, r, 2).size()));
    return width;
}

} // namespace

// The clock hook fixes the date for tests. The date is written in the system locale's short form.
QString header_line() {
    const QDate date = g_print_clock ? g_print_clock() : QDate::currentDate();
    return QStringLiteral("Velkora ") + g_version_text + QStringLiteral(" - ") +
           QLocale::system().toString(date, QLocale::ShortFormat);
}

// Each stop is the previous stop plus the room the previous column takes and a gap. Column 1 is at
// 5. Column 2 follows caption 1 plus 2, column 3 follows `tag_width` plus 4, and column 4 follows
// width(3) plus 4. Columns 5 to 8 each add 2. With caption 1 "Frequency" (9 characters), tag width
// 16, and column 3 at most 6 wide: x1=5, x2=16, x3=36, x4=46.
std::array<int, 9> bank_columns(FlexGrid* captions, int tag_width, FlexGrid* rows, int first,
                                int last) {
    // The room a column takes: its caption, or its widest value to print.
    auto width = [&](int col) {
        int w = caption_length(captions, col);
        // Without a rows grid, or with the default last of 0, the loop does not run and only the
        // caption counts.
        for (int r = first; rows && r <= last; ++r)
            w = std::max(w, static_cast<int>(cell(rows, r, col).size()));
        return w;
    };
    std::array<int, 9> x;
    x.fill(kNoColumn);
    x[0] = 1;
    // Column k gets a stop only when the caption grid has more than k columns.
    const int cols = captions ? captions->Cols() : 0;
    if (cols > 1) x[1] = 5;
    if (cols > 2) x[2] = x[1] + caption_length(captions, 1) + 2;
    if (cols > 3) x[3] = x[2] + tag_width + 4;
    if (cols > 4) x[4] = x[3] + width(3) + 4;
    for (int k = 5; k <= 8; ++k)
        if (cols > k)
            x[static_cast<std::size_t>(k)] = x[static_cast<std::size_t>(k - 1)] + width(k - 1) + 2;
    return x;
}

// Stops 1 to 3 are placed whatever the column count, with the global tag length for column 2.
// Stops 4 to 8 need at least k columns, and only caption lengths count.
std::array<int, 9> search_columns(FlexGrid* captions) {
    std::array<int, 9> x;
    x.fill(kNoColumn);
    x[0] = 1;
    const int cols = captions ? captions->Cols() : 0;
    x[1] = 5;
    x[2] = x[1] + caption_length(captions, 1) + 2;
    x[3] = x[2] + g_tag_len + 4;
    if (cols >= 4) x[4] = x[3] + caption_length(captions, 3) + 4;
    for (int k = 5; k <= 8; ++k)
        if (cols >= k)
            x[static_cast<std::size_t>(k)] =
                x[static_cast<std::size_t>(k - 1)] + caption_length(captions, k - 1) + 2;
    return x;
}

void print_bank_page(int bank, int first_row, int last_row, int extra_mode, int system,
                     FlexGrid* extra_grid, int trunk_captions) {
    try {
        // For model codes 260 and 1030, only the bank grid is printed, whatever extra mode is
        // asked for.
        if (g_model_code == 260 || g_model_code == 1030) extra_mode = 0;
        if (!g_grid_host) return;
        FlexGrid* grid = g_grid_host->convgrid[bank];
        // Captions always come from row 0 of grid 0 of the chosen kind.
        FlexGrid* captions = trunk_captions ? g_grid_host->trunkgrid[0] : g_grid_host->convgrid[0];
        // When extra rows are asked for up to the grid's end and the extra grid is empty, the
        // whole page is skipped, bank rows included.
        if (extra_mode != 0 && last_row <= 0 && gridedit::grid_is_empty(extra_grid)) return;

        // A first row of 0 becomes 1, so the caption row is never printed as data.
        const int first = first_row == 0 ? 1 : first_row;
        const int extra_last = last_row > 0 ? last_row : (extra_grid ? extra_grid->Rows() - 1 : 0);
        // For model code 245, the tag column is as wide as the widest tag in the extra grid's
        // column 2 over the rows to print.
        const int tag_width =
            g_model_code == 245 ? widest_tag(extra_grid, first, extra_last) : g_tag_len;
        const int last = last_row > 0 ? last_row : (grid ? grid->Rows() - 1 : 0);
        const std::array<int, 9> x = bank_columns(captions, tag_width, grid, first, last);
        const int caption_cols = captions ? captions->Cols() : 0;
        const int count = bank_caption_count(caption_cols, trunk_captions != 0);

        Printer& p = start_writer();
        // The shown number is the index plus the global base.
        print_header(p, bank, bank + g_bank_number_base, system);
        p.PrintLine();
        print_captions(p, captions, x, count);
        // Mode -1 skips the bank rows. The captions are still printed, and the extra rows follow
        // them on the same page, because CurrentY is not reset for -1.
        if (extra_mode != -1) {
            // `count` is also the last cell printed, so a row prints as many cells as there are
            // captions.
            print_rows(p, grid, first, last, x, count);
            print_footer(p, p.Height() - 2000);
            p.NewPage();
        }
        if (extra_mode != 0) {
            const int cols = extra_grid ? extra_grid->Cols() : 0;
            p.setFontSize(9);
            p.setCurrentX(0);
            // When both grids print, the extra rows start at the top of a fresh page, with no
            // header or captions.
            if (extra_mode != -1) p.setCurrentY(0);
            print_rows(p, extra_grid, first, extra_last, x, extra_last_col(cols));
            print_footer(p, p.Height() - 2000);
            p.NewPage();
        }
    } catch (const PrinterError& e) {
        report(QStringLiteral("bank: ") + QString::number(bank), e);
    }
}

// The bank's talkgroup grid with four captions. Any non-zero extra mode prints nothing.
void print_trunk_page(int bank, int first_row, int last_row, int extra_mode, int system) {
    try {
        if (g_model_code == 260 || g_model_code == 1030) extra_mode = 0;
        if (!g_grid_host) return;
        // The hidden talkgroup staging grids that the extra modes print are
        // not part of this program's main window: nothing to print then.
        if (extra_mode != 0) return;
        FlexGrid* grid = g_grid_host->trunkgrid[bank];
        FlexGrid* captions = g_grid_host->trunkgrid[0];
        const int first = first_row == 0 ? 1 : first_row;

        std::array<int, 9> x;
        x.fill(kNoColumn);
        x[0] = 1;
        // Column 1 starts at 7 here, not at 5 as on bank pages. Stops past 4 stay unplaced.
        x[1] = 7;
        x[2] = x[1] + caption_length(captions, 1) + 2;
        x[3] = x[2] + g_tag_len + 4;
        x[4] = x[3] + caption_length(captions, 3) + 4;

        Printer& p = start_writer();
        // Only the bank layout gets a "Type:" line, taken from the bank's type box.
        if (print_header(p, bank, bank, system)) {
            QComboBox* type = g_grid_host->cmb_type[bank];
            p.PrintLine(QStringLiteral("Type: ") + (type ? type->currentText() : QString()));
        }
        p.PrintLine();
        print_captions(p, captions, x, 4);
        // `last_row` is used as given, so 0 prints the captions and no rows.
        print_rows(p, grid, first, last_row, x, 4);
        // The footer floor is 1000 twips above the page bottom here, against 2000 on the other
        // pages.
        print_footer(p, p.Height() - 1000);
        p.NewPage();
    } catch (const PrinterError& e) {
        report(QStringLiteral("bank: ") + QString::number(bank), e);
    }
}

void print_search_page(int first_row, int last_row) {
    try {
        FlexGrid* grid = g_grid_host ? g_grid_host->limgrid[0] : nullptr;
        const int first = first_row == 0 ? 1 : first_row;
        // A last row of 0 means the channels per bank.
        const int last = last_row == 0 ? g_channels_per_bank : last_row;
        const int cols = grid ? grid->Cols() : 0;
        const std::array<int, 9> x = search_columns(grid);

        Printer& p = start_writer();
        p.setFontSize(9);
        p.PrintLine(header_line());
        p.PrintLine();
        p.PrintLine(QStringLiteral("Searchbanks"));
        p.PrintLine(QStringLiteral("Filename: ") + g_file_name);
        p.PrintLine();
        p.PrintLine();
        // 6 to 9 columns print captions 1..cols-1 and cells 0..cols-1. Exactly 3 columns print
        // cells 0..2 with no captions. Any other count prints only the header and the footer.
        const bool full = cols >= 6 && cols <= 9;
        print_captions(p, grid, x, full ? cols - 1 : 0);
        if (full || cols == 3) print_rows(p, grid, first, last, x, full ? cols - 1 : 2);
        print_footer(p, p.Height() - 2000);
        p.EndDoc();
    } catch (const PrinterError& e) {
        report(QStringLiteral("bank: "), e);
    }
}

void print_bankname_sticker(int font_size) {
    try {
        Printer& p = start_writer();
        // Sizes 7 to 98 are used as given; anything else, 6 included, prints at 6. The frame is
        // drawn only when exactly 6 was asked for, so a request of 5 prints at 6 points without a
        // frame.
        p.setFontSize(font_size > 6 && font_size < 99 ? font_size : 6);
        if (font_size == 6) {
            p.Line(0, 0, 2800, 0);
            p.Line(0, 0, 0, 1000);
            p.Line(2800, 0, 2800, 1000);
            p.Line(0, 1000, 2800, 1000);
        }
        p.setCurrentX(150);
        p.setCurrentY(50);
        const auto label = [](int bank) {
            // With a non-zero base, banks 0..9 are labelled 1..9 and then 0; otherwise they are
            // labelled by their index.
            const int number = g_bank_label_base != 0 ? (bank + 1) % 10 : bank;
            return QString::number(number) + u':';
        };
        // Five lines of two banks, the even bank at stop 2 and the odd one at stop 22.
        for (int bank = 0; bank < 10; bank += 2) {
            p.Tab(2);
            p.Print(label(bank) + bank_name(bank));
            p.Tab(22);
            p.Print(label(bank + 1) + bank_name(bank + 1));
            p.EndLine();
        }
        p.EndDoc();
    } catch (const PrinterError& e) {
        report(QStringLiteral("banknames: "), e);
    }
}

void print_list_pages() {
    try {
        Printer& p = start_writer(-1000);
        p.setFontSize(9);
        p.PrintLine(header_line());
        p.PrintLine();
        // Lines that fit on a page, less 15, rounded. A ratio of 60 gives 45 entries per column. A
        // result of 0 or less prints only the header.
        const int per_column =
            static_cast<int>(std::lround(p.Height() / p.TextHeight(QStringLiteral("W")) - 15));
        // At most 1301 entries are printed.
        const int count = std::min(static_cast<int>(g_print_list.size()), 1301);
        const auto text = [](int i) {
            const PrintListEntry& e = g_print_list[static_cast<std::size_t>(i)];
            return e.key + u':' + e.name + QStringLiteral(" / ") + e.note;
        };
        // A page holds entry i on the left and entry i + per_column on the right half. With 45 per
        // column, page 1 pairs 0..44 with 45..89 and the next page starts at 90.
        for (int start = 0; per_column > 0 && start < count; start += 2 * per_column) {
            for (int i = start; i < start + per_column && i < count; ++i) {
                // An empty left name skips the whole line, its right partner included.
                if (g_print_list[static_cast<std::size_t>(i)].name.isEmpty()) continue;
                const double y = p.CurrentY();
                p.setCurrentX(0);
                p.Print(text(i));
                const int right = i + per_column;
                // Right-hand entries stop at index 1299, one entry earlier than the left-hand
                // limit.
                if (right < std::min(count, 1300) &&
                    !g_print_list[static_cast<std::size_t>(right)].name.isEmpty()) {
                    p.setCurrentX(p.Width() / 2.0);
                    p.setCurrentY(y);
                    p.Print(text(right));
                }
                // X and Y go back to the left entry's line, so EndLine advances one line from
                // there, not from the right entry.
                p.setCurrentX(0);
                p.setCurrentY(y);
                p.EndLine();
            }
            // A new page is started only when entries are left.
            if (start + 2 * per_column < count) p.NewPage();
        }
        p.EndDoc();
    } catch (const PrinterError& e) {
        report(QStringLiteral("bank: "), e);
    }
}

void draw_grid_preview(QLabel* picture, FlexGrid* grid) {
    if (!picture || !grid) return;
    using platform::twips_to_px;
    const auto px = [](double twips) { return twips / platform::kTwipsPerPixel; };
    // The picture is resized to a page of 11520 by 15120 twips, and the pixmap takes that size.
    picture->setGeometry(0, 0, twips_to_px(11520), twips_to_px(15120));
    QPixmap page(picture->size());
    page.fill(Qt::white);
    QPainter p(&page);
    p.setPen(Qt::black);
    p.setFont(picture->font());

    // col_at[c] is column c's left edge, and col_at.back() is the grid's full width; row_at works
    // the same way for rows.
    std::vector<int> col_at{0}; // cumulative widths, twips
    for (int c = 0; c < grid->Cols(); ++c)
        col_at.push_back(col_at.back() + grid->ColWidth(c));
    std::vector<int> row_at{0};
    for (int r = 0; r < grid->Rows(); ++r)
        row_at.push_back(row_at.back() + grid->RowHeight(r));
    // The grid is drawn 100 twips in from the top and left; the text below is placed from the cell
    // edges without that margin.
    p.drawRect(QRectF(px(100), px(100), px(col_at.back()), px(row_at.back())));
    for (std::size_t r = 1; r < row_at.size(); ++r)
        p.drawLine(QPointF(px(100), px(100 + row_at[r])),
                   QPointF(px(100 + col_at.back()), px(100 + row_at[r])));
    for (std::size_t c = 1; c < col_at.size(); ++c)
        p.drawLine(QPointF(px(100 + col_at[c]), px(100)),
                   QPointF(px(100 + col_at[c]), px(100 + row_at.back())));
    // drawText places text by its baseline, so the font ascent is added to put the text's top at
    // the cell offset.
    const QFontMetricsF metrics(p.font());
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            p.drawText(QPointF(px(col_at[static_cast<std::size_t>(c)] + 190),
                               px(row_at[static_cast<std::size_t>(r)] + 130) + metrics.ascent()),
                       grid->TextMatrix(r, c));
    // The painter is ended before the pixmap is handed to the label.
    p.end();
    picture->setPixmap(page);
    picture->update();
    picture->show();
}

} // namespace mod_print
