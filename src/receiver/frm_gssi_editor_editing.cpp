// Editing the GSSI editor's grid: the cell editor over the current cell, the
// keys of the grid and of the editor, double-click toggles, the Edit and
// pop-up menus, the five-button toolbar and the focus traps that keep Tab
// inside the grid.

#include "receiver/frm_gssi_editor.h"

#include "core/clipboard_frequencies.h"
#include "core/document_state.h"
#include "grid/cell_commit.h"
#include "grid/clipboard.h"
#include "grid/grid_primitives.h"
#include "grid/grid_state.h"
#include "grid/hot_keys.h"
#include "grid/line_commands.h"
#include "platform/dialogs.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/sound.h"
#include "platform/twips.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using platform::twips_to_px;

// Only a column whose header caption matches one of these texts exactly, colon and case included,
// opens the cell editor. In any other column, typing writes to the grid cell directly and no
// editor appears.
bool is_editor_caption(const QString& caption) {
    static const QStringList captions = {
        "ID Name:", "GSSI:",    "Frequency", "Alpha Tag", "Delay Time", "Name:",  "Name",
        "Lo Chan:", "Hi Chan:", "Offset:",   "Base:",     "Step:",      "Upper:", "Spacing:"};
    return captions.contains(caption);
}

// This is an exact, case-sensitive comparison of a caption against a short list of C strings, and
// an empty list gives false.
bool gssi_editor_editing_one_of(const QString& caption, std::initializer_list<const char*> list) {
    for (const char* c : list)
        if (caption == QLatin1String(c)) return true;
    return false;
}

// The picture of a toolbar button, drawn in the window's text colour:
// scissors (Cut), two sheets (Copy), a clipboard (Paste), an arrow up or down
// (Move Channel Up/Down).
QPixmap toolbar_picture(int image, int size, const QColor& ink) {
    // The picture starts fully transparent, so the button's background shows around the strokes.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen width grows with the picture size but never goes below one pixel: at 28 px it is
    // 2.0, and at 14 px or less it is 1.
    p.setPen(QPen(ink, std::max(1.0, size / 14.0)));
    // Every coordinate below is a fraction of the side, so the same drawing scales to any size.
    const double s = size;
    const auto sheet = [&](double x, double y, double w, double h) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x * s, y * s, w * s, h * s));
    };
    switch (image) {
    case 5: // Cut
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(0.12 * s, 0.62 * s, 0.26 * s, 0.26 * s));
        p.drawEllipse(QRectF(0.62 * s, 0.62 * s, 0.26 * s, 0.26 * s));
        p.drawLine(QPointF(0.33 * s, 0.64 * s), QPointF(0.70 * s, 0.10 * s));
        p.drawLine(QPointF(0.67 * s, 0.64 * s), QPointF(0.30 * s, 0.10 * s));
        break;
    case 3: // Copy
        sheet(0.12, 0.10, 0.46, 0.56);
        sheet(0.42, 0.34, 0.46, 0.56);
        break;
    case 28: // Paste
        sheet(0.16, 0.16, 0.60, 0.72);
        p.setBrush(ink);
        p.drawRect(QRectF(0.32 * s, 0.08 * s, 0.28 * s, 0.14 * s));
        sheet(0.44, 0.42, 0.42, 0.50);
        break;
    case 1:   // Move Channel Up
    case 8: { // Move Channel Down
        // The head from the middle to one end, the shaft to the other.
        const bool up = image == 1;
        const double tip = up ? 0.12 : 0.88;
        const double tail = up ? 0.88 : 0.12;
        p.setBrush(ink);
        p.drawPolygon(QPolygonF(
            {QPointF(0.50 * s, tip * s), QPointF(0.16 * s, 0.5 * s), QPointF(0.84 * s, 0.5 * s)}));
        // The shaft runs from the head's base at 0.5 to the tail. Going up, its top is 0.5 and its
        // height 0.38, ending at 0.88. Going down, its top is 0.12 and its height 0.38.
        p.drawRect(QRectF(0.38 * s, std::min(0.5, tail) * s, 0.24 * s, std::abs(tail - 0.5) * s));
        break;
    }
    // Any other image number gives a blank, transparent picture.
    default:
        break;
    }
    return picture;
}

} // namespace

