#pragma once
// The look and the properties shared by the custom buttons: a flat face drawn
// like a toolbar button (lit under the mouse, sunk while pressed), a caption,
// an optional picture, and the handlers the windows set.

#include <QPushButton>
#include <functional>

class FlatButton : public QPushButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);
    FlatButton(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    bool Enabled() const { return isEnabled(); }
    void setEnabled_(bool on) { setEnabled(on); }
    bool Visible() const { return !isHidden(); }
    void setVisible_(bool on) { setVisible(on); }
    int Index() const { return index_; } // position in its control array
    void setIndex(int i) { index_ = i; }

    // Face colour as a packed colour (0x00BBGGRR); -1 is the palette's.
    int BackColor() const { return back_color_; }
    void setBackColor(int bgr);

    // Click runs on a mouse click, on Space while focused and on click().
    std::function<void()> Click;
    // Mouse button (1 left, 2 right, 4 middle), shift bits (1 Shift, 2 Ctrl,
    // 4 Alt) and the position in twips within the button.
    std::function<void(int button, int shift, int x_twips, int y_twips)> MouseDown;
    std::function<void(int button, int shift, int x_twips, int y_twips)> MouseUp;

protected:
    // Caption colour used by the painting; invalid for the palette's.
    void set_text_color(const QColor& color);
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor face_color() const;
    int index_ = -1;
    int back_color_ = -1;
    QColor text_color_;
};
