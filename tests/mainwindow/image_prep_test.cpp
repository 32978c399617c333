// Memory-image preparation of models 300, 96 and 100 on their windows, with
// recording line-data hooks: what goes to the hooks, in which order, the bank
// panels read, the talkgroup areas cut back into blocks and the length check.

#include "fresh_home_fixture.h"
#include "hook_recorder.h"

#include "core/model_state.h"
#include "grid/grid_layouts.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/main_state.h"
#include "mainwindow/memory_images.h"
#include "platform/flex_grid.h"
#include "platform/status_bar.h"
#include "support/model_state_guard.h"
#include "support/recorded_messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// `make_window` builds a main form for one model code and lays out its grids. `TearDown` returns
// the globals the window and the tests change to model 101 with no trunking and redraw on.
class ImagePrepTest : public FreshHomeTest {
protected:
    // A window of `model` with ten bank grids, ten talkgroup grids and the
    // bank panels' name boxes and enabled boxes.
    void make_window(int model) {
        // The code has to be set before the form is created and `set_scanner` runs, because the
        // model's set-up is chosen from it.
        g_model_code = model;
        form.reset(create_main_form());
        form->set_scanner();
        for (int b = 0; b < 10; ++b) {
            // A grid is made only where the form left the slot empty, but every grid is laid out
            // again. The object name matters because the recorder logs grids by `objectName`.
            if (!form->convgrid[b]) {
                auto* grid = new FlexGrid(form.get());
                grid->setObjectName(QStringLiteral("convgrid(%1)").arg(b));
                form->convgrid.set(b, grid);
            }
            scanners::setup_channel_grid(form->convgrid[b], b);
            // This is read after `set_scanner`, so talkgroup grids exist only for models whose
            // set-up turned trunking on.
            if (g_has_trunking) {
                if (!form->trunkgrid[b]) {
                    auto* grid = new FlexGrid(form.get());
                    grid->setObjectName(QStringLiteral("trunkgrid(%1)").arg(b));
                    form->trunkgrid.set(b, grid);
                }
                scanners::setup_talkgroup_grid(form->trunkgrid[b]);
            }
            if (!form->txt_bname[b]) {
                auto* name = new QLineEdit(form.get());
                name->setObjectName(QStringLiteral("txt_bname(%1)").arg(b));
                form->txt_bname.set(b, name);
            }
            // The enabled boxes are kept in no member array. `enabled()` finds them by this exact
            // object name, so both formats must stay the same.
            if (!form->findChild<QCheckBox*>(QStringLiteral("chk_enabled(%1)").arg(b))) {
                auto* box = new QCheckBox(QStringLiteral("Bank Enabled"), form.get());
                box->setObjectName(QStringLiteral("chk_enabled(%1)").arg(b));
            }
        }
    }
    QCheckBox* enabled(int b) {
        return form->findChild<QCheckBox*>(QStringLiteral("chk_enabled(%1)").arg(b));
    }
    void put(FlexGrid* grid, int row, const QString& caption, const QString& text) {
        const int col = gridedit::g_get_colnum(grid, caption);
        // A fatal assertion inside a void helper returns only from `put`, and the calling test
        // carries on.
        ASSERT_GE(col, 0) << caption.toStdString();
        grid->setTextMatrix(row, col, text);
    }
    // Every block of the image tables filled with 64 characters naming it.
    static void fill_blocks(std::vector<QString>& blocks, QChar tag) {
        // For example, tag 'M' and n = 313 give "M313" followed by 60 dots, 64 characters in all.
        // The first four characters tell a test which block ended up where.
        for (std::size_t n = 0; n < blocks.size(); ++n)
            blocks[n] =
                QString(tag) + QString::number(n).rightJustified(3, u'0') + QString(60, u'.');
    }
    void TearDown() override {
        // The form is destroyed before the global form pointers are nulled, and both happen before
        // the base fixture removes the home folder.
        form.reset();
        g_main_form = g_grid_form = g_editor_form = nullptr;
        g_model_code = 101;
        g_sub_model = 0;
        g_has_trunking = false;
        g_grid_redraw = true;
        FreshHomeTest::TearDown();
    }
    // The model set-up of another family member changes model-wide flags
    // (LTR, P25, ...) the next test of this program would find.
    testing_support::ModelStateGuard guard;
    std::unique_ptr<frm_editor> form;
};