// This runs an edit and then puts g_doc_modified back to its earlier value, so grid edits made
// through this wrapper leave the document's modified mark as it was.
template <typename F> void frm_gssi_editor::keeping_doc_mark(F&& edit) {
    const int mark = g_doc_modified;
    edit();
    g_doc_modified = mark;
}

// Row 0 holds the column captions, and the editing rules below choose their behaviour by this text
// rather than by column number.
QString frm_gssi_editor::caption_of(int column) const {
    return grid1->TextMatrix(0, column);
}

void frm_gssi_editor::build_menus() {
    auto* bar = new QMenuBar(this);
    // The window must already have a layout here, because the menu bar is placed through it.
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open"), this, [this] { rebent_Click(2); });
    file->addAction(QStringLiteral("Save"), this, [this] { rebent_Click(3); });

    // This turns a grid command into a menu handler that runs the command on grid1 inside
    // keeping_doc_mark.
    const auto on_grid = [this](void (*command)(FlexGrid*)) {
        return [this, command] { keeping_doc_mark([&] { command(grid1); }); };
    };
    mnu_edit = bar->addMenu(QStringLiteral("Edit"));
    mnu_edit->addAction(QStringLiteral("Cut"), QKeySequence(QStringLiteral("Ctrl+X")), this,
                        on_grid(gridedit::cut_selection));
    mnu_edit->addAction(QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")), this,
                        on_grid(gridedit::copy_selection));
    mnu_edit->addAction(QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")), this,
                        on_grid(gridedit::paste_clipboard));
    mnu_edit->addSeparator();
    mnu_edit->addAction(QStringLiteral("Shift Up"), this, on_grid(gridedit::shift_line_up));
    mnu_edit->addAction(QStringLiteral("Shift Down"), this, on_grid(gridedit::shift_line_down));
    mnu_edit->addSeparator()->setVisible(false);
    QAction* paste_frequencies = mnu_edit->addAction(QStringLiteral("Paste Frequencies"));
    paste_frequencies->setVisible(false);
    mnu_edit->addSeparator();
    // Delete is kept in mnu_delete so that the cell editor can disable it while open and
    // hide_editboxes can enable it again. This lets the Delete key edit the editor's text instead
    // of deleting the grid selection.
    mnu_delete = mnu_edit->addAction(QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete), this,
                                     on_grid(gridedit::delete_selection));
    mnu_edit->addSeparator();
    mnu_edit->addAction(QStringLiteral("Fill Down"), this, on_grid(gridedit::fill_down));
    mnu_edit->addAction(QStringLiteral("Fill Series"), this, on_grid(gridedit::fill_series));
    mnu_edit->addSeparator();
    mnu_edit->addAction(QStringLiteral("Clear Grid"), this, [this] { clear_grid_asked(); });
    // The shortcuts act on the grid, not on the cell editor's own text.
    for (QAction* a : mnu_edit->actions())
        a->setShortcutContext(Qt::WindowShortcut);

    // The pop-up menu is opened by the grid's MouseDown handler below when button 2 is pressed,
    // and appears at the mouse pointer.
    mnu_popup = new QMenu(this);
    mnu_popup->addAction(QStringLiteral("Cut"), this, on_grid(gridedit::cut_selection));
    mnu_popup->addAction(QStringLiteral("Copy"), this, on_grid(gridedit::copy_selection));
    mnu_popup->addAction(QStringLiteral("Paste"), this, on_grid(gridedit::paste_clipboard));
    mnu_popup->addSeparator();
    mnu_popup->addAction(QStringLiteral("Paste Frequencies"))->setVisible(false);
    mnu_popup->addSeparator();
    mnu_popup->addAction(QStringLiteral("Fill Down"), this, on_grid(gridedit::fill_down));
    mnu_popup->addAction(QStringLiteral("Fill Series"), this, on_grid(gridedit::fill_series));

    grid1->GotFocus = [this] { grid1_GotFocus(); };
    // Each cell's text, as it was on entry, is kept in the grid's tag, and Escape in the cell
    // editor restores it from there.
    grid1->EnterCell = [this] { grid1->setTag(grid1->TextMatrix(grid1->Row(), grid1->Col())); };
    // Leaving a cell closes any open editor and gives focus back to the grid, so an editor never
    // stays over a cell that is no longer current.
    grid1->LeaveCell = [this] {
        hide_editboxes();
        grid1->setFocus();
    };
    grid1->MouseDown = [this](int button, int, int, int) {
        if (button == 2) mnu_popup->popup(QCursor::pos());
    };
    grid1->KeyDown = [this](int& key, int shift) {
        // These keys open the editor on the current column without changing its text, but only in
        // a column whose caption allows an editor.
        if (key == Qt::Key_F2 || key == 113) {
            showie(grid1->Col(), caption_of(grid1->Col()));
            return;
        }
        // Every other key goes to the shared grid key handler, inside keeping_doc_mark.
        const int code = key;
        keeping_doc_mark([&] { gridedit::handle_grid_key(grid1, code, shift); });
    };
    grid1->KeyPress = [this](int& key) { grid1_KeyPress(key); };
    grid1->DblClick = [this] { grid1_DblClick(); };

    // The line edit gets the same KeyDown/KeyPress pair as the grid. The event filter installed
    // next also catches its loss of focus.
    auto* keys = platform::KeyBridge::attach(Text1);
    keys->KeyDown = [this](int& key, int shift) { Text1_KeyDown(key, shift); };
    keys->KeyPress = [this](int& key) { Text1_KeyPress(key); };
    Text1->installEventFilter(this);
}

