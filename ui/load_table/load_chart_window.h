#pragma once

#include "calc/load_chart.h"

#include <QDialog>
#include <QString>

class QChart;
class QChartView;
class QHBoxLayout;
class QPainter;
class QPushButton;
class QRectF;

namespace korvent::ui {

class Navigator;

// The chart of the load table: Qmáx against the span, one line per depth, the points that need
// a prop marked as the table marks them. It can be saved as PNG or PDF and printed, the footer
// naming the project of the design on screen as `navigator` holds it.
class LoadChartWindow : public QDialog {
    Q_OBJECT

public:
    LoadChartWindow(calc::LoadChart chart, const Navigator& navigator, QWidget* parent);

    // The text shown while the pointer rests on a point of the chart, empty when on none.
    const QString& hoverText() const { return hoverText_; }

protected:
    // The chart's own tool-tip event, which comes while the pointer rests, would hide the text of
    // the point: the point's text stays instead.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The builders of the constructor: the lines of the depths, the propped points over them,
    // the view with the chart, the row of buttons.
    void addDepthLines(QChart* plot);
    void addProppedPoints(QChart* plot);
    void buildView(QChart* plot);
    QHBoxLayout* buildButtonRow();
    // Shows the text of `point` beside the pointer; none hides it.
    void showPoint(const calc::ChartPoint* point);
    void saveClick();
    void printClick();
    // Draws the chart into the printed area of a page, keeping its proportions, with the footer
    // of the program's printed pages.
    void paintPage(QPainter& painter, const QRectF& printed);

    calc::LoadChart chart_;
    const Navigator& navigator_;
    QChartView* view_;
    QString hoverText_;
};

} // namespace korvent::ui
