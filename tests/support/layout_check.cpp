#include "support/layout_check.h"

#include "platform/flex_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QWidget>

#include <string>

namespace testing_support {

namespace {

QString name_of(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// Widgets that hold other controls (frames, group boxes, tab controls and
// their page stacks, plain widgets); item views, combo boxes and the like are
// one control each. Of a tab control's pages only the shown one is visible.
bool is_container(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QStackedWidget*>(w) ||
           w->metaObject() == &QWidget::staticMetaObject ||
           QString::fromLatin1(w->metaObject()->className()) == QLatin1String("QFrame");
}

int text_width(const QWidget* w, const QString& text) {
    return QFontMetrics(w->font()).horizontalAdvance(QString(text).remove(u'&'));
}

// A caption that does not fit its control.
QString clipped_caption(const QWidget* w) {
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        if (b->text().isEmpty()) return QString();
        const int room = b->width() - 6 - (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        // A button may draw a caption that does not fit smaller or under its
        // picture; its own size hint says what it needs otherwise.
        if (text_width(b, b->text()) > room && b->sizeHint().width() > b->width() &&
            b->metaObject()->className() == QByteArray("QPushButton"))
            return b->text();
        return QString();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        if (!b->text().isEmpty() && b->sizeHint().width() > b->width()) return b->text();
        return QString();
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) return QString();
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) return QString();
        const QStringList lines = l->text().split(u'\n');
        for (const QString& line : lines)
            if (text_width(l, line) > l->contentsRect().width()) return l->text();
        return QString();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (!g->title().isEmpty() && text_width(g, g->title()) + 12 > g->width()) return g->title();
        return QString();
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        const QString shown = c->currentText();
        // The arrow takes about a line's height at the right.
        const int room = c->width() - c->height() - 6;
        if (!shown.isEmpty() && text_width(c, shown) > room) return shown;
        return QString();
    }
    if (auto* h = qobject_cast<const QHeaderView*>(w)) {
        if (!h->model() || h->orientation() != Qt::Horizontal) return QString();
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) < 4) continue;
            const QString title =
                h->model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
            if (!title.isEmpty() && text_width(h, title) + 8 > h->sectionSize(s)) return title;
        }
    }
    return QString();
}

// A grid's column captions (its fixed row 0, drawn by its own header in the
// grid's font, 2 px in from the left and 3 px from the right) that do not fit
// their column. Hidden columns are left out; a column scrolled out of sight is
// not cut off by that.
QStringList clipped_grid_captions(const FlexGrid* grid) {
    QStringList clipped;
    const QHeaderView* header = grid->horizontalHeader();
    if (!header || !header->isVisible() || header->height() <= 0) return clipped;
    const QFontMetrics metrics(grid->font());
    for (int col = 0; col < grid->Cols(); ++col) {
        if (header->isSectionHidden(col)) continue;
        const int room = header->sectionSize(col) - 5;
        if (room <= 0) continue;
        const QString caption = grid->TextMatrix(0, col);
        if (!caption.isEmpty() && metrics.horizontalAdvance(caption) > room) clipped << caption;
    }
    return clipped;
}

// Some control inside `w` that a user clicks or types into.
bool holds_working_control(const QWidget* w) {
    for (const QWidget* c : w->findChildren<const QWidget*>()) {
        if (!c->isVisibleTo(w)) continue;
        if (qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLineEdit*>(c) ||
            qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
            qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QAbstractSlider*>(c))
            return true;
    }
    return false;
}

// A plain strip of pictures and lines that lies beneath the panels stacked
// above it, which paint over all of it but a sliver at most: background out
// of sight on purpose. A frame with a control a user works is never that: a
// button hidden under a panel is a fault.
bool is_covered_background(const QWidget* container, qsizetype index, const QWidget* w) {
    constexpr int kSliverPx = 3;
    if (!is_container(w) || qobject_cast<const QGroupBox*>(w) || holds_working_control(w))
        return false;
    QRegion seen(container->rect().intersected(w->geometry()));
    const QObjectList& siblings = container->children(); // bottom of the stack first
    for (qsizetype i = index + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && !above->isWindow() && above->isVisible() && above->autoFillBackground())
            seen -= QRegion(above->geometry());
    }
    const QRect left = seen.boundingRect();
    return left.isEmpty() || left.width() <= kSliverPx || left.height() <= kSliverPx;
}

void collect(const QWidget* container, QStringList& faults) {
    QList<const QWidget*> shown;
    const QObjectList& children = container->children();
    for (qsizetype index = 0; index < children.size(); ++index) {
        const auto* w = qobject_cast<const QWidget*>(children[index]);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        // A control wholly outside its frame is parked out of sight on
        // purpose; one partly outside is cut off.
        if (!container->rect().intersects(w->geometry())) continue;
        if (is_covered_background(container, index, w)) continue;
        shown << w;
        if (!container->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 cut off by %2").arg(name_of(w), name_of(container));
        const QString caption = clipped_caption(w);
        if (!caption.isEmpty())
            faults << QStringLiteral("caption \"%1\" of %2 cut off").arg(caption, name_of(w));
        if (is_container(w)) collect(w, faults);
        if (auto* grid = qobject_cast<const FlexGrid*>(w)) {
            for (const QString& title : clipped_grid_captions(grid))
                faults << QStringLiteral("header \"%1\" of %2 cut off").arg(title, name_of(w));
        } else if (auto* view = qobject_cast<const QAbstractItemView*>(w))
            for (const QHeaderView* h : view->findChildren<const QHeaderView*>()) {
                if (!h->isVisible()) continue;
                const QString title = clipped_caption(h);
                if (!title.isEmpty())
                    faults << QStringLiteral("header \"%1\" of %2 cut off").arg(title, name_of(w));
            }
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << QStringLiteral("%1 over %2").arg(name_of(shown[i]), name_of(shown[j]));
}

} // namespace

QStringList layout_faults(const QWidget* window) {
    QStringList faults;
    collect(window, faults);
    return faults;
}

std::string layout_fault_text(const QWidget* window) {
    return layout_faults(window).join(QLatin1Char('\n')).toStdString();
}

std::string shown_layout_faults(QWidget* window, const QString& picture) {
    QApplication::processEvents();
    window->grab().save(
        QDir::temp().filePath(QStringLiteral("velk-101-") + picture + QStringLiteral(".png")));
    return layout_fault_text(window);
}

} // namespace testing_support