void frm_gssi_editor::build_toolbar() {
    // The strip is found by object name, so a child widget named Picture2 must exist before this
    // runs.
    QWidget* strip = findChild<QWidget*>(QStringLiteral("Picture2"));
    // Shape1 is the frame drawn around the button under the mouse. Each Enter or move restarts the
    // single-shot Timer3, so the frame hides 500 ms after the last movement over a button.
    Shape1 = new QFrame(strip);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->hide();
    Timer3 = new QTimer(this);
    Timer3->setSingleShot(true);
    Timer3->setInterval(500);
    connect(Timer3, &QTimer::timeout, Shape1, &QWidget::hide);
    // The five buttons go in one row, each with offset 0, so each sits to the right of the one
    // before.
    for (const int image : {5, 3, 28, 1, 8})
        addtoolbar(1, image, 0);
}

// This places one button on row 1 or 2 of the strip, working in twips and converting to pixels. A
// button that follows a button starts 450 twips further right. Image 0 adds no button but advances
// by 450 and flags a gap, so the next button advances by only 180 more. The gap therefore takes
// 630 twips in all.
void frm_gssi_editor::addtoolbar(int row, int image, int offset) {
    static const std::map<int, const char*> tips = {
        {5, "Cut"}, {3, "Copy"}, {28, "Paste"}, {1, "Move Channel Up"}, {8, "Move Channel Down"}};
    QWidget* strip = findChild<QWidget*>(QStringLiteral("Picture2"));
    // Rows other than 1 and 2 are ignored, and nothing is placed.
    if (row < 1 || row > 2) return;
    // This is a reference to the row's running left edge, so the updates below are kept for the
    // next call.
    int& left = toolbar_left_[row];
    // A positive offset sets an absolute left edge instead of advancing.
    if (offset > 0) {
        left = offset;
    } else {
        left += toolbar_after_separator_[row] ? 180 : 450;
    }
    // Row 1 sits at 100 twips from the top and row 2 at 580.
    const int top = 480 * row - 380;
    if (image == 0) {
        toolbar_after_separator_[row] = true;
        return;
    }
    toolbar_after_separator_[row] = false;
    // Items are numbered from 1 in the order they are added, and Image1 holds each button under
    // that number.
    const int item = ++toolbar_items_;
    auto* button = new QLabel(strip);
    const auto tip = tips.find(image);
    button->setPixmap(
        toolbar_picture(image, twips_to_px(300), palette().color(QPalette::WindowText)));
    button->setToolTip(QString::fromLatin1(tip == tips.end() ? "" : tip->second));
    // The "key" property is "K" plus the image number, for example "K28" for Paste. eventFilter
    // treats any label carrying it as a toolbar button, and toolbar_action dispatches on its text.
    button->setProperty("key", QStringLiteral("K") + QString::number(image));
    button->setGeometry(twips_to_px(left), twips_to_px(top), twips_to_px(360), twips_to_px(360));
    button->setAlignment(Qt::AlignCenter);
    button->setMouseTracking(true);
    // Mouse tracking makes MouseMove reach the filter with no button held, so the hover frame
    // follows the pointer.
    button->installEventFilter(this);
    Image1.set(item, button);
}