TEST_F(ImagePrepTest, Model300HandsEveryRowAndTalkgroupToItsHooks) {
    make_window(300);
    HookRecorder hooks;
    put(form->convgrid[0], 1, "Frequency", "145.5000");
    put(form->convgrid[0], 3, "Frequency", "146.0000");
    put(form->convgrid[7], 2, "Frequency", "851.0125");
    put(form->trunkgrid[2], 5, "Talkgroup", "1234");
    // With a tag length of 16, "A rather long bank name" is cut to "A rather long ba" in
    // `g_bank_names`.
    g_tag_len = 16;
    form->txt_bname[3]->setText("A rather long bank name");
    enabled(3)->setChecked(true);
    enabled(4)->setChecked(false);
    fill_blocks(g_image300_blocks, u'M');
    fill_blocks(g_image300_blocks2, u'S');
    // Every block holds 64 characters and this is the length the check expects, so no length
    // warning comes.
    g_image_length = 52032;

    testing_support::RecordedMessages messages;
    // Clicking the button goes through its signal connection rather than calling the slot
    // directly.
    form->Command6->click();                 // the hidden "prepare upload 300"
    EXPECT_TRUE(messages.prompts.isEmpty()); // a full image: no warning
    // Every step goes to gre300 first and then to gre97. Only filled rows are handed on, and the
    // row index is the grid row minus one: grid row 3 → 2, talkgroup row 5 → 4. Empty grid row 2
    // and the untouched grids do not appear.
    const QStringList expected = {
        "gre300.image_start",
        "gre97.image_start",
        "gre300.image_channel(convgrid(0),0,0,145.5000)",
        "gre97.image_channel(convgrid(0),0,0,145.5000)",
        "gre300.image_channel(convgrid(0),0,2,146.0000)",
        "gre97.image_channel(convgrid(0),0,2,146.0000)",
        "gre300.image_channel(convgrid(7),7,1,851.0125)",
        "gre97.image_channel(convgrid(7),7,1,851.0125)",
        "gre300.image_talkgroup(trunkgrid(2),2,4,1234)",
        "gre97.image_talkgroup(trunkgrid(2),2,4,1234)",
        "gre300.image_finish",
        "gre97.image_finish",
        "gre300.image_text",
        "gre97.image_text",
    };
    EXPECT_EQ(hooks.calls, expected);
    EXPECT_EQ(g_bank_names[3], "A rather long ba");
    EXPECT_EQ(g_bank_enabled[3], "1");
    EXPECT_EQ(g_bank_enabled[4], "0");
    EXPECT_EQ(form->StatusBar1->Panels(1).Text(), "Ok");
    // The `image_text` hooks are recorders here, so nothing filled the text.
    EXPECT_TRUE(g_image_text.isEmpty());
    // The talkgroup areas went back into their blocks unchanged.
    EXPECT_EQ(g_image300_blocks[313].left(4), "M313");
    EXPECT_EQ(g_image300_blocks[797].left(4), "M797");
    EXPECT_EQ(g_image300_blocks2[419].left(4), "S419");
}

TEST_F(ImagePrepTest, TalkgroupAreasAreCutBackIntoBlocksOf64) {
    make_window(300);
    HookRecorder hooks;
    fill_blocks(g_image300_blocks, u'M');
    fill_blocks(g_image300_blocks2, u'S');
    g_image_length = 52032;
    // Hooks replaced by hand after the recorder was built are still undone by its destructor.
    g_line_data_hooks.gre300_lijndata.image_finish = [] {
        // The areas are in the parts while the talkgroup hooks run; here they
        // are back in their blocks.
        EXPECT_TRUE(g_image_parts[0].isEmpty());
    };
    g_line_data_hooks.gre300_lijndata.image_start = [] {};
    g_line_data_hooks.gre300_lijndata.image_talkgroup = [](FlexGrid*, int, int, const QString&) {
        // Area 313..364 of the first image: 52 blocks.
        EXPECT_EQ(g_image_parts[0].size(), 52 * 64);
        EXPECT_TRUE(g_image_parts[0].startsWith("M313"));
        // The whole area is overwritten so the test can see where it is cut back.
        g_image_parts[0] = QString(52 * 64, u'T');
    };
    put(form->trunkgrid[0], 1, "Talkgroup", "100");
    form->Command6_Click();
    // The first and last blocks of the area come back as 64 'T's, and their neighbours 312 and 365
    // keep their tags. So the area is split exactly at 64-character boundaries.
    EXPECT_EQ(g_image300_blocks[313], QString(64, u'T'));
    EXPECT_EQ(g_image300_blocks[364], QString(64, u'T'));
    EXPECT_EQ(g_image300_blocks[365].left(4), "M365");
    EXPECT_EQ(g_image300_blocks[312].left(4), "M312");
}

