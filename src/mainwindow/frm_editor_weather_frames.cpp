// The weather frames: the FIPS frame that holds the weather-alert code grid
// and the weather-channel frame with its seven channel boxes. They sit on the
// configuration page; models 100 and 444 lay them out on their own settings
// page, object(8), beside that page's frames.

#include "mainwindow/frm_editor.h"

#include "platform/flex_grid.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

using platform::twips_to_px;

QGroupBox* make_frame(QWidget* parent, int index, const QString& title, int left, int top,
                      int width, int height) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QStringLiteral("Frame2(%1)").arg(index));
    frame->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(width),
                       twips_to_px(height));
    return frame;
}

// Moves a frame onto a page at the given left, top and width (twips stay the
// unit of the layout), keeping its height, and shows it.
void place_on(QWidget* frame, QWidget* page, int left_px, int top_px, int width_px) {
    if (!frame || !page) return;
    frame->setParent(page);
    frame->setGeometry(left_px, top_px, width_px, frame->height());
    frame->show();
}

} // namespace

void frm_editor::create_weather_frames() {
    QWidget* config = object[6];
    QWidget* settings = object[8];
    if (!config || !settings || Frame2[4]) return;

    // Below the configuration page's frames (which end at 4800 twips).
    QGroupBox* fips = make_frame(config, 4, QStringLiteral("WX / FIPS:"), 120, 4920, 4800, 2760);
    if (FlexGrid* grid = samegrid[0]) {
        grid->setParent(fips);
        grid->setGeometry(twips_to_px(120), twips_to_px(300), twips_to_px(4560),
                          twips_to_px(2340));
    }
    Frame2.set(4, fips);

    QGroupBox* weather =
        make_frame(config, 3, QStringLiteral("Weather Channels:"), 5040, 4920, 4200, 1320);
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(QStringLiteral("WX%1").arg(i + 1), weather);
        box->setObjectName(QStringLiteral("Check6(%1)").arg(i));
        box->setGeometry(twips_to_px(120 + (i % 4) * 1000), twips_to_px(300 + (i / 4) * 420),
                         twips_to_px(950), twips_to_px(285));
        Check6.set(i, box);
    }
    Frame2.set(3, weather);

    // The settings page of models 100 and 444: two columns, and the frame
    // model 444 shows in place of both.
    Frame2.set(6, make_frame(settings, 6, QString(), 120, 120, 4800, 2640));
    Frame2.set(7, make_frame(settings, 7, QString(), 5040, 120, 4200, 2640));
    QGroupBox* alone = make_frame(settings, 8, QString(), 120, 2880, 4800, 2640);
    alone->hide();
    Frame2.set(8, alone);
}

void frm_editor::lay_out_settings_page_100() {
    QWidget* page = object[8];
    QWidget* left = Frame2[6];
    QWidget* right = Frame2[7];
    if (!page || !left || !right) return;
    place_on(Frame2[4], page, left->x(), twips_to_px(2880), left->width());
    place_on(Frame2[3], page, right->x(), twips_to_px(2880), right->width());
    if (auto* weather = qobject_cast<QGroupBox*>(Frame2[3]))
        weather->setTitle(QStringLiteral("WX Delay (US models):"));
    tick_weather_channels();
}

void frm_editor::lay_out_settings_page_444() {
    QWidget* left = Frame2[6];
    QWidget* alone = Frame2[8];
    if (!left || !alone) return;
    alone->move(left->pos());
    left->hide();
    if (Frame2[7]) Frame2[7]->hide();
    alone->show();
    tick_weather_channels();
}

void frm_editor::tick_weather_channels() {
    for (int i = 0; i < 7; ++i)
        if (QCheckBox* box = Check6[i]) box->setChecked(true);
}