// At most one branch matches a given key, and an unknown key does nothing. The whole action runs
// inside keeping_doc_mark.
void frm_gssi_editor::toolbar_action(const QString& key) {
    keeping_doc_mark([&] {
        if (key == QLatin1String("K1")) gridedit::shift_line_up(grid1);
        if (key == QLatin1String("K8")) gridedit::shift_line_down(grid1);
        if (key == QLatin1String("K5")) gridedit::cut_selection(grid1);
        if (key == QLatin1String("K3")) gridedit::copy_selection(grid1);
        if (key == QLatin1String("K28")) gridedit::paste_clipboard(grid1);
    });
}

// The grid is cleared only on a Yes answer.
void frm_gssi_editor::clear_grid_asked() {
    if (platform::msgbox(QStringLiteral("Are you sure you want to clear the grid?"),
                         platform::kMsgYesNo) == platform::kAnswerYes)
        gridedit::clear_grid(grid1);
}

bool frm_gssi_editor::eventFilter(QObject* watched, QEvent* event) {
    // Focus reaching either trap, before or after the grid, is handed back to the grid unless the
    // editor has just closed. Returning false lets Qt go on with the event.
    if ((watched == picprev || watched == picnext) && event->type() == QEvent::FocusIn) {
        trap_GotFocus();
        return false;
    }
    // A focus loss closes the editor only while the editor is shown.
    if (watched == Text1 && event->type() == QEvent::FocusOut && Text1->isVisible()) {
        Text1_LostFocus();
        return false;
    }
    if (auto* button = qobject_cast<QLabel*>(watched);
        button && button->property("key").isValid()) {
        // The hover frame is 60 twips larger than the button on every side.
        const QRect frame = button->geometry().adjusted(-twips_to_px(60), -twips_to_px(60),
                                                        twips_to_px(60), twips_to_px(60));
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            Shape1->setGeometry(frame);
            Shape1->show();
            Timer3->start();
            break;
        // Press and release each nudge the frame 1 px down and right, which gives a pressed look.
        // The action runs on release, and returning true keeps the label from handling the clicks.
        case QEvent::MouseButtonPress:
            Shape1->move(Shape1->pos() + QPoint(1, 1));
            return true;
        case QEvent::MouseButtonRelease:
            Shape1->move(Shape1->pos() + QPoint(1, 1));
            toolbar_action(button->property("key").toString());
            Shape1->hide();
            return true;
        default:
            break;
        }
    }
    // All other events go to TableWindow's filter.
    return TableWindow::eventFilter(watched, event);
}

