// The line-data hooks are reached from their callers, in order and with their
// arguments; formats without an implementation are refused, not pretended.

#include "fresh_home_fixture.h"
#include "hook_recorder.h"

#include "core/model_state.h"
#include "core/recent_files.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/line_data_hooks.h"
#include "mainwindow/main_state.h"
#include "mainwindow/memory_images.h"
#include "platform/tree_view.h"
#include "support/model_state_guard.h"
#include "support/recorded_messages.h"

#include <QLabel>
#include <QTreeWidget>

#include <memory>

namespace {

class LineDataHooksTest : public FreshHomeTest {
protected:
    void SetUp() override {
        FreshHomeTest::SetUp();
        // The model code is kept because every test here changes it, and `TearDown` puts it back.
        saved_model_ = g_model_code;
        form.reset(create_main_form());
        // The data folder points inside the fresh home, so loads and saves stay within it.
        g_data_folder = home() + QStringLiteral("/data");
        g_file_name.clear();
        g_doc_modified = 0;
        // The tests look at the recent-file list this test's saves leave.
        g_recent_files = {};
    }
    void TearDown() override {
        form.reset();
        g_main_form = g_grid_form = g_editor_form = nullptr;
        g_model_code = saved_model_;
        g_sub_model = 0;
        g_file_name.clear();
        g_doc_modified = 0;
        g_recent_files = {};
        FreshHomeTest::TearDown();
    }
    // First field of the first recent-file entry. Tests expect "" when a load or save must not
    // list the file.
    QString recent0() const { return g_recent_files[0][0]; }

