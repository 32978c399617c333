#pragma once
// frm_calc: the DEC HEX converter. A decimal number becomes hexadecimal text
// and a hexadecimal text a decimal number, each result also put on the
// clipboard by its button; the main window's Tools menu opens it modeless.

#include "platform/control_array.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class frm_calc : public QWidget {
    Q_OBJECT
public:
    explicit frm_calc(QWidget* parent = nullptr);
    ~frm_calc() override;

    // Shows the window (loading it first when needed), on top of the others.
    static void show_window();
    static frm_calc* loaded();

    // Recompute the result of each row from its input.
    void Text1_Change();
    void Text2_Change();
    void Command1_Click();          // ">> HEX ="
    void Command2_Click();          // ">> DEC ="
    void Command3_Click(int index); // "Copy" of row 0 (hex) or 1 (decimal)
    void Command4_Click();          // "Close"
    void text_DblClick(QLineEdit* box);

    // The conversions of the two rows; nullopt-free: "" for an empty input,
    // and `failed` set when the text does not convert.
    static QString decimal_to_hex(const QString& decimal, bool* failed);
    static QString hex_to_decimal(const QString& hex);

    ControlArray<QLabel> Label1;
    ControlArray<QLineEdit> Text1; // 0 decimal input, 1 hexadecimal result
    ControlArray<QLineEdit> Text2; // 0 hexadecimal input, 1 decimal result
    ControlArray<QPushButton> Command3;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool recomputing_ = false;
};
