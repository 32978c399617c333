// The main window's side of the hmf data file: the bank grids go out through
// the staging grid savegrid and come back through opengrid; the record lines
// themselves are made and read by the hmf codec.

#include "mainwindow/frm_editor.h"
#include "platform/wait_pointers.h"

#include "core/column_sets.h"
#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/record_slots.h"
#include "mainwindow/hmf_codec.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/sound.h"
#include "platform/status_bar.h"
#include "platform/text_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

void show_status(StatusBar* bar, const QString& text) {
    if (bar) bar->Panels(1).setText(text);
}

// The staged records of a staging grid: the rows whose slot 1 is filled, the
// cells of slots 1 on.
std::vector<hmf::GridRow> staged_rows(const FlexGrid* staging) {
    std::vector<hmf::GridRow> rows;
    if (!staging) return rows;
    for (int r = 1; r < staging->Rows(); ++r) {
        if (staging->TextMatrix(r, 1).isEmpty()) continue;
        hmf::GridRow row{r, {}};
        row.cells.reserve(staging->Cols() - 1);
        for (int c = 1; c < staging->Cols(); ++c)
            row.cells << staging->TextMatrix(r, c);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every cell of a grid, rows 0 on, each row from column 0 on.
std::vector<QStringList> grid_cells(const FlexGrid* grid) {
    std::vector<QStringList> cells;
    if (!grid) return cells;
    cells.reserve(grid->Rows());
    for (int r = 0; r < grid->Rows(); ++r) {
        QStringList row;
        row.reserve(grid->Cols());
        for (int c = 0; c < grid->Cols(); ++c)
            row << grid->TextMatrix(r, c);
        cells.push_back(std::move(row));
    }
    return cells;
}

// The category a bank of model 1031 is filed under: the id of the entry its
// category combo shows (none for the first entry), or the one it was loaded
// with when it has no combo.
int bank_category_id(const QComboBox* combo, int bank) {
    if (!combo) return g_bank_category_id[bank];
    if (combo->currentIndex() < 1) return 0;
    bool numeric = false;
    const int id = combo->currentData().toInt(&numeric);
    return numeric ? id : combo->currentIndex();
}

// Puts one bank's records into a staging grid blanked first.
void stage(FlexGrid* staging, const hmf::GridLoad& load) {
    gridedit::clear_grid(staging);
    // An empty cell needs writing only over an earlier record of its row.
    std::vector<bool> written(staging->Rows(), false);
    for (const hmf::GridRow& row : load.rows) {
        const bool again = row.row >= 0 && row.row < staging->Rows() && written[row.row];
        for (int c = 0; c < row.cells.size(); ++c)
            if (again || !row.cells[c].isEmpty())
                staging->setTextMatrix(row.row, c + 1, row.cells[c]);
        if (row.row >= 0 && row.row < staging->Rows()) written[row.row] = true;
    }
}

// Where the first record of `loads` has no place: its target grid is
// missing, or its row is outside the target or the staging grid, or it has
// more cells than the staging grid has slots. "" when every record fits.
// A load that would drop such a record must not go ahead: the bank would come
// back short, and the next Save would write it over the file short.
QString first_unplaced(const std::vector<hmf::GridLoad>& loads, const FlexGrid* staging,
                       const std::function<FlexGrid*(int)>& target, const QString& bank_kind) {
    for (const hmf::GridLoad& load : loads) {
        const FlexGrid* grid = target(load.index);
        for (const hmf::GridRow& row : load.rows) {
            const bool fits = grid && staging && row.row >= 1 && row.row < grid->Rows() &&
                              row.row < staging->Rows() && row.cells.size() < staging->Cols();
            if (!fits)
                return QStringLiteral("%1 %2, row %3")
                    .arg(bank_kind)
                    .arg(load.index + g_bank_number_base)
                    .arg(row.row);
        }
    }
    return QString();
}

// The longest cell of a grid row, as "column "<caption>"" (the grid's own
// caption); "" when the row is not in the grid.
QString longest_cell(const FlexGrid* grid, int row) {
    if (!grid || row < 1 || row >= grid->Rows()) return QString();
    int widest = -1;
    for (int c = 1; c < grid->Cols(); ++c)
        if (widest < 0 || grid->TextMatrix(row, c).size() > grid->TextMatrix(row, widest).size())
            widest = c;
    if (widest < 0) return QString();
    return QStringLiteral("column \"%1\" (%2 characters)")
        .arg(grid->TextMatrix(0, widest))
        .arg(grid->TextMatrix(row, widest).size());
}

// On models with search banks the ten search ranges are the search-range
// grid's first rows: a load takes them from the search banks' "[SLIMIT]"
// records, which come after the ranges' own. Save writes them from the same
// rows, so that one search bank reads the same in every record that holds it
// and a second Save writes the file the first one wrote.
void keep_search_ranges_with_banks(const std::vector<QStringList>& search_grid) {
    constexpr int kRanges = 10; // the ranges the file carries, 0 to 9
    const int rows = std::min(static_cast<int>(search_grid.size()), kRanges);
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < 3; ++c)
            g_search_ranges[c][i] = search_grid[i].value(c + 1);
}

// What the user is told of the lines of a file that stop inside a quoted
// field with no line after them to carry the rest of their record.
QString unclosed_text(const std::vector<hmf::Content::UnclosedLine>& lines) {
    if (lines.empty()) return QString();
    const QString first = lines.front().text.left(80);
    if (lines.size() == 1)
        return QStringLiteral("Line %1 stops inside a quoted field, and no line after it carries "
                              "the rest of its record: %2\rThat record was opened as far as the "
                              "line goes.")
            .arg(lines.front().number)
            .arg(first);
    QString numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            numbers += i + 1 == lines.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        numbers += QString::number(lines[i].number);
    }
    return QStringLiteral("Lines %1 stop inside a quoted field, and no line after them carries "
                          "the rest of their record (the first: %2).\rThose records were opened "
                          "as far as their lines go.")
        .arg(numbers, first);
}

