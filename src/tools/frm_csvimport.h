#pragma once
// The CSV mapper ("CSV Mapper: Import And Modify CSV Files .104"): loads a
// text file or the clipboard into its own grid through csv_mapper's readers,
// lets the user edit the cells, and hands the result on through the
// clipboard or a saved CSV file. It writes nothing into the banks.

#include "platform/control_array.h"
#include "tools/csv_mapper_reader.h"

#include <QWidget>

class CommonDialog;
class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class StatusBar;
namespace platform {
class Timer;
}

class frm_csvimport : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLastSelector = 20;

    explicit frm_csvimport(QWidget* parent = nullptr);
    ~frm_csvimport() override;

    // Shows the mapper, making it on first use; a second call shows the
    // open one as it is.
    static void show_window();
    static frm_csvimport* loaded();

    void Form_Load();
    void Form_QueryUnload();

    // --- File ----------------------------------------------------------------
    void fil_new_Click();
    void mnu_newclipie_Click();
    void mnu_open_Click();
    void mnu_csv_Click();
    void mnu_exit_Click();
    // Loads a file the way File > Open does after its dialog.
    void load_file(const QString& path);
    // Saves the grid under that name (".csv" added when it has no ".").
    bool save_file(const QString& chosen);
    // The clipboard import (File > New From Clipboard).
    void Command6_Click();

    // --- Edit and the tabs -------------------------------------------------------
    void cut_cells();
    void copy_cells();
    // Copy, taking the selection's text as the grid gives it.
    void copytext();
    void paste_cells();
    void mnu_sall_Click();
    void mnu_delete_Click();
    void rem_lines_Click();
    void remove_selected_lines(int first, int last);
    void Fill_down();
    void Command2_Click(); // Remove Empty Lines
    void Command1_Click(); // Add Column
    void Command3_Click(); // Apply of the "Filters:" tab

    // --- helpers the commands share ------------------------------------------------
    void cleardata();
    void vul_eerstecol();
    void auto_filter();
    void Combo4_Click(int index);
    void statbar();
    void align_combos();
    void split_text_line(const QString& text);
    csv_mapper::LineFilters line_filters() const;

    // Controls.
    QMenuBar* menu_bar = nullptr;
    ControlArray<QAction> mnu; // by caption path, see the constructor
    QMenu* mnu_popup = nullptr;
    QPushButton* Command1 = nullptr;
    ControlArray<QComboBox> Combo4;
    FlexGrid* trunkgrid = nullptr;
    FlexGrid* tempgrid = nullptr;
    QWidget* Picture2 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    ControlArray<QCheckBox> Check1;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* filter_frame = nullptr;
    ControlArray<QRadioButton> Option5;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QPushButton* Command3 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QLineEdit* Text7 = nullptr;
    QListWidget* List3 = nullptr;
    // The hidden clipboard panel.
    QWidget* clip_panel = nullptr;
    QPushButton* Command6 = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QListWidget* List1 = nullptr;
    platform::Timer* Timer1 = nullptr;
    CommonDialog* cmdialog1 = nullptr;

    // The file's accepted lines as the last load counted them.
    int accepted_lines() const { return accepted_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build_menus();
    void build_panel();
    void reset_grids(int cols, int rows);
    void place_editor();
    void commit_editor(int row, int col);
    void grid_double_click();
    void sort_column(int col);

    bool sort_descending_ = false;
    int splitter_row_ = 0;
    int accepted_ = 0;
    int editor_row_ = -1;
    int editor_col_ = -1;
    bool stored_ = false;
};