// ---- the grid ---------------------------------------------------------------

void frm_gssi_editor::grid1_GotFocus() {
    // This makes grid1 the target of the shared grid commands, re-enables Delete, turns the focus
    // traps on and clears editor_just_closed so the traps bounce focus again.
    g_current_grid = grid1;
    mnu_delete->setEnabled(true);
    set_focus_traps(true);
    editor_just_closed = 0;
}

// A negative grid_stop leaves the grid's tab stop alone, while 0 or 1 sets it. The tab order
// becomes picprev, grid1, picnext, so Tab out of the grid lands on a trap that hands focus back.
void frm_gssi_editor::set_focus_traps(bool stop, int grid_stop) {
    picprev->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
    picnext->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
    if (grid_stop >= 0) grid1->setTabStop(grid_stop != 0);
    setTabOrder(picprev, grid1);
    setTabOrder(grid1, picnext);
}

void frm_gssi_editor::trap_GotFocus() {
    // Flag 1, set when the editor closes, lets a trap keep focus once instead of sending it back.
    // The grid's GotFocus clears the flag.
    if (editor_just_closed == 1) return;
    grid1->setFocus();
}

// This handles a character typed on the grid while no editor is open, and setting key to 0
// swallows it. Any character not caught below replaces the whole cell text and opens the editor
// holding it. For example, typing 5 over "123" leaves "5" in both the cell and the editor, so a
// fresh value starts from that key.
void frm_gssi_editor::grid1_KeyPress(int& key) {
    const int col = grid1->Col();
    const QString caption = caption_of(col);
    if (key == platform::kKeyReturn) {
        // Return moves down through incr_celld and does not edit the cell.
        key = 0;
        gridedit::incr_celld(grid1);
        return;
    }
    // In the GSSI: column, codes 32 through 46 and any code above 57 are refused with a beep.
    if (caption == QLatin1String("GSSI:") && ((key >= 32 && key <= 46) || key > 57)) {
        key = 0;
        platform::beep();
        return;
    }
    // In these columns, codes above 57 are dropped silently, with no beep.
    if (gssi_editor_editing_one_of(
            caption, {"Frequency", "Talkgroup ID", "Start Frequency", "Stop Frequency",
                      "Lo Chan:", "Hi Chan:", "Offset:", "Base:", "Step:", "Delay Time"}) &&
        key > 57) {
        key = 0;
        return;
    }
    // In these columns, codes above 128 are dropped.
    if (gssi_editor_editing_one_of(caption, {"Alpha Tag", "Name"}) && key > 128) {
        key = 0;
        return;
    }
    // Backspace on a non-empty cell drops its last character, so "1234" becomes "123", and opens
    // the editor on the result where the caption allows. An empty cell stays as it is.
    if (key == platform::kKeyBack) {
        const QString text = grid1->TextMatrix(grid1->Row(), col);
        if (!text.isEmpty()) {
            grid1->setTextMatrix(grid1->Row(), col, text.left(text.size() - 1));
            showie(col, caption);
        }
        key = 0;
        return;
    }
    // Tab and Escape pass through unchanged to the grid.
    if (key == platform::kKeyTab || key == platform::kKeyEscape) return;
    const QString typed = QString(QChar(key));
    key = 0;
    grid1->setTextMatrix(grid1->Row(), col, typed);
    Text1->setText(typed);
    showie(col, caption);
}

// A double-click opens the editor where the caption allows. In a Modulation: column it also
// switches "0" and "1", treating an empty cell as "0", and leaves any other value unchanged.
void frm_gssi_editor::grid1_DblClick() {
    const int col = grid1->Col();
    const QString caption = caption_of(col);
    showie(col, caption);
    if (caption == QLatin1String("Modulation:")) {
        const QString value = grid1->TextMatrix(grid1->Row(), col);
        if (value.isEmpty() || value == QLatin1String("0"))
            grid1->setTextMatrix(grid1->Row(), col, QStringLiteral("1"));
        else if (value == QLatin1String("1"))
            grid1->setTextMatrix(grid1->Row(), col, QStringLiteral("0"));
    }
}