    // The other members' set-ups change the product name and the model-wide
    // flags the next test of this program would find.
    testing_support::ModelStateGuard guard;
    std::unique_ptr<frm_editor> form;
    int saved_model_ = 101;
};

// Model 444 shares the gre100 set-up. 705 and 101 run no set-up hook.
TEST_F(LineDataHooksTest, ModelSetUpsRunTheirSetUpHooks) {
    const struct {
        int model;
        QStringList calls;
    } cases[] = {
        {96, {"gre96.setup"}},
        {300, {"gre300.setup"}},
        {100, {"gre100.setup"}},
        {444, {"gre100.setup"}},
        {1005, {"icom.setup"}},
        {1090, {"icom.setup"}},
        {705, {}},
        {101, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        HookRecorder hooks;
        g_model_code = c.model;
        form->set_scanner();
        EXPECT_EQ(hooks.calls, c.calls);
    }
    // Once the recorder is gone, the hooks it found are back. `set_scanner` then sizes the block
    // tables: 511 and 511 for model 96, 814 and 801 for model 300.
    g_model_code = 96;
    form->set_scanner();
    EXPECT_EQ(g_image96_blocks.size(), 511u);
    EXPECT_EQ(g_image96_blocks2.size(), 511u);
    g_model_code = 300;
    form->set_scanner();
    EXPECT_EQ(g_image300_blocks.size(), 814u);
    EXPECT_EQ(g_image300_blocks2.size(), 801u);
}

// Model 1090 takes the Icom set-up but runs no reset hooks on New.
TEST_F(LineDataHooksTest, NewRunsTheResetHooks) {
    const struct {
        int model;
        QStringList calls;
    } cases[] = {
        {100, {"gre100.new_reset_a", "gre100.new_reset_b"}},
        {1030, {"icom.new_reset_a", "icom.new_reset_b"}},
        {1500, {"icom.new_reset_a", "icom.new_reset_b"}},
        {1090, {}},
        {101, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        HookRecorder hooks;
        g_model_code = c.model;
        form->mnu_new_Click();
        EXPECT_EQ(hooks.calls, c.calls);
    }
}

TEST_F(LineDataHooksTest, LoadingAnImageFileRunsTheModelsLoader) {
    const struct {
        int model;
        const char* file;
        QStringList calls;
        bool caption;
    } cases[] = {
        {96, "a.p96", {"gre96.load_program(a.p96)"}, false},
        {96, "a.BIN", {"gre96.load_bin(a.BIN)"}, true},
        {100, "a.bin", {"gre100.load_bin(a.bin)"}, true},
        {300, "a.bin", {"gre300.load_bin(a.bin)"}, true},
        {1500, "a.i15", {"icom.load_image(a.i15)"}, true},
        {1006, "a.ic6", {"icom.load_image(a.ic6)"}, true},
        {1005, "a.icf", {"icom.load_icf(a.icf)", "icom.refresh"}, false},
        {1020, "a.icf", {"icom.load_icf_b(a.icf)", "icom.refresh"}, false},
        {1031,
         "a.icf",
         {"icom.load_icf_b(a.icf)", "icom.refresh", "icom.branch(TreeView2)"},
         false},
        {101, "a.bin", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        HookRecorder hooks;
        g_model_code = c.model;
        // Resetting the caption to the product name means a title that ends with the file name can
        // only come from this load.
        form->setWindowTitle(g_product_name);
        g_recent_files = {};
        const QString path = home() + u'/' + QLatin1String(c.file);
        g_file_name = path;
        // Marking the document modified lets each case show that the load clears it.
        g_doc_modified = 1;
        form->laad_file(path);
        // The .p96 and .icf loads leave the caption alone. .icf loads are followed by a refresh,
        // and model 1031 also rebuilds the branch of TreeView2. Model 101 calls no hook yet still
        // lists the file.
        EXPECT_EQ(hooks.calls, c.calls);
        EXPECT_EQ(form->windowTitle().endsWith(QLatin1String(c.file)), c.caption);
        EXPECT_EQ(recent0(), path);
        EXPECT_EQ(g_doc_modified, 0);
    }
}

TEST_F(LineDataHooksTest, ALoaderThatFailsEndsTheLoad) {
    HookRecorder hooks;
    hooks.loader_result = -1;
    g_model_code = 300;
    const QString path = home() + QStringLiteral("/a.bin");
    g_file_name = path;
    form->laad_file(path);
    EXPECT_EQ(hooks.calls, QStringList{"gre300.load_bin(a.bin)"});
    EXPECT_EQ(recent0(), "");
    EXPECT_EQ(g_file_name, "");
    // The model-96 program file goes on whatever its loader says.
    g_model_code = 96;
    form->laad_file(home() + QStringLiteral("/b.p96"));
    EXPECT_EQ(recent0(), home() + QStringLiteral("/b.p96"));
}

TEST_F(LineDataHooksTest, AFormatWithoutALoaderCannotBeRead) {
    // No recorder is set up, so the load meets the hooks already in place. The refusal must name
    // the file and leave the caption, file name and recent list untouched.
    g_model_code = 300;
    const QString path = home() + QStringLiteral("/image.bin");
    g_file_name = path;
    form->setWindowTitle(g_product_name);
    testing_support::RecordedMessages messages;
    form->laad_file(path);
    ASSERT_EQ(messages.prompts.size(), 1);
    EXPECT_TRUE(messages.prompts[0].contains("cannot read"));
    EXPECT_TRUE(messages.prompts[0].contains("image.bin"));
    EXPECT_EQ(g_file_name, "");
    EXPECT_EQ(form->windowTitle(), g_product_name);
    EXPECT_EQ(recent0(), "");
}

TEST_F(LineDataHooksTest, SavingAnImageBuildsItThenRunsTheWriter) {
    // The validation before a save may speak up about a window laid out for
    // another model; this test is about the image and its writer.
    testing_support::RecordedMessages messages;
    HookRecorder hooks;
    // With sub-model 0, the image is built with the plain `finish` before `write_bin` gets only
    // the file name.
    g_model_code = 100;
    g_file_name = home() + QStringLiteral("/out.bin");
    g_doc_modified = 1;
    EXPECT_TRUE(form->mnu_save_Click());
    EXPECT_EQ(hooks.calls,
              (QStringList{"gre100.prepare", "gre100.finish", "gre100.write_bin(out.bin)"}));
    EXPECT_EQ(form->Label5->text(), "Done");
    EXPECT_EQ(recent0(), g_file_name);

    hooks.calls.clear();
    g_model_code = 1005;
    g_file_name = home() + QStringLiteral("/out.ic5");
    // For Icom, the image is prepared through its own hook and then written; no gre100 step runs.
    EXPECT_TRUE(form->mnu_save_Click());
    EXPECT_EQ(hooks.calls, (QStringList{"icom.prepare_image", "icom.write_image(out.ic5)"}));

    // A writer that fails keeps the edits marked and the file unlisted.
    hooks.calls.clear();
    hooks.writer_result = false;
    g_model_code = 300;
    g_recent_files = {};
    g_file_name = home() + QStringLiteral("/fail.bin");
    g_doc_modified = 1;
    EXPECT_FALSE(form->mnu_save_Click());
    EXPECT_EQ(hooks.calls.last(), "gre300.write_bin(fail.bin)");
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(recent0(), "");
}

TEST_F(LineDataHooksTest, AFormatWithoutAWriterIsRefusedAndStaysUnsaved) {
    g_model_code = 96;
    g_file_name = home() + QStringLiteral("/out.bin");
    g_doc_modified = 1;
    form->setWindowTitle(g_product_name);
    testing_support::RecordedMessages messages;
    // Without a recorder, the model-96 .bin save meets the hooks already in place. It is refused
    // with a "cannot write" message and the edits stay marked.
    EXPECT_FALSE(form->mnu_save_Click());
    ASSERT_FALSE(messages.prompts.isEmpty());
    EXPECT_TRUE(messages.prompts.last().contains("cannot write"));
    EXPECT_EQ(g_doc_modified, 1);
    EXPECT_EQ(form->windowTitle(), g_product_name);
    EXPECT_EQ(recent0(), "");
}

TEST_F(LineDataHooksTest, TreeAndCheckHooksGetTheirTrees) {
    HookRecorder hooks;
    // The double click hands TreeView2 to the tree hook.
    form->Label3_DblClick(0);
    EXPECT_EQ(hooks.calls, QStringList{"icom.tree(TreeView2)"});
    hooks.calls.clear();
    // This menu command runs the full check on TreeView1.
    form->options_command(QStringLiteral("Check Bank/Channels"), 23);
    EXPECT_EQ(hooks.calls, QStringList{"icom.check(TreeView1,true)"});
}

TEST_F(LineDataHooksTest, AnIcomBankNodeClickShowsTheBankThroughTheHooks) {
    HookRecorder hooks;
    g_model_code = 1005;
    g_has_trunking = false;
    // With groups A, B and C, node key "BNK-002" is reported as letter "B" and bank 1.
    g_bank_group_names = {"A", "B", "C"};
    platform::add_node(form->TreeView2, "", "BNK-002", "Bank 1");
    form->TreeView2->setCurrentItem(platform::find_node(form->TreeView2, "BNK-002"));
    form->TreeView2_NodeClick();
    ASSERT_EQ(hooks.calls.size(), 2);
    EXPECT_TRUE(hooks.calls[0].startsWith("icom.bank_click("));
    EXPECT_TRUE(hooks.calls[0].endsWith(",B,1)"));
    // After the bank is shown, a check that is not full runs on TreeView1.
    EXPECT_EQ(hooks.calls[1], "icom.check(TreeView1,false)");
    // The group list is global, so it is emptied for the tests that follow.
    g_bank_group_names.clear();
}

} // namespace