TEST_F(ImagePrepTest, AShortImageIsReportedWithItsLength) {
    make_window(300);
    HookRecorder hooks;
    fill_blocks(g_image300_blocks, u'M');
    // Block 813 drops from 64 to 5 characters, 59 fewer. The warning carries 52032 − 59 = 51973.
    g_image300_blocks[813] = "short";
    g_image_length = 52032;
    testing_support::RecordedMessages messages;
    form->Command6_Click();
    EXPECT_EQ(messages.prompts,
              QStringList{"Warning: data_string length problem" + QString::number(52032 - 59)});
    EXPECT_EQ(hooks.calls.last(), "gre97.image_text"); // it goes on after the warning
}

TEST_F(ImagePrepTest, Model96ChecksBothImages) {
    make_window(96);
    HookRecorder hooks;
    put(form->convgrid[1], 1, "Frequency", "460.1000");
    put(form->trunkgrid[0], 2, "Talkgroup", "77");
    fill_blocks(g_image96_blocks, u'M');
    fill_blocks(g_image96_blocks2, u'V');
    // Emptying one DTS block takes 64 characters off the second image. The warning names the DTS
    // model and gives 32704 − 64 = 32640.
    g_image96_blocks2[0] = "";
    g_image_length = 32704;
    testing_support::RecordedMessages messages;
    form->Command8_Click();
    EXPECT_EQ(messages.prompts, QStringList{"Warning: data_string length problem for DTS model:" +
                                            QString::number(32704 - 64)});
    // Channels go to gre96 and then dts, but talkgroups go to dts first. Only gre96 gets
    // `image_text`.
    const QStringList expected = {
        "gre96.image_start",
        "dts.image_start",
        "gre96.image_channel(convgrid(1),1,0,460.1000)",
        "dts.image_channel(convgrid(1),1,0,460.1000)",
        "dts.image_talkgroup(trunkgrid(0),0,1,77)",
        "gre96.image_talkgroup(trunkgrid(0),0,1,77)",
        "gre96.image_finish",
        "dts.image_finish",
        "gre96.image_text",
    };
    EXPECT_EQ(hooks.calls, expected);
    EXPECT_EQ(g_image96_blocks[198].left(4), "M198");
    EXPECT_EQ(g_image96_blocks2[481].left(4), "V481");

    messages.prompts.clear();
    // Here the DTS image is whole again and a main-image block is empty. The warning now comes
    // without the DTS wording.
    g_image96_blocks2[0] = QString(64, u'x');
    g_image96_blocks[5] = "";
    form->Command8_Click();
    EXPECT_EQ(messages.prompts,
              QStringList{"Warning: data_string length problem" + QString::number(32704 - 64)});
}

TEST_F(ImagePrepTest, Model100HandsRowsWithTheirFrequencyColumn) {
    make_window(100);
    // The expected column is read from the layout, so the test follows wherever Frequency sits.
    const int col = gridedit::g_get_colnum(form->convgrid[0], "Frequency");
    put(form->convgrid[0], 2, "Frequency", "145.5000");
    put(form->convgrid[9], 1, "Frequency", "146.5000");
    const struct {
        int sub_model;
        QStringList head;
        const char* finish;
    } cases[] = {
        {0, {"gre100.prepare"}, "gre100.finish"},
        {5, {"gre100.prepare", "gre100.prepare_sub5"}, "gre100.finish_high"},
        {6, {"gre100.prepare", "gre100.prepare_sub6"}, "gre100.finish_high"},
        {4, {"gre100.prepare"}, "gre100.finish"},
    };
    // Sub-models 5 and 6 add their own preparation step and end with `finish_high`. Sub-models 0
    // and 4 take the plain path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub_model);
        HookRecorder hooks;
        g_sub_model = c.sub_model;
        // Redraw is switched off first, so the check after the click shows that the preparation
        // turns it back on.
        g_grid_redraw = false;
        form->Command4_Click(0);
        QStringList expected = c.head;
        expected << QStringLiteral("gre100.channel(convgrid(0),0,2,%1)").arg(col)
                 << QStringLiteral("gre100.channel(convgrid(9),9,1,%1)").arg(col) << c.finish;
        EXPECT_EQ(hooks.calls, expected);
        EXPECT_TRUE(g_grid_redraw);
    }

    HookRecorder hooks;
    form->Label5->setText("x");
    // Reading Label5 inside the hook shows the text displayed while the Icom image is prepared.
    // The check afterwards shows that the label is cleared once it is done.
    g_line_data_hooks.icom_lijndata.prepare_image = [&] {
        hooks.calls << "icom:" + form->Label5->text();
    };
    // Button index 1 of the `Command4` array leads to the Icom preparation rather than the
    // model-100 one.
    form->Command4[1]->click();
    EXPECT_EQ(hooks.calls, QStringList{"icom:Creating Data"});
    EXPECT_EQ(form->Label5->text(), "");
}

} // namespace
