#pragma once
// FlexGrid's inner pieces: the headers that draw the fixed row and column
// (so they stay put while the data cells scroll) and the cell painter.

#include "platform/flex_grid.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

class FlexGrid::Header : public QHeaderView {
public:
    Header(Qt::Orientation orientation, FlexGrid* grid);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    FlexGrid* grid_;
};

class FlexGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(FlexGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    FlexGrid* grid_;
};
