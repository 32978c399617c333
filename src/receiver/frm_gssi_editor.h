#pragma once
// The Tetra GSSI and favourites editor: one grid of 200 entries read from
// the receiver as its GSSI list or its favourites list, sent back as either,
// cleared in the receiver, and kept in ".gsi" files. Its commands end in CR
// alone; it reads the shared port choice but never writes it.

#include "platform/control_array.h"
#include "receiver/table_window.h"

#include <memory>
#include <optional>

class FlexGrid;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTimer;
class QWidget;

class frm_gssi_editor : public TableWindow {
    Q_OBJECT
public:
    explicit frm_gssi_editor(QWidget* parent = nullptr);
    ~frm_gssi_editor() override;

    static void show_modal();

    void Form_Load();
    void rebent_Click(int index);
    void Command1_Click(); // "Ok"
    void Command2_Click(); // "Cancel"
    void Command3_Click(); // "test data"
    void Form_QueryUnload() override;

    // (Re)opens the port and drops what waits there; false when it will not open.
    bool open_comm();
    void setup_grid(int mode);
    void vulgrid(int mode);
    // Editing (frm_gssi_editor_editing.cpp).
    void showie(int column, const QString& caption);
    void show_cell_editor();
    void hide_editboxes();
    void set_focus_traps(bool stop, int grid_stop = -1);
    void addtoolbar(int row, int image, int offset);

    void grid1_GotFocus();
    void grid1_KeyPress(int& key_ascii);
    void grid1_DblClick();
    void Text1_KeyDown(int& key_code, int shift);
    // Tab's move: along the row, then to the next row's first column
    // (Shift+Tab the other way).
    void tab_to_next_cell(bool back);
    void Text1_KeyPress(int& key_ascii);
    void Text1_LostFocus();
    void trap_GotFocus();
    void toolbar_action(const QString& key);
    void clear_grid_asked();

    FlexGrid* grid1 = nullptr;
    ControlArray<QPushButton> rebent; // 0..8
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    ControlArray<QLineEdit> Text2; // Tune 0..2, outside the visible area
    QLineEdit* Text1 = nullptr;    // the cell editor
    QWidget* picprev = nullptr;
    QWidget* picnext = nullptr;
    ControlArray<QLabel> Image1; // toolbar buttons 1..5
    QFrame* Shape1 = nullptr;
    QTimer* Timer3 = nullptr;
    QMenu* mnu_edit = nullptr;
    QMenu* mnu_popup = nullptr;
    QAction* mnu_delete = nullptr;
    int editor_just_closed = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString failure_note() const override;
    QString earlier_values_note() const override;

private:
    // The rows in use get "1" as monitor where they have none.
    void fill_monitors();
    bool in_use(int row) const;
    // True when every row a send would carry holds values of their form;
    // otherwise a box lists the rows that do not, and nothing is sent.
    bool rows_fit_to_send(bool favourites);
    // The rows 1..last in use whose values a list file or the receiver could
    // not take as they stand, one line each ("Entry 3: the GSSI ..."); names
    // are checked when `names` holds.
    QStringList entry_problems(int last, bool names) const;
    // The receiver exchanges of the lists (frm_gssi_editor_link.cpp).
    void read_list(bool favourites);
    // Puts a read list into the grid and says whether it is the receiver's
    // whole list.
    void take_list(const QString& reply, bool favourites);
    void send_gssi();
    void send_favourites();
    // Asks the send's question; in front of it, when the grid holds a read
    // of that list that was not whole, what a send would delete unread.
    bool confirm_send(bool favourites);
    // Sends the list's clearing command and `lines`, each answered by the
    // receiver; then "EX" (after `ex_pause_ms`) and the port closes.
    void queue_send(bool favourites, const QStringList& lines, int ex_pause_ms);
    // The title: what the editor holds now.
    void show_holding();
    // Wraps the link's failure report: a failed read or send is over.
    void watch_failures();
    void delete_list(bool favourites);
    void start_gssi_screen();
    void open_file();
    void save_file();
    void build_menus();
    void build_toolbar();
    QString caption_of(int column) const;
    // Edits of this list are not the main window's data: its modified mark
    // stays as it was around every grid edit here.
    template <typename F> void keeping_doc_mark(F&& edit);

    // A read from the receiver that was not its whole list (cut short, or
    // entries lost): what the grid lacks, named in the title and before a
    // send of that list, until the grid is read, opened or sent again.
    struct PartRead {
        bool favourites;
        QString lacks; // "entry 5 was not read"
    };
    std::optional<PartRead> part_read_;
    // The command under way, for a failure's box.
    std::optional<bool> reading_; // the list being read (true: favourites)
    struct SendProgress {
        bool favourites;
        int entries;      // entries in the send
        int answered = 0; // commands the receiver answered, the clearing one first
    };
    std::optional<SendProgress> sending_;

    int toolbar_items_ = 0;
    int toolbar_left_[3] = {-150, -150, -150};
    bool toolbar_after_separator_[3] = {};
};
