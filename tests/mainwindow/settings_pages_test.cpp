// The settings views and configuration pages of the other family members as
// a user sees them at 1280 x 800: the weather frames on the settings page of
// models 100 and 444, and no control of models 300 and 160 clipped by its
// frame or lying over another. Each view is also saved as a picture in the
// temporary folder for a look by eye.

#include "other_member_fixture.h"

#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>

namespace {

using platform::twips_to_px;

bool is_container(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QWidget::staticMetaObject;
}

QString name_of(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* box = qobject_cast<const QAbstractButton*>(w)) return box->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// Every shown control that leaves its frame or covers a sibling.
QStringList layout_faults(const QWidget* container);

// The faults, one per line, for a readable failure.
std::string faults_of(const QWidget* container) {
    return layout_faults(container).join(QLatin1Char('\n')).toStdString();
}

QStringList layout_faults(const QWidget* container) {
    QStringList faults;
    QList<const QWidget*> shown;
    for (const QObject* child : container->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        shown << w;
        if (!container->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 clipped by %2").arg(name_of(w), name_of(container));
        if (is_container(w)) faults << layout_faults(w);
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 over %2").arg(name_of(shown[i]), name_of(shown[j]));
    return faults;
}

class SettingsPages : public OtherMemberTest {
protected:
    void look_at(const char* node, const QString& picture) {
        click_node(QString::fromLatin1(node));
        form->grab().save(QDir::temp().filePath(picture));
    }
    QWidget* shown_panel() const {
        for (const auto& [index, panel] : form->object)
            if (panel && panel->isVisible() && index != 0) return panel;
        return nullptr;
    }
};

TEST_F(SettingsPages, Model100TakesTheWeatherFramesOntoItsSettingsPage) {
    {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("select the correct scanner model"));
        start("Velk404");
    }
    ASSERT_EQ(g_model_code, 100);
    show_window();
    look_at("CFG-00", QStringLiteral("velk-model100-settings.png"));

    QWidget* page = form->object[8];
    ASSERT_TRUE(page->isVisible());
    QWidget* fips = form->Frame2[4];
    QWidget* weather = form->Frame2[3];
    EXPECT_EQ(fips->parentWidget(), page);
    EXPECT_EQ(weather->parentWidget(), page);
    EXPECT_TRUE(fips->isVisible());
    EXPECT_TRUE(weather->isVisible());
    EXPECT_EQ(fips->geometry().left(), form->Frame2[6]->geometry().left());
    EXPECT_EQ(fips->width(), form->Frame2[6]->width());
    EXPECT_EQ(weather->geometry().left(), form->Frame2[7]->geometry().left());
    EXPECT_EQ(weather->width(), form->Frame2[7]->width());
    EXPECT_EQ(fips->y(), twips_to_px(2880));
    EXPECT_EQ(weather->y(), twips_to_px(2880));
    EXPECT_EQ(qobject_cast<QGroupBox*>(weather)->title(), QStringLiteral("WX Delay (US models):"));
    EXPECT_EQ(form->samegrid[0]->parentWidget(), fips);
    EXPECT_EQ(form->samegrid[0]->Rows(), 8);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(form->Check6[i]->isChecked()) << i;
    EXPECT_EQ(faults_of(page), "");
}

// No product name of this program starts as model 444: the test starts
// model 100, whose page it shares, and sets model 444 up over it.
TEST_F(SettingsPages, Model444ShowsItsOneFrameInPlaceOfTheTwoColumns) {
    {
        testing_support::ScriptedDialogs dialogs;
        dialogs.expect_message(QStringLiteral("select the correct scanner model"));
        start("Velk404");
    }
    g_model_code = 444;
    form->set_scanner();
    show_window();
    const QPoint left_column = form->Frame2[6]->pos();
    look_at("CFG-00", QStringLiteral("velk-model444-settings.png"));

    ASSERT_TRUE(form->object[8]->isVisible());
    EXPECT_FALSE(form->Frame2[6]->isVisible());
    EXPECT_FALSE(form->Frame2[7]->isVisible());
    EXPECT_TRUE(form->Frame2[8]->isVisible());
    EXPECT_EQ(form->Frame2[8]->pos(), left_column);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(form->Check6[i]->isChecked()) << i;
    EXPECT_EQ(faults_of(form->object[8]), "");
}

TEST_F(SettingsPages, TrunkingMembersViewsHaveNothingClippedOrOverlapping) {
    const struct {
        const char* product;
        const char* node;
    } views[] = {{"Velk300", "SET-001"}, {"Velk300", "CFG-00"}, {"Velk160", "SET-01"}};
    for (const auto& view : views) {
        SCOPED_TRACE(std::string(view.product) + " " + view.node);
        start(view.product);
        show_window();
        look_at(view.node, QStringLiteral("velk-%1-%2.png")
                               .arg(QLatin1String(view.product), QLatin1String(view.node)));
        QWidget* panel = shown_panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(faults_of(panel), "");
        form.reset();
    }
}

} // namespace
