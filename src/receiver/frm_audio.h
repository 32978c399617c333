#pragma once
// The AR-DV3's equaliser presets: five presets of nine band sliders, read
// from and sent to the receiver, one chosen there, every change sent at once
// while "Live" holds the port open; kept in the settings between runs and in
// ".eqf" files.

#include "platform/control_array.h"
#include "receiver/eq_presets.h"
#include "receiver/table_window.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

class frm_audio : public TableWindow {
    Q_OBJECT
public:
    explicit frm_audio(QWidget* parent = nullptr);
    ~frm_audio() override;

    static void show_modal();
    // Shows the window without waiting for it (the toolbar strips'
    // double-click); the one that is up, or a new one.
    static void show_window();

    void Form_Load();
    void update_codes();
    void define_vertaal();
    void Slider1_Change(int index);
    void Option1_Click(int preset);
    void Option1_DblClick(int preset);
    void Command3_Click(int index);
    void Check2_Click();
    void Command2_Click(int index);
    void Form_QueryUnload() override;

    std::array<QString, eq_presets::kPresets> eq_preset_codes;
    int eq_current_preset = 0;

    ControlArray<QSlider> Slider1;      // 0..44
    ControlArray<QLabel> Label4;        // level under each slider
    ControlArray<QLabel> Label5;        // the five codes
    ControlArray<QWidget> Picture1;     // one panel per preset
    ControlArray<QRadioButton> Option1; // "EQ 0".."EQ 4"
    ControlArray<QPushButton> Command3; // 0 "Default", 1 "All Default"
    ControlArray<QPushButton> Command2; // 0 Read, 2 Open, 3 Save, 4 Close, 6 Send, 8..12 E0..E4
    ControlArray<QLineEdit> Text1;      // codes last read, outside the visible area
    QCheckBox* Check2 = nullptr;        // "Live"
    QGroupBox* Frame1 = nullptr;        // "Audio Equalizer:"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply_codes(const std::array<std::optional<QString>, eq_presets::kPresets>& codes);
    // "EP" + preset: the read's question for one preset.
    static QString preset_query(int preset);
    // "EQ " + preset: the preset's name as its button shows it.
    static QString preset_name(int preset);
    static std::vector<UnreadEntry> preset_entries();
    // With "Live" ticked: the caption echoes the line a change sent.
    void show_live_echo(const QString& line);
    void read_presets();
    // Names in the caption and a box the presets a read did not get.
    void name_unread_presets(const std::array<std::optional<QString>, eq_presets::kPresets>& codes);
    void send_presets();
    void select_preset(int preset, bool reopen);
    void open_file();
    void save_file();
};
