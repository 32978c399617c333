#pragma once
// StatusBar: a status bar of numbered text panels, counted from 1 as the
// windows address them (panel 1 the editor's character count, panel 5 the
// column hint). A panel number outside the bar reads "" and takes no text.

#include <QStatusBar>
#include <QString>
#include <vector>

class QLabel;

class StatusBarPanel {
public:
    explicit StatusBarPanel(QLabel* label = nullptr) : label_(label) {}
    QString Text() const;
    void setText(const QString& text);

private:
    QLabel* label_;
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(int panel_count, QWidget* parent = nullptr);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Panel 1..PanelCount(); any other number gives a panel that holds nothing.
    StatusBarPanel& Panels(int index);

private:
    std::vector<StatusBarPanel> panels_;
    StatusBarPanel none_;
};
