/*
 * Carries out bank copy, move, swap and insert on the host's channel and talkgroup grids and on
 * the global per-bank tables: category, name, trunk bandplan, trunk settings and trunk type. apply
 * checks the request, then hands each chosen kind to a copy, copy-then-empty, swap or shift
 * helper. Grids change cell by cell, and a swap passes through the host's hidden staging grid. The
 * category and trunk helpers do nothing for a bank outside their own table's bounds. list_entry
 * and message build the texts the bank editor shows.
 */
#include "tools/bank_moves.h"

#include "core/document_state.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "grid/grid_host.h"
#include "grid/grid_primitives.h"
#include "platform/flex_grid.h"

#include <utility>

namespace bank_moves {

namespace {

// Bounds of the category arrays; list_entry also uses it before reading a bank name.
bool in_tables(int bank) {
    return bank >= 0 && bank < kMaxBanks;
}

// The trunk tables have their own bound, so a bank can be in range for its category while the
// trunk helpers skip it.
bool in_trunk_tables(int bank) {
    return bank >= 0 && bank < kTrunkTableBanks;
}

// The data cells (rows 1.., columns 1..) of one grid into another of the
// same shape; the caption row and the number column stay. Visibility is left
// alone: the grids are the main window's bank views and its hidden staging
// grid.
void copy_cells(FlexGrid* source, FlexGrid* target) {
    if (!source || !target || source == target) return;
    // Redraw stays off for both grids during the cell loop and is turned back on after it.
    source->setRedraw(false);
    target->setRedraw(false);
    // The target takes the source's shape first, so every index the loop writes exists in the
    // target.
    if (target->Cols() != source->Cols()) target->setCols(source->Cols());
    if (target->Rows() != source->Rows()) target->setRows(source->Rows());
    for (int r = 1; r < source->Rows(); ++r)
        for (int c = 1; c < source->Cols(); ++c)
            target->setTextMatrix(r, c, source->TextMatrix(r, c));
    source->setRedraw(true);
    target->setRedraw(true);
}

void blank_cells(FlexGrid* grid) {
    // A grid with only the caption row or only the number column has no data cells to blank.
    if (!grid || grid->Rows() <= 1 || grid->Cols() <= 1) return;
    grid->setRedraw(false);
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 1; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, QString());
    grid->setRedraw(true);
}

// Three copies through the staging grid: it takes a's old cells, a takes b's, and b takes the
// staged ones. The staging grid keeps a's old cells afterwards.
void swap_cells(FlexGrid* a, FlexGrid* b, FlexGrid* staging) {
    if (!a || !b || !staging) return;
    copy_cells(a, staging);
    copy_cells(b, a);
    copy_cells(staging, b);
}

// --- the per-bank tables of each kind ------------------------------------------------

void copy_category(int from, int to) {
    // The category text and its id move together so they stay paired.
    if (!in_tables(from) || !in_tables(to)) return;
    g_bank_category[to] = g_bank_category[from];
    g_bank_category_id[to] = g_bank_category_id[from];
}

void clear_category(int bank) {
    if (!in_tables(bank)) return;
    g_bank_category[bank].clear();
    g_bank_category_id[bank] = 0;
}

void swap_category(int a, int b) {
    if (!in_tables(a) || !in_tables(b)) return;
    std::swap(g_bank_category[a], g_bank_category[b]);
    std::swap(g_bank_category_id[a], g_bank_category_id[b]);
}

// Calls f on bank a's and bank b's cell in every bandplan row of every field, in every trunk
// settings field, and on the trunk type. It does nothing unless both banks are in the trunk
// tables. With a equal to b, both arguments are the same cell.
template <class F> void each_trunk_cell(int a, int b, F f) {
    if (!in_trunk_tables(a) || !in_trunk_tables(b)) return;
    for (auto& field : g_trunk_bandplan)
        for (auto& row : field)
            f(row[a], row[b]);
    for (auto& field : g_bank_trunk_settings)
        f(field[a], field[b]);
    f(g_bank_trunk_type[a], g_bank_trunk_type[b]);
}

void copy_trunk(int from, int to) {
    each_trunk_cell(from, to, [](QString& s, QString& t) { t = s; });
}

void clear_trunk(int bank) {
    // The bank is passed as both banks, and the lambda clears only its first argument. The type is
    // then set to "0", which gets no mark in list_entry.
    each_trunk_cell(bank, bank, [](QString& s, QString&) { s.clear(); });
    if (in_trunk_tables(bank)) g_bank_trunk_type[bank] = QStringLiteral("0");
}

void swap_trunk(int a, int b) {
    each_trunk_cell(a, b, [](QString& s, QString& t) { std::swap(s, t); });
}

// Frequencies carry the channel grid, the category and, when include_tag is set, the name. The
// source bank keeps everything.
void copy_kinds(GridHost& host, const Request& r) {
    if (r.kinds.frequencies) {
        copy_cells(host.convgrid[r.from], host.convgrid[r.to]);
        copy_category(r.from, r.to);
        if (r.include_tag) g_bank_names[r.to] = g_bank_names[r.from];
    }
    if (r.kinds.talkgroups) copy_cells(host.trunkgrid[r.from], host.trunkgrid[r.to]);
    if (r.kinds.trunk_settings) copy_trunk(r.from, r.to);
}

// Blanks only the kinds that were copied; the source's name stays even when include_tag copied it.
void empty_source(GridHost& host, const Request& r) {
    if (r.kinds.frequencies) {
        blank_cells(host.convgrid[r.from]);
        clear_category(r.from);
    }
    if (r.kinds.talkgroups) blank_cells(host.trunkgrid[r.from]);
    if (r.kinds.trunk_settings) clear_trunk(r.from);
}

void swap_kinds(GridHost& host, const Request& r) {
    if (r.kinds.frequencies) {
        swap_cells(host.convgrid[r.from], host.convgrid[r.to], host.tempgrid);
        swap_category(r.from, r.to);
        if (r.include_tag) std::swap(g_bank_names[r.from], g_bank_names[r.to]);
    }
    if (r.kinds.talkgroups) swap_cells(host.trunkgrid[r.from], host.trunkgrid[r.to], host.tempgrid);
    if (r.kinds.trunk_settings) swap_trunk(r.from, r.to);
}

// Shifts banks at..last-1 down one place, working from the back so each bank is read before it is
// overwritten. The last bank's old content is lost. Example: with g_bank_count 10 and at 3, bank 8
// goes to 9, down to bank 3 going to 4; bank 3 then becomes "Empty Bank". Only the channel grid,
// name and category shift.
void insert_bank(GridHost& host, int at) {
    const int last = g_bank_count - 1;
    for (int i = last - 1; i >= at; --i) {
        copy_cells(host.convgrid[i], host.convgrid[i + 1]);
        g_bank_names[i + 1] = g_bank_names[i];
        copy_category(i, i + 1);
    }
    blank_cells(host.convgrid[at]);
    g_bank_names[at] = QStringLiteral("Empty Bank");
    clear_category(at);
}

} // namespace