void frm_gssi_editor::showie(int column, const QString& caption) {
    // Column 0 never gets an editor.
    if (column <= 0 || !is_editor_caption(caption)) return;
    show_cell_editor();
}

// The line edit is laid exactly over the current cell. The cell's position and size come in twips
// relative to the grid, so they are converted and offset by the grid's top-left corner. The editor
// starts with the cell's text, limited to 32 characters, and Delete in the menu is disabled while
// it is open.
void frm_gssi_editor::show_cell_editor() {
    if (grid1->Col() == 0) return;
    Text1->setMaxLength(32);
    mnu_delete->setEnabled(false);
    const QPoint origin = grid1->geometry().topLeft();
    Text1->setGeometry(origin.x() + twips_to_px(grid1->CellLeft()),
                       origin.y() + twips_to_px(grid1->CellTop()), twips_to_px(grid1->CellWidth()),
                       twips_to_px(grid1->CellHeight()));
    Text1->setText(grid1->TextMatrix(grid1->Row(), grid1->Col()));
    Text1->show();
    Text1->raise();
    // The caret goes to the end, so typing continues the existing text.
    Text1->setCursorPosition(static_cast<int>(Text1->text().size()));
    Text1->setFocus();
}

// Hiding the editor does not write its text back. Callers that keep a value write or commit it
// before this.
void frm_gssi_editor::hide_editboxes() {
    Text1->hide();
    mnu_delete->setEnabled(true);
}

// ---- the cell editor --------------------------------------------------------

void frm_gssi_editor::tab_to_next_cell(bool back) {
    // This moves one step in reading order over columns 1 to last and rows from 1, wrapping
    // between rows, and stays put at the first or last data cell. With 5 columns, forward from
    // (3,4) goes to (4,1), and back from (3,1) goes to (2,4).
    int row = grid1->Row();
    int col = grid1->Col();
    const int last_col = grid1->Cols() - 1;
    const int last_row = grid1->Rows() - 1;
    if (!back && col < last_col) {
        ++col;
    } else if (!back && row < last_row) {
        ++row;
        col = 1;
    } else if (back && col > 1) {
        --col;
    } else if (back && row > 1) {
        --row;
        col = last_col;
    }
    // Only a coordinate that changed is set.
    if (row != grid1->Row()) grid1->setRow(row);
    if (col != grid1->Col()) grid1->setCol(col);
    // The grid scrolls so that the new cell is visible.
    grid1->scrollTo(grid1->model()->index(row, col));
}

void frm_gssi_editor::Text1_KeyDown(int& key, int shift) {
    const int row = grid1->Row();
    const int col = grid1->Col();
    switch (key) {
    case platform::kKeyTab:
        // Tab writes the editor's text straight into the cell, without commit_cell_text, before
        // moving. Shift+Tab steps backward.
        grid1->setTextMatrix(row, col, Text1->text());
        hide_editboxes();
        // On to the next cell, as Tab does in the grid itself: what is typed
        // next goes there, never over the value just entered.
        tab_to_next_cell((shift & platform::kShiftMask) != 0);
        grid1->setFocus();
        key = 0;
        break;
    case platform::kKeyEscape:
        // Escape discards the edit, restoring both the editor and the cell from the text saved
        // when the cell was entered.
        Text1->setText(grid1->Tag());
        grid1->setTextMatrix(row, col, grid1->Tag());
        hide_editboxes();
        editor_just_closed = 1;
        grid1->setFocus();
        key = 0;
        break;
    case platform::kKeyUp:
    case platform::kKeyDown: {
        const bool up = key == platform::kKeyUp;
        key = 0;
        QString text = Text1->text();
        // Up and Down commit through commit_cell_text, close the editor and then move up or down.
        // The flag lets a focus trap keep focus once.
        keeping_doc_mark([&] { gridedit::commit_cell_text(grid1, text, 0); });
        hide_editboxes();
        up ? gridedit::move_cell_up(grid1) : gridedit::incr_celld(grid1);
        editor_just_closed = 1;
        grid1->setFocus();
        break;
    }
    default:
        break;
    }
}

