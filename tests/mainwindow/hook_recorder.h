/*
 * Each hook built here appends a text form of its call to `calls`, then hands back
 * `loader_result`, `writer_result` or `check_result`. `saved_` copies the whole hook table in the
 * member-initialiser list, before the body overwrites it. The destructor restores that table,
 * including any hook a test replaced by hand after the recorder was built. Every lambda captures
 * `this`, so the recorder has to outlive any call that reaches its hooks. Recorders made in a loop
 * or nested scopes restore in reverse order of construction.
 */
#pragma once
// Sets every line-data hook to one that records its call ("gre96.setup",
// "icom.load_image(x.i15)") and answers `loader_result` / `writer_result`;
// the hooks that were set before come back when it goes.

#include "mainwindow/line_data_hooks.h"
#include "platform/flex_grid.h"

#include <QStringList>
#include <QTreeWidget>

class HookRecorder {
public:
    // Entries are kept in arrival order. Tests compare the whole list, look at `last()`, or clear
    // it between steps of one test.
    QStringList calls;
    // Every loader hook returns this value. Setting -1 makes `laad_file` treat the load as failed.
    int loader_result = 0;
    // Every writer hook returns this; false makes a save fail.
    bool writer_result = true;
    // Only `icom.check` returns this.
    bool check_result = false;

    HookRecorder() : saved_(g_line_data_hooks) {
        auto& h = g_line_data_hooks;
        frame(h.gre96_lijndata, "gre96");
        frame(h.dts_lijndata, "dts");
        frame(h.gre300_lijndata, "gre300");
        frame(h.gre97_lijndata, "gre97");
        // gre96 and gre300 get their own set-up, load and write hooks on top of their frame hooks;
        // dts and gre97 get frame hooks only.
        h.gre96_lijndata.setup = action("gre96.setup");
        h.gre96_lijndata.load_program = loader("gre96.load_program");
        h.gre96_lijndata.load_bin = loader("gre96.load_bin");
        h.gre96_lijndata.write_bin = writer("gre96.write_bin");
        h.gre300_lijndata.setup = action("gre300.setup");
        h.gre300_lijndata.load_bin = loader("gre300.load_bin");
        h.gre300_lijndata.write_bin = writer("gre300.write_bin");
        auto& m100 = h.gre100_lijndata;
        m100.setup = action("gre100.setup");
        m100.new_reset_a = action("gre100.new_reset_a");
        m100.new_reset_b = action("gre100.new_reset_b");
        m100.load_bin = loader("gre100.load_bin");
        m100.write_bin = writer("gre100.write_bin");
        m100.prepare = action("gre100.prepare");
        m100.prepare_sub5 = action("gre100.prepare_sub5");
        m100.prepare_sub6 = action("gre100.prepare_sub6");
        // A missing grid is logged as "null". This keeps expectations such as
        // "gre100.channel(convgrid(0),0,2,<col>)" matchable by the grid's object name alone.
        m100.channel = [this](FlexGrid* grid, int bank, int row, int column) {
            calls << QStringLiteral("gre100.channel(%1,%2,%3,%4)")
                         .arg(grid ? grid->objectName() : QStringLiteral("null"))
                         .arg(bank)
                         .arg(row)
                         .arg(column);
        };
        m100.finish_high = action("gre100.finish_high");
        m100.finish = action("gre100.finish");
        auto& icom = h.icom_lijndata;
        icom.setup = action("icom.setup");
        icom.startup = action("icom.startup");
        icom.tree = tree("icom.tree");
        icom.branch = tree("icom.branch");
        icom.categories = action("icom.categories");
        icom.new_reset_a = action("icom.new_reset_a");
        icom.new_reset_b = action("icom.new_reset_b");
        icom.load_image = loader("icom.load_image");
        icom.load_icf = loader("icom.load_icf");
        icom.load_icf_b = loader("icom.load_icf_b");
        icom.refresh = action("icom.refresh");
        icom.prepare_image = action("icom.prepare_image");
        icom.write_image = writer("icom.write_image");
        // For the list, only whether one came is recorded, not its name.
        icom.bank_click = [this](FlexGrid* grid, QTreeWidget* list, const QString& letter,
                                 int bank) {
            calls << QStringLiteral("icom.bank_click(%1,%2,%3,%4)")
                         .arg(grid ? grid->objectName() : QStringLiteral("null"))
                         .arg(list ? QStringLiteral("list") : QStringLiteral("null"))
                         .arg(letter)
                         .arg(bank);
        };
        icom.check = [this](QTreeWidget* tree, bool full) {
            calls << QStringLiteral("icom.check(%1,%2)")
                         .arg(tree ? tree->objectName() : QStringLiteral("null"),
                              full ? QStringLiteral("true") : QStringLiteral("false"));
            return check_result;
        };
    }
    ~HookRecorder() { g_line_data_hooks = saved_; }
    // A copy would still hold lambdas that record into the original's `calls`, and both
    // destructors would restore the table.
    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;

    ActionHook action(const char* name) {
        // Only the `const char*` pointer is captured. It must outlive the hook, which holds for
        // the string literals the constructor passes.
        return [this, name] { calls << QLatin1String(name); };
    }
    TreeHook tree(const char* name) {
        return [this, name](QTreeWidget* t) {
            calls << QLatin1String(name) + u'(' + (t ? t->objectName() : QStringLiteral("null")) +
                         u')';
        };
    }
    LoaderHook loader(const char* name) {
        return [this, name](const QString& path) {
            // `section(u'/', -1)` keeps the text after the last slash, e.g. "/tmp/h/a.i15" →
            // "a.i15", so expectations do not depend on the temporary home folder.
            calls << QLatin1String(name) + u'(' + path.section(u'/', -1) + u')';
            return loader_result;
        };
    }
    WriterHook writer(const char* name) {
        return [this, name](const QString& path) {
            calls << QLatin1String(name) + u'(' + path.section(u'/', -1) + u')';
            return writer_result;
        };
    }
    // This takes a `QString`, unlike the `const char*` factories, because `frame` builds the name
    // at run time. A captured pointer to that temporary would dangle.
    ImageRowHook row(const QString& name) {
        return [this, name](FlexGrid* grid, int bank, int row_index, const QString& text) {
            calls << QStringLiteral("%1(%2,%3,%4,%5)")
                         .arg(name, grid ? grid->objectName() : QStringLiteral("null"))
                         .arg(bank)
                         .arg(row_index)
                         .arg(text);
        };
    }
    // The module name is captured by value for the same reason.
    void frame(ImageFrameHooks& f, const QString& module) {
        f.image_start = [this, module] { calls << module + QStringLiteral(".image_start"); };
        f.image_channel = row(module + QStringLiteral(".image_channel"));
        f.image_talkgroup = row(module + QStringLiteral(".image_talkgroup"));
        f.image_finish = [this, module] { calls << module + QStringLiteral(".image_finish"); };
        f.image_text = [this, module] { calls << module + QStringLiteral(".image_text"); };
    }

private:
    // Full copy of the hook table as the constructor found it.
    LineDataHooks saved_;
};
