#pragma once
// FlexGrid: the text-cell grid control in which all channel data lives. One
// fixed caption row (row 0) and one fixed label column (column 0), a current
// cell with a selection corner, repeat fill, clip text, a built-in sort, cell
// colours and column widths in twips. It works the same whether or not it is
// ever shown (the hidden staging grids).
//
// A cell outside the grid reads "" and a write to it is ignored. A cell holds
// at most kMaxCellChars characters, however its text arrives (typed, pasted,
// imported, read from a file): a longer text is cut there. That is more than
// any receiver field, and little enough that a data-file line of the widest
// record (54 cells) stays within what the file's reader takes.

#include <QPoint>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <vector>

class FlexGridModel;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    static constexpr int kMaxCellChars = 1024;

    // --- shape -----------------------------------------------------------
    int Rows() const;
    void setRows(int rows); // new rows are empty; at least the fixed row stays
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return 1; }
    int FixedCols() const { return 1; }
    void AddItem(const QString& tab_separated_row); // appends one row
    void RemoveItem(int row);

    // --- cells -----------------------------------------------------------
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Text of the current cell; writing it under FillStyle 1 fills the whole
    // selection.
    QString Text() const;
    void setText(const QString& text);
    // Blanks every cell (captions and labels included) and drops the cells'
    // own colours and bold; shape and widths stay.
    void Clear();

    // --- cursor and selection ----------------------------------------------
    int Row() const;
    void setRow(int row); // collapses the selection to the new current cell
    int Col() const;
    void setCol(int col); // collapses the selection to the new current cell
    int RowSel() const;
    void setRowSel(int row);
    int ColSel() const;
    void setColSel(int col);
    int FillStyle() const;
    void setFillStyle(int style); // 0 single cell, 1 repeat over the selection
    // Selected cells as text: TAB between cells, CR between rows. Setting it
    // pastes the text into the selection from its top-left cell, within it.
    QString Clip() const;
    void setClip(const QString& text);
    // Sorts the data rows keyed on the columns Col..ColSel:
    // 1 generic ascending, 2 generic descending, 3 numeric ascending,
    // 4 numeric descending, 5 text ignoring case ascending, 6 descending,
    // 7 text with case ascending, 8 descending. Numeric order reads each key
    // with the lenient number reader, so 145.5 comes before 1300.
    void setSort(int setting);

    // --- geometry (twips) ----------------------------------------------------
    int ColWidth(int col) const;          // 0 when hidden
    void setColWidth(int col, int twips); // 0 hides the column
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips); // 0 hides the row
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment); // flexAlign* values
    int TopRow() const;
    void setTopRow(int row);
    int MouseRow() const;
    int MouseCol() const;
    int CellLeft() const; // of the current cell, twips from the grid's left
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // --- cell style (current cell, or the selection under FillStyle 1) -------
    int CellBackColor() const;
    void setCellBackColor(int bgr);
    int CellForeColor() const;
    void setCellForeColor(int bgr);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);

    // --- whole-grid colours and lines ----------------------------------------
    int BackColor() const;
    void setBackColor(int bgr);
    int BackColorBkg() const;
    void setBackColorBkg(int bgr);
    int BackColorFixed() const;
    void setBackColorFixed(int bgr);
    int BackColorSel() const;
    void setBackColorSel(int bgr);
    int ForeColor() const;
    void setForeColor(int bgr);
    int ForeColorFixed() const;
    void setForeColorFixed(int bgr);
    int GridColor() const;
    void setGridColor(int bgr);
    int GridColorFixed() const;
    void setGridColorFixed(int bgr);
    int GridLines() const;
    void setGridLines(int lines);
    int GridLinesFixed() const;
    void setGridLinesFixed(int lines);

    // --- misc ------------------------------------------------------------------
    bool Redraw() const;
    void setRedraw(bool on);
    QString Tag() const;
    void setTag(const QString& tag);
    bool Enabled() const { return isEnabled(); }
    void setEnabled_(bool on) { setEnabled(on); }
    bool Visible() const { return !isHidden(); }
    void setVisible_(bool on) { setVisible(on); }
    bool TabStop() const;
    void setTabStop(bool on);
    int Index() const { return index_; } // position in its control array
    void setIndex(int i) { index_ = i; }
    void Refresh();

    // --- events ----------------------------------------------------------------
    // Handlers set by the window that owns the grid. KeyDown gets the virtual
    // key code and the shift bits (1 Shift, 2 Ctrl, 4 Alt) and may set the code
    // to 0 to swallow it; KeyPress gets the character code and may replace it
    // or set it to 0. EnterCell also fires when code moves the cursor.
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void(int& key_code, int shift)> KeyDown;
    std::function<void(int& key_ascii)> KeyPress;
    std::function<void()> DblClick;
    std::function<void()> Click;
    std::function<void(int button, int shift, int x_twips, int y_twips)> MouseDown;
    std::function<void(int button, int shift, int x_twips, int y_twips)> MouseMove;
    // The user widened or narrowed a column (width in twips).
    std::function<void(int col, int twips)> ColumnResized;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    class Header;
    class Delegate;
    friend class FlexGridModel;

    struct Range {
        int top, left, bottom, right;
    };
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    Range selection() const;
    bool is_fixed(int row, int col) const { return row < 1 || col < 1; }
    bool has_data_cells() const;
    // Every cell goes through here, fixed or not, so the fixed row and column
    // (drawn by the headers) and the data cells share one look.
    void paint_cell(QPainter* p, const QRect& rect, int row, int col) const;
    void move_cursor(int row, int col, bool scroll);
    void set_sel_corner(int row, int col, bool scroll);
    void schedule_sync();
    void sync_view();
    void update_fixed_geometry();
    void repaint_all();
    template <class F> void for_each_target_cell(F f);
    // Geometry in pixels of the grid's client area (inside the frame).
    int col_px(int col) const;
    int row_px(int row) const;
    bool col_hidden(int col) const;
    bool row_hidden(int row) const;
    void set_col_px(int col, int px);
    int client_col_x(int col) const;
    int client_row_y(int row) const;
    int hit_col(int x) const; // -1 outside every cell
    int hit_row(int y) const;
    int resize_border_at(QPoint client) const;
    QPoint client_pos(const QWidget* source, QPoint pos) const;
    void note_mouse_cell(QPoint client, int row, int col);
    void show_current_cell() const;
    void mouse_press(QPoint client, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void mouse_move(QWidget* source, QPoint client, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers mods);
    void mouse_release(QPoint client, Qt::MouseButton button);
    void mouse_double_click(QPoint client, Qt::MouseButton button);
    void navigate(int key_code, int shift);
    int next_visible_col(int col, int step) const;
    int next_visible_row(int row, int step) const;
    int page_rows() const;

    FlexGridModel* model_;
    Header* hheader_ = nullptr;
    Header* vheader_ = nullptr;
    QWidget* corner_ = nullptr;
    int row_ = 0, col_ = 0, row_sel_ = 0, col_sel_ = 0;
    int fill_style_ = 0;
    int mouse_row_ = 0, mouse_col_ = 0;
    int index_ = -1;
    bool redraw_ = true;
    // Cells written while Redraw is off, announced as one change when it
    // comes back on (top, left, bottom, right; top -1 when none).
    Range held_change_{-1, -1, -1, -1};
    bool tab_stop_ = true;
    QString tag_;
    // Whole-grid look (packed colours).
    int back_color_, back_color_bkg_, back_color_fixed_, back_color_sel_;
    int fore_color_, fore_color_fixed_, grid_color_, grid_color_fixed_;
    int grid_lines_ = 1, grid_lines_fixed_ = 2;
    // The width or height last set in twips, so that it reads back exactly
    // while the pixel size still matches it.
    std::vector<int> col_twips_, row_twips_;
    int default_row_px_ = 16;
    int col0_px_ = 64, row0_px_ = 16; // the fixed column and row live in the headers
    bool col0_hidden_ = false, row0_hidden_ = false;
    bool sync_pending_ = false;
    // Mouse state between press and release.
    int resizing_col_ = -1, resize_origin_x_ = 0, resize_origin_px_ = 0;
    bool resize_moved_ = false;
    bool selecting_ = false;
    bool pressed_ = false;
    bool swallow_click_ = false;
};

// Column alignments.
enum FlexAlign : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};