// Filters run first and drop a key by setting it to 0. Each accepted key is then committed as the
// text the editor will hold after it, so the cell follows every keystroke.
void frm_gssi_editor::Text1_KeyPress(int& key) {
    const QString caption = caption_of(grid1->Col());
    // In these number columns, codes 24 through 44, code 47 and codes above 57 are refused.
    if (gssi_editor_editing_one_of(caption, {"Frequency", "Delay Time", "Lo Chan:", "Hi Chan:",
                                             "Offset:", "Base:", "Step:", "Upper:", "Spacing:"}) &&
        ((key >= 24 && key <= 44) || key == 47 || key > 57)) {
        key = 0;
        return;
    }
    // In the GSSI: column, codes 24 through 47 and codes above 57 are refused.
    if (caption == QLatin1String("GSSI:") && ((key >= 24 && key <= 47) || key > 57)) {
        key = 0;
        return;
    }
    // In these text columns, codes 24 through 30 and codes above 122 are refused.
    if (gssi_editor_editing_one_of(caption, {"Alpha Tag", "Tag", "Comments", "Name", "Name:"}) &&
        ((key >= 24 && key <= 30) || key > 122)) {
        key = 0;
        return;
    }
    const int row = grid1->Row();
    const int col = grid1->Col();
    switch (key) {
    case platform::kKeyBack: {
        // Backspace commits the text with the character before the caret removed: "ABC" with the
        // caret at 2 commits "AC". The key stays set, so the line edit removes the same character
        // itself. With the caret at 0, nothing is committed.
        const int caret = Text1->cursorPosition();
        if (caret > 0) {
            QString text = Text1->text();
            text.remove(caret - 1, 1);
            keeping_doc_mark([&] { gridedit::commit_cell_text(grid1, text, 0); });
        }
        return; // the editor removes it from its own text
    }
    case platform::kKeyTab:
        key = 0;
        return;
    case platform::kKeyReturn: {
        key = 0;
        QString text = Text1->text();
        keeping_doc_mark([&] { gridedit::commit_cell_text(grid1, text, 0); });
        hide_editboxes();
        // next_cell acts on g_current_grid, so the target is pointed at this grid for the call and
        // put back afterwards if it was another grid.
        const FlexGrid* was = g_current_grid;
        g_current_grid = grid1;
        gridedit::next_cell();
        if (was != grid1) g_current_grid = const_cast<FlexGrid*>(was);
        editor_just_closed = 1;
        grid1->setFocus();
        return;
    }
    case platform::kKeyEscape:
    case 37:
    case 38:
    case 39:
    case 40: {
        // Escape and codes 37 to 40 write the editor's text to the cell, cut to 16 characters in
        // column 2, without commit_cell_text and without closing the editor.
        key = 0;
        QString text = Text1->text();
        if (col == 2) text = text.left(16);
        grid1->setTextMatrix(row, col, text);
        return;
    }
    default: {
        // The typed character is committed appended to the end of the editor's text.
        QString text = Text1->text() + QChar(key);
        keeping_doc_mark([&] { gridedit::commit_cell_text(grid1, text, 0); });
        return;
    }
    }
}

// Focus leaving the editor closes it without writing its text. The cell keeps what the keystrokes
// have already committed.
void frm_gssi_editor::Text1_LostFocus() {
    editor_just_closed = 1;
    hide_editboxes();
    grid1->setFocus();
}
