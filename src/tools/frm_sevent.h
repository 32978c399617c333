#pragma once
// frm_sevent: the search events window of the family's models 137 and 160.
// Ten search ranges (start, end, alpha tag), typed in or taken from the
// preset ranges the user keeps in "SRC.TXT" beside the program. Ok stores
// all ten rows into g_search_ranges; Cancel stores nothing.

#include "platform/control_array.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_sevent : public QDialog {
    Q_OBJECT
public:
    explicit frm_sevent(QWidget* parent = nullptr);
    ~frm_sevent() override;

    // Opens the window modally over the main window.
    static int show_window();
    // Tests read their own preset file instead of the program's "SRC.TXT";
    // an empty path goes back to it.
    static void set_preset_file_for_tests(const QString& path);

    void Form_Load();
    // Fills the row from the preset its list shows as chosen.
    void Combo3_Click(int row);
    void Text1_KeyPress(int row, int& key_ascii);
    void Text2_KeyPress(int row, int& key_ascii);
    void Text3_KeyPress(int row, int& key_ascii);
    void Text1_LostFocus(int row);
    void Text2_LostFocus(int row);
    // Start and end of every row as three-integer-digit numbers; a row with
    // only one of the two set is zeroed on both sides.
    void tidy_ranges();
    void Command1_Click(); // Ok
    void Command2_Click(); // Cancel
    void Command3_Click(); // hidden: tidy_ranges
    void Command6_Click(); // hidden "Clear": empties every start and end

    ControlArray<QLabel> lbl_row;   // the row numbers 1..10
    ControlArray<QLineEdit> Text1;  // "Start:"
    ControlArray<QLineEdit> Text2;  // "End:"
    ControlArray<QLineEdit> Text3;  // "Alpha Tag:"
    ControlArray<QComboBox> Combo3; // "Preset Search Ranges:"
    QLabel* lbl_note = nullptr;
    QPushButton* Command1 = nullptr; // "Ok"
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr; // "Clear"

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
