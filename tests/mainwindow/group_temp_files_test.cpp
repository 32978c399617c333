// Group temp files written from a grid; the clone templates and bank-group
// letters of the ICOM models.

#include "fresh_home_fixture.h"

#include "core/model_state.h"
#include "mainwindow/clone_templates.h"
#include "mainwindow/frm_editor.h"
#include "mainwindow/group_temp_files.h"
#include "mainwindow/main_state.h"
#include "platform/flex_grid.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace {

// Fixture giving each test a temp folder under a fresh home and a 14-row, 4-column grid whose
// column 0 holds the row numbers 1 to 13; row 0 is left blank, so the written file holds only rows
// 1 to 13.
class GroupTempFileTest : public FreshHomeTest {
protected:
    void SetUp() override {
        FreshHomeTest::SetUp();
        // Files appear at g_temp_folder plus their name, so the trailing slash is needed; file()
        // just appends the name.
        g_temp_folder = home() + QStringLiteral("/temp/");
        QDir().mkpath(g_temp_folder);
        grid = std::make_unique<FlexGrid>();
        grid->setRows(14);
        grid->setCols(4);
        for (int r = 1; r < 14; ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
    }
    void TearDown() override {
        // Cleared so a later test does not inherit this test's folder.
        g_temp_folder.clear();
        FreshHomeTest::TearDown();
    }
    QString file(const QString& name) { return g_temp_folder + name; }
    QByteArray bytes(const QString& name) {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Row 1 has a non-ASCII letter and a comma in column 2. Row 3 has a value in column 3 with
    // column 2 blank. Row 2 has only a frequency.
    void fill_three_rows() {
        grid->setTextMatrix(1, 1, "145.5000");
        grid->setTextMatrix(1, 2, "Caf\u00e9, upstairs");
        grid->setTextMatrix(2, 1, "146.0000");
        grid->setTextMatrix(3, 1, "147.0000");
        grid->setTextMatrix(3, 3, "NFM");
    }
    std::unique_ptr<FlexGrid> grid;
};

TEST_F(GroupTempFileTest, EveryRowIsOneCrLfLineInTheAnsiCodePage) {
    fill_three_rows();
    // System 1 and group 2 are padded to three digits each, giving GRP-001-002.tmp; clear flag 0
    // leaves the grid as it is.
    EXPECT_EQ(mod_tempie::write_group_temp(1, 2, grid.get(), 0), mod_tempie::TempWrite::written);
    const QByteArray content = bytes("GRP-001-002.tmp");
    const QList<QByteArray> lines = content.split('\n');
    // Thirteen lines ending in CR LF split on LF into 14 parts, the last one empty.
    ASSERT_EQ(lines.size(), 14); // 13 lines and the end after the last
    EXPECT_TRUE(lines.last().isEmpty());
    // The comma inside the cell is written as is, unquoted, and é is written as the single byte
    // E9.
    EXPECT_EQ(lines[0], QByteArray("1,145.5000,Caf\xe9, upstairs,\r"));
    EXPECT_EQ(lines[2], QByteArray("3,147.0000,,NFM\r"));
    // A row holding only its number still gives a line, with each empty cell kept as an empty
    // field.
    EXPECT_EQ(lines[12], QByteArray("13,,,\r"));
    EXPECT_EQ(content.count("\r\n"), 13);
    EXPECT_EQ(grid->TextMatrix(1, 1), "145.5000"); // not cleared without the flag
}

TEST_F(GroupTempFileTest, TheClearFlagBlanksTheGridAfterWriting) {
    fill_three_rows();
    // 999 and 0 are still accepted and give GRP-999-000.tmp.
    EXPECT_EQ(mod_tempie::write_group_temp(999, 0, grid.get(), 1), mod_tempie::TempWrite::written);
    EXPECT_TRUE(QFile::exists(file("GRP-999-000.tmp")));
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
}

TEST_F(GroupTempFileTest, AnEmptyGridDeletesTheFile) {
    fill_three_rows();
    mod_tempie::write_group_temp(1, 2, grid.get(), 0);
    grid->setTextMatrix(1, 1, "");
    grid->setTextMatrix(2, 1, "");
    grid->setTextMatrix(3, 1, "");
    // Only column 1 decides emptiness. Rows 1 and 3 still hold text in columns 2 and 3, yet the
    // file written before is deleted once every frequency cell is blank.
    EXPECT_EQ(mod_tempie::write_group_temp(1, 2, grid.get(), 0), mod_tempie::TempWrite::deleted);
    EXPECT_FALSE(QFile::exists(file("GRP-001-002.tmp")));
}

TEST_F(GroupTempFileTest, NumbersOutsideTheNameTouchNothing) {
    fill_three_rows();
    // Each pair has one number outside 0 to 999, which three digits cannot hold. The call writes
    // no file and clears nothing, even with the clear flag set.
    for (auto [system, group] : {std::pair{1000, 2}, {1, -1}, {-1, 1}, {1, 1000}}) {
        EXPECT_EQ(mod_tempie::write_group_temp(system, group, grid.get(), 1),
                  mod_tempie::TempWrite::skipped);
    }
    EXPECT_TRUE(QDir(g_temp_folder).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(grid->TextMatrix(1, 1), "145.5000");
}

// A write that cannot be done is reported and leaves the grid as it was (and
// an old file whole: the file is replaced only once the new one is written).
TEST_F(GroupTempFileTest, AFailedWriteIsReportedAndKeepsTheGrid) {
    fill_three_rows();
    // A plain file stands where the folder should be, so no path under it can be created.
    const QString blocked = home() + QStringLiteral("/not-a-folder");
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    g_temp_folder = blocked + u'/';
    EXPECT_EQ(mod_tempie::write_group_temp(1, 2, grid.get(), 1), mod_tempie::TempWrite::failed);
    EXPECT_EQ(grid->TextMatrix(1, 1), "145.5000");
    // An empty g_temp_folder is reported as a failure too, and the grid is still kept.
    g_temp_folder.clear();
    EXPECT_EQ(mod_tempie::write_group_temp(1, 2, grid.get(), 1), mod_tempie::TempWrite::failed);
    EXPECT_EQ(grid->TextMatrix(1, 1), "145.5000");
}

TEST_F(GroupTempFileTest, ShutdownRemovesTheFilesAndTheFolder) {
    fill_three_rows();
    mod_tempie::write_group_temp(1, 2, grid.get(), 0);
    mod_tempie::write_group_temp(3, 4, grid.get(), 0);
    frm_editor form;
    // With "all", kill_tempies removes both group files. That leaves the folder empty, so rmdir,
    // which removes only empty folders, succeeds.
    form.kill_tempies(QStringLiteral("all"), 0);
    QDir().rmdir(g_temp_folder); // as the shutdown does, once the files are gone
    EXPECT_FALSE(QDir(g_temp_folder).exists());
}

// --- clone templates ---------------------------------------------------------------

QString repeated(const char* hex_pair) {
    // 32 copies of a two-character pair fill one 64-character record. A four-character pair gives
    // 128 characters and is cut to 64 with left(64).
    return QString::fromLatin1(hex_pair).repeated(32);
}

// Restores the g_model_code captured at construction and empties the clone image, so a loaded
// template does not reach other tests.
class CloneTemplateTest : public ::testing::Test {
protected:
    void TearDown() override {
        g_clone_image.clear();
        g_model_code = saved_;
    }
    int saved_ = g_model_code;
};

TEST_F(CloneTemplateTest, R6FillsEachAreaInPlace) {
    // Ten short records go in first to show that the template sets the image to its own 883
    // records.
    g_clone_image.assign(10, "short"); // too small: the template makes room
    icommodule::load_r6_template(0);
    ASSERT_EQ(g_clone_image.size(), 883u);
    for (const QString& record : g_clone_image) {
        ASSERT_EQ(record.size(), 64);
        ASSERT_TRUE(QRegularExpression("^[0-9A-F]{64}$").match(record).hasMatch());
    }
    // Each area is a range of record indexes, inclusive at both ends, that must all equal one
    // record; indexes between areas go unchecked.
    const struct {
        int first, last;
        QString record;
    } areas[] = {
        {0, 749, repeated("00")},
        {763, 763, repeated("FF")},
        {764, 844, repeated("FF00").left(64)},
        {845, 855, repeated("FF")},
        {867, 871, repeated("FF")},
        {881, 881, repeated("FF")},
    };
    for (const auto& a : areas)
        for (int n = a.first; n <= a.last; ++n)
            ASSERT_EQ(g_clone_image[n], a.record) << n;
    // Only the last 32 characters of record 762 are checked.
    EXPECT_TRUE(g_clone_image[762].endsWith(QString(32, 'F')));
    EXPECT_EQ(g_clone_image[882], "01" + QString(30, 'F') + "49636F6D436C6F6E65466F726D617433");
}

TEST_F(CloneTemplateTest, R5FillsEachAreaInPlace) {
    icommodule::load_r5_template(0);
    ASSERT_EQ(g_clone_image.size(), 896u);
    const struct {
        int first, last;
        QString record;
    } areas[] = {
        {0, 524, repeated("00")},
        {525, 643, repeated("00")},
        {644, 709, repeated("FF00").left(64)},
        {711, 719, repeated("FF")},
        {720, 722, repeated("20")},
        {724, 774, repeated("FF00").left(64)},
        {776, 879, repeated("00")},
    };
    for (const auto& a : areas)
        for (int n = a.first; n <= a.last; ++n)
            ASSERT_EQ(g_clone_image[n], a.record) << n;
    EXPECT_EQ(g_clone_image[895],
              QString(22, '0') + "C89202FFFF" + "49636F6D436C6F6E65466F726D617433");
}

// With flag 1 only the bulk areas are filled. Indexes outside them keep "kept", including 882 and
// 899 past the template's size, so the image is not cut down from 900.
TEST_F(CloneTemplateTest, TheLoadFlagFillsOnlyTheBulkAreas) {
    testing_support::RecordedMessages messages;
    g_clone_image.assign(900, "kept");
    icommodule::load_r6_template(1);
    // The R6 loader prompts exactly once when the flag is set.
    EXPECT_EQ(messages.prompts, QStringList{"loading r6 image"});
    EXPECT_EQ(g_clone_image[749], repeated("00"));
    EXPECT_EQ(g_clone_image[764], repeated("FF00").left(64));
    for (int n : {750, 763, 845, 882, 899})
        EXPECT_EQ(g_clone_image[n], "kept") << n;

    messages.prompts.clear();
    // Under model 1005 the R5 loader fills the bulk areas without any prompt.
    g_model_code = 1005;
    g_clone_image.assign(900, "kept");
    icommodule::load_r5_template(1);
    EXPECT_TRUE(messages.prompts.isEmpty());
    EXPECT_EQ(g_clone_image[525], "kept");
    EXPECT_EQ(g_clone_image[709], repeated("FF00").left(64));
    g_model_code = 1006;
    // Under 1006 the same call reports a conflict instead; the image is not checked here.
    icommodule::load_r5_template(1);
    EXPECT_EQ(messages.prompts, QStringList{"software conflict r5!"});
}

TEST_F(CloneTemplateTest, BankLettersByModel) {
    g_model_code = 1005;
    icommodule::fill_bank_letters();
    // Model 1005 gives 18 letters in order, 1006 gives 22.
    EXPECT_EQ(g_bank_group_names.join(""), "ABCDEFGHJLNOPQRTWY");
    for (const char* absent : {"I", "K", "M", "S", "U", "V", "X", "Z"})
        EXPECT_FALSE(g_bank_group_names.contains(absent)) << absent;
    g_model_code = 1006;
    icommodule::fill_bank_letters();
    EXPECT_EQ(g_bank_group_names.size(), 22);
    for (const char* absent : {"S", "V", "X", "Z"})
        EXPECT_FALSE(g_bank_group_names.contains(absent)) << absent;
    g_model_code = 101;
    icommodule::fill_bank_letters();
    // A model with no bank letters gives a list of one empty string, not an empty list.
    EXPECT_EQ(g_bank_group_names, QStringList{QString()});
    g_bank_group_names.clear();
    // With model 101 set, set_image_layout makes records 32 characters wide, half the 64 of the
    // templates.
    icommodule::set_image_layout();
    EXPECT_EQ(g_image_record_width, 32);
}

} // namespace