// What the user is told of the lines the reader had to choose how to read:
// each line, what it went into and how it was read, so that it can be
// checked.
QString guessed_text(const std::vector<hmf::Content::GuessedLine>& lines) {
    if (lines.empty()) return QString();
    constexpr std::size_t kShown = 10;
    QStringList out{QStringLiteral("Some lines are not as a data file holds them, so the program "
                                   "had to choose how to read them. Check what they hold:")};
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
        const auto& line = lines[i];
        const QString numbers =
            line.first == line.last
                ? QStringLiteral("Line %1").arg(line.first)
                : QStringLiteral("Lines %1 to %2").arg(line.first).arg(line.last);
        out << QStringLiteral("%1 (%2): %3.").arg(numbers, line.where, line.how);
    }
    if (lines.size() > kShown)
        out << QStringLiteral("And %1 more lines of that kind.").arg(lines.size() - kShown);
    return out.join(u'\r');
}

} // namespace

// Where the user finds what line `index` of a file being written holds: the
// bank, row and column of a grid record, else the record itself.
QString frm_editor::describe_file_line(const QStringList& lines, int index) const {
    const QString& line = lines[index];
    const QStringList f = line.left(64).split(u',');
    const int row = f.value(1).toInt();
    const auto is = [&line](const char* tag) { return line.startsWith(QLatin1String(tag)); };
    if (is("[C-CHAN]") || is("[T-CHAN]")) {
        // The bank is the one of the section the record stands in.
        int bank = -1;
        const char* header = is("[C-CHAN]") ? "[C-BANK]," : "[T-BANK],";
        for (int i = index - 1; i >= 0 && bank < 0; --i)
            if (lines[i].startsWith(QLatin1String(header)))
                bank = lines[i].mid(9).section(u',', 0, 0).toInt();
        FlexGrid* grid = bank < 0 ? nullptr : is("[C-CHAN]") ? convgrid[bank] : trunkgrid[bank];
        return QStringLiteral("bank %1, row %2, %3")
            .arg(bank + g_bank_number_base)
            .arg(row)
            .arg(longest_cell(grid, row));
    }
    if (is("[SRLIMIT]"))
        return QStringLiteral("search bank row %1, %2").arg(row).arg(longest_cell(limgrid[0], row));
    if (is("[C-BANK]") || is("[T-BANK]"))
        return QStringLiteral("the name of bank %1").arg(row + g_bank_number_base);
    return QStringLiteral("the record ") + f.value(0);
}

