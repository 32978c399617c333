#pragma once
// frm_gpslookup: turns a street address, zip code, place of interest or
// airport code into coordinates and a zip code through the geocoding service,
// offers county centres from the county-centres file, writes the map page of
// the point found and copies the coordinates. (The window's embedded map
// browser is left out: "Show Map" opens the page in the default browser.)

#include "platform/control_array.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
namespace platform {
class HttpClient;
}

// The county-centres file; "" means "editor.dll" in the program's folder.
inline QString g_county_centres_file;

class frm_gpslookup : public QWidget {
    Q_OBJECT
public:
    explicit frm_gpslookup(QWidget* parent = nullptr);
    ~frm_gpslookup() override;

    // The one GPS window, made and loaded when needed, shown and raised.
    static frm_gpslookup* show_window();
    static frm_gpslookup* instance();

    void fill_combostate();
    void Form_Load();
    void Form_QueryUnload();
    void Command3s_Click(); // Find GPS data
    void Command1_Click();  // the geocoding request
    void gpsdata_Change();
    void Command26_Click(); // Show Map
    void Command19_Click(); // Copy GPS
    void Command24_Click(); // Clear
    void Command3_Click();  // Close
    void Option1_Click(int index);
    void Combo1_Click();

    // The kind of search chosen (0 street .. 4 airport).
    int kind() const;
    // Writes the map page of a found point, saying so when it cannot.
    void write_map(const QString& latitude, const QString& longitude);

    ControlArray<QRadioButton> Option1;
    ControlArray<QGroupBox> Picture3;
    QComboBox* text1s = nullptr; // street (editable)
    QLineEdit* Text2s = nullptr; // city
    QComboBox* Combo1 = nullptr; // country
    QCheckBox* Check1 = nullptr; // "State:"
    QComboBox* Combo1s = nullptr;
    QLineEdit* Text3s = nullptr; // zip code
    QComboBox* Combo3 = nullptr; // county centres (sorted)
    QComboBox* Combo4 = nullptr; // the file's lines (hidden)
    QLineEdit* Text2 = nullptr;  // place of interest
    QLineEdit* Text3 = nullptr;  // airport
    QLineEdit* Text7s = nullptr; // latitude
    QLineEdit* Text8s = nullptr; // longitude
    QLineEdit* Text4 = nullptr;  // zip code found
    QLineEdit* Text5 = nullptr;  // range
    QLineEdit* Text4s = nullptr; // hidden
    QTextEdit* gpsdata = nullptr;
    QCheckBox* Check2 = nullptr; // "Show Map"
    QPushButton* Command3s = nullptr;
    QPushButton* Command26 = nullptr;
    QPushButton* Command19 = nullptr;
    QPushButton* Command24 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::HttpClient* Inet2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void read_county_centres();
};