bool last_bank_has_data(GridHost& host) {
    // True when the last bank's channel grid is not empty.
    return !gridedit::grid_is_empty(host.convgrid[g_bank_count - 1]);
}

Outcome apply(GridHost& host, const Request& r) {
    const bool insert = r.operation == Operation::Insert;
    // For Insert only from counts, so equal from and to are allowed.
    if (r.from == r.to && !insert) return Outcome::SameBanks;
    if (!r.kinds.frequencies && !r.kinds.talkgroups && !r.kinds.trunk_settings)
        return Outcome::NoKind;
    // The highest bank number within both the document's banks and the tables.
    const int last = std::min(g_bank_count, kMaxBanks) - 1;
    // For Insert, to is not checked because it is not used.
    if (r.from < 0 || r.from > last || (!insert && (r.to < 0 || r.to > last)))
        return Outcome::OutOfRange;

    switch (r.operation) {
    case Operation::Copy:
        copy_kinds(host, r);
        break;
    case Operation::Move:
        copy_kinds(host, r);
        empty_source(host, r);
        break;
    case Operation::Swap:
        swap_kinds(host, r);
        break;
    case Operation::Insert:
        // Talkgroups and trunk settings do not take part in an insert.
        if (!r.kinds.frequencies) return Outcome::Done;
        insert_bank(host, r.from);
        break;
    }
    // The banks changed: closing must ask to save them.
    g_doc_modified = 1;
    return Outcome::Done;
}

QString list_entry(GridHost& host, int bank) {
    QString entry = QString::number(bank) + QStringLiteral(": ") +
                    (in_tables(bank) ? g_bank_names[bank] : QString());
    entry += gridedit::grid_is_empty(host.convgrid[bank]) ? QStringLiteral("  -  EMPTY")
                                                          : QStringLiteral(" ");
    // Types "1", "2" and "3" get a mark; any other value, including "0" or an empty text, adds
    // none.
    const QString type = in_trunk_tables(bank) ? g_bank_trunk_type[bank] : QString();
    if (type == QLatin1String("1"))
        entry += QStringLiteral(" /Mot");
    else if (type == QLatin1String("2"))
        entry += QStringLiteral(" /Edacs");
    else if (type == QLatin1String("3"))
        entry += QStringLiteral(" /Ltr");
    return entry;
}

QString message(Outcome outcome) {
    switch (outcome) {
    case Outcome::SameBanks:
        return QStringLiteral("From and To bank are the same.");
    case Outcome::NoKind:
        return QStringLiteral("Please select data to copy");
    case Outcome::OutOfRange:
        return QStringLiteral("Error: 9 Subscript out of range");
    case Outcome::Done:
        break;
    }
    // Done, and any other value, gives an empty text.
    return {};
}

} // namespace bank_moves