bool frm_editor::save_data_file(QString& path, bool is_backup) {
    for (int b = 0; b < g_bank_count; ++b) {
        if (FlexGrid* grid = convgrid[b]) gridedit::g_remove_hidd(grid);
        if (g_has_trunking)
            if (FlexGrid* grid = trunkgrid[b]) gridedit::g_remove_hidd(grid);
    }
    if (path.isEmpty()) return false;
    if (path.size() == 4 && path.startsWith(u'.')) path = QStringLiteral("hollimart") + path;

    g_grid_redraw = false;
    platform::BusyPointer busy(this);
    // A backup is not the user's file: the status line says which of the two
    // was written, so that a backup written before New, Open or a read never
    // reads as the document having been saved.
    const QString failed =
        is_backup ? QStringLiteral("Backup failed.") : QStringLiteral("Save failed.");

    QStringList lines = hmf::header_lines();
    for (int b = 0; b < g_bank_count; ++b) {
        // A bank without its grid has no channels to write (the staging grid
        // still holds the previous bank's).
        std::vector<hmf::GridRow> channels;
        if (FlexGrid* grid = convgrid[b]) {
            gridedit::save_conv_grid(grid, this);
            channels = staged_rows(savegrid);
        }
        show_status(StatusBar1, QStringLiteral("Saving bank: ") + QString::number(b));
        const int category = g_model_code == 1031 ? bank_category_id(combocat[b], b) : 0;
        lines << hmf::bank_line(b, g_bank_names[b], g_bank_enabled[b], category);
        for (const hmf::GridRow& row : channels)
            lines << hmf::grid_line(QStringLiteral("[C-CHAN]"), row);
        if (g_has_trunking) {
            std::vector<hmf::GridRow> talkgroups;
            if (FlexGrid* grid = trunkgrid[b]) {
                gridedit::save_talkgroup_grid(grid, this);
                talkgroups = staged_rows(tsavegrid);
            }
            lines << hmf::trunk_lines(b, g_bank_names[b], g_bank_enabled[b], talkgroups);
        }
    }

    QStringList oms_texts = hmf::default_oms_texts();
    for (int i = 0; i < 4; ++i)
        if (QLineEdit* box = oms[i]) oms_texts[i] = box->text();
    const std::vector<QStringList> search_grid =
        g_has_search_banks ? grid_cells(limgrid[0]) : std::vector<QStringList>{};
    keep_search_ranges_with_banks(search_grid);
    lines << hmf::settings_lines(search_grid, oms_texts);

    // A file the reader would refuse is never written over the old one: the
    // whole document would become unreadable.
    const hmf::LineCheck check = hmf::check_lines(lines);
    if (!check.ok()) {
        g_grid_redraw = true;
        show_status(StatusBar1, failed);
        if (is_backup) return false;
        const QString where =
            describe_file_line(lines, check.too_long >= 0 ? check.too_long : check.longest);
        const QString why =
            check.too_long >= 0
                ? QStringLiteral("%1 holds more than a data file can carry in one line (%2 "
                                 "characters).")
                      .arg(where)
                      .arg(hmf::kMaxLineBytes)
                : QStringLiteral("the data would make a file of more than %1 MB, more than a "
                                 "data file can be; its longest line is %2.")
                      .arg(hmf::kMaxFileBytes / (1024 * 1024))
                      .arg(where);
        platform::msgbox(QStringLiteral("The data could not be saved to ") + path +
                             QStringLiteral(": ") + why +
                             QStringLiteral(" Shorten it and save again. Nothing was changed in "
                                            "that file."),
                         platform::kMsgOkOnly | platform::kMsgExclamation);
        return false;
    }

    // A full disk or a crash never leaves half a file where the old one was.
    QString why;
    const bool written = platform::write_lines(path, lines, &why);
    g_grid_redraw = true;
    if (!written) {
        show_status(StatusBar1, failed);
        // A timed backup that cannot be written stays silent: it would
        // otherwise interrupt the user every few minutes.
        if (is_backup) return false;
        platform::msgbox(QStringLiteral("The data could not be saved to ") + path +
                             QStringLiteral(": ") + why +
                             QStringLiteral(". Nothing was changed in that file."),
                         platform::kMsgOkOnly | platform::kMsgExclamation);
        return false;
    }
    show_status(StatusBar1,
                is_backup ? QStringLiteral("Backup saved.") : QStringLiteral("Finished saving."));
    if (!is_backup) g_doc_modified = 0;
    platform::beep();
    return true;
}

