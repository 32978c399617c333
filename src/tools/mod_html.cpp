/*
 * Writes the grid on view as a static HTML page. grid_on_view picks the talkgroup or channel grid
 * of the grid form, or else the main form. page_lines builds the page line by line from that grid,
 * with the small cell builders giving each cell's opening tags and escape applied to every text
 * from the data. export_grid_html checks the grid and the path, picks the bank name and the date,
 * and hands the lines to the platform file writer. page_lines needs a non-null grid.
 */
#include "tools/mod_html.h"

#include "core/document_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"

#include <QFileInfo>

namespace mod_html {

namespace {

// The double quote put around every attribute value the builders write.
const QString kQ = QStringLiteral("\"");
const QString kFace = QStringLiteral("Arial,Helvetica");

// Opening tags of the file name and date cells; each caller closes them with "</font></td>".
QString info_cell() {
    return QStringLiteral("<td><font size=") + kQ + u'2' + kQ + QStringLiteral(" face=") + kQ +
           kFace + kQ + u'>';
}
// Opening tags of a column caption cell: no wrapping, dark background, white text.
QString header_cell() {
    return QStringLiteral("<th nowrap bgcolor=") + kQ + QStringLiteral("#404070") + kQ +
           QStringLiteral("><font size=") + kQ + u'2' + kQ + QStringLiteral(" face=") + kQ + kFace +
           kQ + QStringLiteral(" color=") + kQ + QStringLiteral("#FFFFFF") + kQ + u'>';
}
// Opening tags of a data cell: right-aligned, no wrapping, black text.
QString data_cell() {
    return QStringLiteral("<td nowrap align=") + kQ + QStringLiteral("Right") + kQ +
           QStringLiteral("><font size=") + kQ + u'2' + kQ + QStringLiteral(" face=") + kQ + kFace +
           kQ + QStringLiteral(" color=") + kQ + QStringLiteral("#000000") + kQ + u'>';
}
// Gives ` name="value"` with its leading space, so it can follow a tag name directly; both parts
// are literals in this file, so they are not escaped.
QString attr(const char* name, const char* value) {
    return QLatin1Char(' ') + QLatin1String(name) + u'=' + kQ + QLatin1String(value) + kQ;
}

// The grid on view: the talkgroup grid wins over the channel grid (the
// design's channel grids carry the tag "conv").
FlexGrid* grid_on_view(bool* channels) {
    *channels = false;
    // A set grid form takes precedence over the main form.
    frm_editor* form = g_grid_form ? g_grid_form : g_main_form;
    if (!form) return nullptr;
    // A current talkgroup index takes precedence, and `channels` stays false. With both indexes at
    // 2 and 0, the result is trunkgrid[2].
    if (g_current_trunk_grid >= 0) return form->trunkgrid[g_current_trunk_grid];
    *channels = true;
    // `channels` is already true here, so with no current channel grid the caller gets null and a
    // true flag; it only checks the null.
    if (g_current_conv_grid >= 0) return form->convgrid[g_current_conv_grid];
    return nullptr;
}

} // namespace

// Only these four characters are replaced. Attribute values are always written in double quotes,
// so the single quote is left as it is. The reserve covers only the input size; replacements grow
// the string.
QString escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QStringList page_lines(FlexGrid* grid, bool channels, const QString& bank_name,
                       const QString& path, const QDate& date) {
    QStringList l;
    const QString name = escape(bank_name);
    l << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<title>") + name + QStringLiteral("</title>") << QStringLiteral("</head>")
      << QStringLiteral("<body") + attr("bgcolor", "#FFFFFF") + u'>'
      << QStringLiteral("<font face=") + kQ + kFace + kQ + attr("size", "12") + u'>'
      << QStringLiteral("<b>") + name + QStringLiteral("</b>") << QStringLiteral("</font>")
      << QStringLiteral("<br><br>") << QStringLiteral("<!-- HEADER -->")
      << QStringLiteral("<table") + attr("border", "0") + attr("cellspacing", "1") +
             attr("cellpadding", "0") + u'>'
      << QStringLiteral("<tr>") << info_cell() + QStringLiteral("<b>Filename:</b></font></td>")
      << info_cell() + QStringLiteral("&nbsp;") + escape(path) + QStringLiteral("</font></td>")
      << QStringLiteral("</tr>") << QStringLiteral("<tr>")
      << info_cell() + QStringLiteral("<b>Date:</b></font></td>")
      << info_cell() + QStringLiteral("&nbsp;") + date.toString(QStringLiteral("MM-dd-yyyy")) +
             QStringLiteral("</font></td>")
      << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<br>")
      << QStringLiteral("<!-- Grid header -->")
      << QStringLiteral("<table") + attr("border", "0") + attr("cellspacing", "2") +
             attr("cellpadding", "2") + u'>'
      << QStringLiteral("<tr>");
    // Columns past 12 are dropped. A 20-column grid prints columns 0 to 12; a one-column grid
    // gives 0, and only the "#" column.
    const int last = std::min(grid->Cols() - 1, 12);
    const QString head_end = QStringLiteral("</b>&nbsp;</font></th>");
    // Column 0's caption is always "#", whatever row 0 holds there.
    l << header_cell() + QStringLiteral("<b>#") + head_end;
    // Column 1's caption gets two leading spaces.
    if (last >= 1)
        l << header_cell() + QStringLiteral("<b>  ") + escape(grid->TextMatrix(0, 1)) + head_end;
    for (int c = 2; c <= last; ++c)
        l << header_cell() + QStringLiteral("<b>") + escape(grid->TextMatrix(0, c)) + head_end;
    l << QStringLiteral("</tr>") << QStringLiteral("<!-- Data -->");
    const QString cell_end = QStringLiteral("&nbsp;</font></td>");
    // Row 0 holds the captions, so data starts at row 1.
    for (int r = 1; r < grid->Rows(); ++r) {
        l << QStringLiteral("<tr") + attr("bgcolor", "#EEEEFF") + u'>';
        l << data_cell() + escape(grid->TextMatrix(r, 0)) + cell_end;
        if (last >= 1) {
            const QString freq = grid->TextMatrix(r, 1);
            // An empty frequency on a channel grid gives an empty cell, so a blank channel does
            // not show a bare "MHz".
            if (channels && freq.isEmpty())
                l << data_cell() + cell_end;
            else if (channels)
                l << data_cell() + escape(freq) + QStringLiteral("&nbsp;MHz</font></td>");
            else
                l << data_cell() + escape(freq) + cell_end;
        }
        for (int c = 2; c <= last; ++c)
            l << data_cell() + escape(grid->TextMatrix(r, c)) + cell_end;
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("<hr>")
      << QStringLiteral("<font") + attr("size", "2") + QStringLiteral(" face=") + kQ + kFace + kQ +
             attr("color", "#000000") +
             QStringLiteral(">Generated by Velk scanner software, &copy; Tarvik</font>")
      << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l;
}

void export_grid_html(const QString& path, int bank) {
    bool channels = false;
    FlexGrid* grid = grid_on_view(&channels);
    if (!grid) {
        platform::msgbox(QStringLiteral("html export error, please select a grid first."));
        return;
    }
    // The empty path is checked only after the grid, so a missing grid is reported even when no
    // path was given.
    if (path.isEmpty()) return;
    // Only the file name is tested, so a dot in a directory does not count: "/tmp/a.b/page" is
    // refused.
    if (!QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        platform::msgbox(QStringLiteral("html export error, the file name has no extension: ") +
                         path);
        return;
    }
    // A bank outside the names list gives an empty title and heading.
    const QString name = bank >= 0 && bank < static_cast<int>(g_bank_names.size())
                             ? g_bank_names[static_cast<size_t>(bank)]
                             : QString();
    // The hook set by tests fixes the date; with none set, the page shows today.
    const QDate date = g_html_clock ? g_html_clock() : QDate::currentDate();
    if (!platform::write_lines(path, page_lines(grid, channels, name, path, date)))
        platform::msgbox(QStringLiteral("html export error, the page could not be written: ") +
                         path);
}

} // namespace mod_html
