// libFuzzer target of the hmf data-file reader: any bytes at all must give
// either a loadable content or a readable error, never a crash, a hang or an
// index outside a table. The content is applied to the global tables too,
// since the table writes are where an index from the file lands.
//
// The bytes are then opened as File > Open does, into the main window's real
// grids at the sizes the start-up gives them, and a document that loads must
// survive a save: saved and opened again, it gives the same cells. (Rows
// without a frequency are not written, by the format's rule, so they are not
// compared.)

#include "core/column_sets.h"
#include "core/model_state.h"
#include "core/reference_tables.h"
#include "core/tone_tables.h"
#include "core/trunk_fields.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/hmf_codec.h"
#include "mainwindow/main_state.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "receiver/mod_scanner_specific.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The reader as model 101 runs it, and as a trunking and a categories model
// do, so that their records are taken too.
hmf::ReadContext context(int which) {
    hmf::ReadContext c;
    c.search_rows = 41;
    c.search_cols = 8;
    c.has_search_banks = true;
    if (which == 1) {
        c.model_code = 96;
        c.bank_count = 5;
        c.channel_slots = 31;
        c.talkgroup_rows = 151;
        c.has_trunking = true;
        c.has_search_banks = false;
    } else if (which == 2) {
        c.model_code = 1031;
        c.bank_count = 100;
        c.channels_per_bank = 100;
    }
    return c;
}

// A model-101 main window with its bank, search and staging grids, made
// once for the whole run.
struct Window {
    QTemporaryDir dir;
    frm_editor* form = nullptr;

    Window() {
        g_model_code = 101;
        tabel::load_ctcss_tones();
        tabel::load_dcs_codes();
        mod_scanner_specific::setup_dv1();
        g_col_lockout = QStringLiteral("Pass");
        g_bank_grid_bound = g_bank_count;
        scanners::set_search_defaults();
        // Messages (a refused file) are answered at once.
        platform::set_dialog_responder([](const platform::DialogQuestion&) {
            platform::DialogAnswer a;
            a.code = platform::kAnswerOk;
            return a;
        });
        form = create_main_form();
        for (int b = 0; b <= g_bank_count; ++b) {
            FlexGrid* grid = form->convgrid[b];
            if (!grid) {
                grid = new FlexGrid(form);
                form->convgrid.set(b, grid);
            }
            scanners::setup_channel_grid(grid, b);
        }
        scanners::setup_search_range_grid(form->limgrid[0]);
        scanners::setup_channel_file_grid(g_channels_per_bank, form->savegrid);
        scanners::setup_channel_file_grid(g_channels_per_bank, form->opengrid);
    }

    void blank() {
        for (int b = 0; b <= g_bank_count; ++b)
            gridedit::clear_grid(form->convgrid[b]);
        gridedit::clear_grid(form->limgrid[0]);
    }

    // The cells a save carries: every channel row with a frequency, every
    // search-bank row.
    QStringList cells() const {
        QStringList out;
        for (int b = 0; b < g_bank_count; ++b) {
            const FlexGrid* grid = form->convgrid[b];
            for (int r = 1; r < grid->Rows(); ++r) {
                if (grid->TextMatrix(r, 1).isEmpty()) continue;
                for (int c = 1; c < grid->Cols(); ++c)
                    out << QStringLiteral("%1/%2/%3=").arg(b).arg(r).arg(c) +
                               grid->TextMatrix(r, c);
            }
        }
        const FlexGrid* search = form->limgrid[0];
        for (int r = 0; r < search->Rows(); ++r)
            for (int c = 0; c < search->Cols(); ++c)
                out << QStringLiteral("S/%1/%2=").arg(r).arg(c) + search->TextMatrix(r, c);
        return out;
    }
};

Window* window = nullptr;

void round_trip(const QByteArray& bytes) {
    const QString in = window->dir.filePath(QStringLiteral("in.hmf"));
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(bytes);
    }
    window->blank();
    if (!window->form->open_file(in)) return;
    const QStringList loaded = window->cells();
    // A load that left every grid empty has nothing to carry through a save.
    const bool any = std::any_of(loaded.begin(), loaded.end(), [](const QString& cell) {
        return !cell.startsWith(QLatin1String("S/0/")) && !cell.endsWith(u'=');
    });
    if (!any) return;

    QString out = window->dir.filePath(QStringLiteral("out.hmf"));
    if (!window->form->save_data_file(out)) {
        std::fprintf(stderr, "a document the grids hold could not be saved\n");
        std::abort();
    }
    window->blank();
    if (!window->form->open_file(out)) {
        std::fprintf(stderr, "a saved document does not open\n");
        std::abort();
    }
    const QStringList reopened = window->cells();
    if (reopened != loaded) {
        for (qsizetype i = 0; i < std::min(loaded.size(), reopened.size()); ++i)
            if (loaded[i] != reopened[i]) {
                std::fprintf(stderr, "saved and opened again, a cell changed:\n  %s\n  %s\n",
                             qPrintable(loaded[i].left(200)), qPrintable(reopened[i].left(200)));
                break;
            }
        std::abort();
    }
}

// What the trunk panels read back from the tables a file filled.
void decode_trunk_fields() {
    for (int b = 0; b < kTrunkTableBanks; ++b) {
        (void)trunk_fields::list_index(g_bank_trunk_type[b], 5);
        (void)trunk_fields::list_index(g_bank_trunk_settings[6][b], 2);
        (void)trunk_fields::fleet_map(g_bank_trunk_settings[9][b]);
        (void)trunk_fields::sub_banks(g_bank_trunk_settings[10][b]);
        (void)trunk_fields::option_index(g_bank_trunk_settings[5][b], 3);
        (void)trunk_fields::option_index(g_bank_trunk_settings[11][b], 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The window's settings go to a home of its own.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    window = new Window;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int which = 0; which < 3; ++which) {
        hmf::Content content;
        hmf::ReadError error;
        if (hmf::parse(bytes, context(which), content, error)) {
            hmf::apply_tables(content);
            decode_trunk_fields();
        } else
            (void)error.message();
    }
    // The table writes above came from other models' readers: the window
    // works with model 101's tables again.
    g_model_code = 101;
    round_trip(bytes);
    return 0;
}