bool frm_editor::open_file(const QString& chosen) {
    // The caller's text may be g_file_name itself, which a file that does
    // not open in full takes back below; the messages still name the file.
    const QString path = chosen;
    m_open_failed = 0;
    m_opened_in_part = false;
    hmf::Content content;
    hmf::ReadError error;
    QString unplaced;
    bool opened_short = false;
    {
        platform::BusyPointer busy(this);
        // The staging grids take every record a file can hold; whatever used
        // them last (the favourites import leaves them at one row) must not
        // decide how much of the file arrives.
        scanners::setup_channel_file_grid(g_channels_per_bank, opengrid);
        scanners::setup_talkgroup_file_grid(g_trunk_bank_count * g_talkgroups_per_bank, topengrid);
        hmf::ReadContext context = hmf::ReadContext::current();
        if (opengrid) context.channel_slots = opengrid->Cols();
        if (topengrid) {
            context.talkgroup_slots = topengrid->Cols();
            context.talkgroup_rows = topengrid->Rows();
        }
        FlexGrid* search = limgrid[0];
        context.search_rows = search ? search->Rows() : 0;
        context.search_cols = search ? search->Cols() : 0;
        if (!search) context.has_search_banks = false;

        bool read = hmf::read_file(path, context, content, error);
        if (read) {
            unplaced = first_unplaced(
                content.channel_loads, opengrid, [this](int i) { return convgrid[i]; },
                QStringLiteral("bank"));
            if (unplaced.isEmpty())
                unplaced = first_unplaced(
                    content.talkgroup_loads, topengrid, [this](int i) { return trunkgrid[i]; },
                    QStringLiteral("talkgroup bank"));
            read = unplaced.isEmpty();
        }
        if (read) {
            for (FlexGrid* staging : {opengrid, topengrid}) {
                if (!staging) continue;
                staging->Clear();
                staging->setRedraw(false);
            }
            g_grid_redraw = false; // stays off: the bank grids are switched on below

            hmf::apply_tables(content);
            // Model 1031 hands a file's categories to its category loader.
            if (g_model_code == 1031 && g_categories_loaded)
                run_hook(g_line_data_hooks.icom_lijndata.categories);
            if (opengrid) {
                for (const hmf::GridLoad& load : content.channel_loads) {
                    show_status(StatusBar1,
                                QStringLiteral("Open bank: ") + QString::number(load.index));
                    stage(opengrid, load);
                    gridedit::load_conv_grid(convgrid[load.index]);
                }
            }
            if (topengrid) {
                for (const hmf::GridLoad& load : content.talkgroup_loads) {
                    show_status(StatusBar1,
                                QStringLiteral("Open T bank: ") + QString::number(load.index));
                    stage(topengrid, load);
                    gridedit::load_talkgroup_grid(trunkgrid[load.index]);
                }
            }
            if (search)
                for (const hmf::GridRow& row : content.search_rows)
                    for (int c = 0; c < row.cells.size(); ++c)
                        search->setTextMatrix(row.row, c + 1, row.cells[c]);

            apply_bnames();
            for (int i = 0; i <= g_bank_grid_bound; ++i)
                if (FlexGrid* grid = convgrid[i]) grid->setRedraw(true);
            if (g_has_trunking) apply_trunks();
            platform::beep();
            g_doc_modified = 0;
            if (content.missing.isEmpty() && content.unclosed.empty() && content.guessed.empty()) {
                show_status(StatusBar1, QStringLiteral("Load Ok."));
                return true;
            }
            opened_short = true;
        }
    }
    if (opened_short) {
        // The document holds less than the file once did, or records whose
        // line was broken off. The file name is not kept, so that a Save
        // asks where to write rather than putting the document over the
        // file before the user has seen what it lacks.
        const bool ends_early = !content.missing.isEmpty();
        show_status(StatusBar1, ends_early ? QStringLiteral("Opened in part: the file ends early.")
                                : !content.unclosed.empty()
                                    ? QStringLiteral("Opened in part: a line stops inside quotes.")
                                    : QStringLiteral("Opened with lines to check."));
        g_file_name.clear();
        m_opened_in_part = true;
        QStringList told;
        if (ends_early) told << QStringLiteral("The file ends early: ") + content.missing;
        if (!content.unclosed.empty()) told << unclosed_text(content.unclosed);
        if (!content.guessed.empty()) told << guessed_text(content.guessed);
        const QString keep = ends_early
                                 ? QStringLiteral("with less than it held.")
                                 : QStringLiteral("before you have checked what those lines hold.");
        platform::msgbox(told.join(u'\r') + QStringLiteral("\rWhat it holds was opened from ") +
                             path +
                             QStringLiteral(". Save will ask for a file name, so that the file "
                                            "is not overwritten ") +
                             keep,
                         platform::kMsgOkOnly | platform::kMsgExclamation);
        return true;
    }
    // Nothing of the file was applied. The file name must not keep pointing
    // at it: a Save would then overwrite the file the user could not load.
    m_open_failed = -1;
    g_file_name.clear();
    if (!unplaced.isEmpty())
        platform::msgbox(QStringLiteral("The data file ") + path +
                             QStringLiteral(" was not loaded: ") + unplaced +
                             QStringLiteral(" has no place in the grids. Nothing of the file was "
                                            "loaded."),
                         platform::kMsgOkOnly | platform::kMsgExclamation);
    else
        platform::msgbox(error.message(path), platform::kMsgOkOnly);
    return false;
}
