#include "support/layout_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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

void collect(const QWidget* container, QStringList& faults) {
    QList<const QWidget*> shown;
    for (const QObject* child : container->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        // A control wholly outside its frame is parked out of sight on
        // purpose; one partly outside is cut off.
        if (!container->rect().intersects(w->geometry())) continue;
        shown << w;
        if (!container->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 cut off by %2").arg(name_of(w), name_of(container));
        const QString caption = clipped_caption(w);
        if (!caption.isEmpty())
            faults << QStringLiteral("caption \"%1\" of %2 cut off").arg(caption, name_of(w));
        if (is_container(w)) collect(w, faults);
        if (auto* view = qobject_cast<const QAbstractItemView*>(w))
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

} // namespace testing_support
