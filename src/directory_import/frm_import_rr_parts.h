#pragma once
// What the import window's files share beyond the window's header: colours,
// the marks' colour state, dates of the directory, and small widget helpers.

#include <QColor>
#include <QDate>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QWidget;

namespace import_parts {

// A packed RGB value as the tree helpers take it (0x00BBGGRR) in decimal.
QString rgb_text(int r, int g, int b);
// Text colour of a status mark, kept so that handlers can read it back.
void set_mark_color(QLabel* mark, const QColor& color);
QColor mark_color(const QLabel* mark);
// The directory's date text ("2024-05-01", with or without a time) as a date.
QDate directory_date(const QString& text);
// "mmm/dd/yyyy" ("May/01/2024"); a text that is no date as it stands.
QString short_date(const QString& text);
// "yyyymmdd"; "" for a text that is no date.
QString sort_date(const QString& text);
// Days between today and the date, -1 for a text that is no date.
int age_in_days(const QString& text, const QDate& today);
// The background of a node updated `days` ago (packed 0x00BBGGRR): by 90,
// 30, 7 and 1 days; -1 for older or undated ones.
int age_color(int days);

} // namespace import_parts

// Runs `handler` on every double click of the widget.
void on_double_click(QWidget* widget, std::function<void()> handler);
// Runs `handler` with the button on every mouse press of the widget.
void on_mouse_press(QWidget* widget, std::function<void(int button)> handler);
// Runs `handler` after every resize of the widget.
void on_resize(QWidget* widget, std::function<void()> handler);
