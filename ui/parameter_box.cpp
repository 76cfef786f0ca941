#include "ui/parameter_box.h"

#include <QFontMetrics>
#include <QTextBlock>

namespace korvent::ui {
namespace {

// Points: smaller type than this is no longer read at a glance on a 1024 x 768 screen.
constexpr qreal kSmallestType = 7.0;

// Pixels between tab stops: eight average characters of the type, so the columns of the lines
// keep their proportions whatever the type's size.
int tabStop(const QFont& type) {
    return 8 * QFontMetrics(type).averageCharWidth();
}

} // namespace

ParameterBox::ParameterBox(QWidget* parent) : QPlainTextEdit(parent), formFont_(font()) {
    setReadOnly(true);
    document()->setDocumentMargin(2);
    setTabStopDistance(tabStop(formFont_));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &ParameterBox::fitLines);
}

void ParameterBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    fitLines();
}

void ParameterBox::fitLines() {
    // The text's margins and the caret's pixel beside the lines.
    const int room = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 1;
    const auto widest = [this](const QFont& type) {
        const QFontMetrics metrics(type);
        int width = 0;
        for (QTextBlock line = document()->begin(); line.isValid(); line = line.next()) {
            width = std::max(width,
                             metrics.size(Qt::TextExpandTabs, line.text(), tabStop(type)).width());
        }
        return width;
    };
    QFont type = formFont_;
    while (widest(type) > room && type.pointSizeF() - 0.5 >= kSmallestType) {
        type.setPointSizeF(type.pointSizeF() - 0.5);
    }
    if (type != font()) {
        setFont(type);
        setTabStopDistance(tabStop(type));
    }
    const LineWrapMode wrap = widest(type) > room ? WidgetWidth : NoWrap;
    if (wrap != lineWrapMode()) {
        setLineWrapMode(wrap);
    }
}

} // namespace korvent::ui
