#include "ui/widgets/parameter_box.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <array>

namespace korvent::ui {
namespace {

// Points: smaller type than this is no longer read at a glance on a 1024 x 768 screen.
constexpr qreal kSmallestType = 7.0;

// Pixels from the start of a line to where its text ends, with tab stops every `tabStop` pixels;
// `narrowest` gets the narrowest gap a tab leaves.
int textEnd(const QFontMetrics& metrics, const QString& line, int tabStop, int& narrowest) {
    int x = 0;
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        x += metrics.horizontalAdvance(pieces[i]);
        if (i + 1 < pieces.size()) {
            const int next = (x / tabStop + 1) * tabStop;
            narrowest = std::min(narrowest, next - x);
            x = next;
        }
    }
    return x;
}

} // namespace

ParameterBox::ParameterBox(QWidget* parent) : QPlainTextEdit(parent), formFont_(font()) {
    setReadOnly(true);
    document()->setDocumentMargin(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &ParameterBox::fitLines);
}

void ParameterBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    fitLines();
}

ParameterBox::Fit ParameterBox::fitFor(const QFont& type) const {
    // Tab stops some average characters apart, so the columns keep their proportions whatever
    // the type's size; of those the first at which every tab leaves at least a character's gap.
    const QFontMetrics metrics(type);
    const int character = metrics.averageCharWidth();
    Fit fit{type, 0, 0};
    for (const int characters : std::array{8, 7, 9, 6, 10}) {
        const int tabStop = characters * character;
        int narrowest = tabStop;
        int widest = 0;
        for (QTextBlock line = document()->begin(); line.isValid(); line = line.next()) {
            widest = std::max(widest, textEnd(metrics, line.text(), tabStop, narrowest));
        }
        if (fit.tabStop == 0 || narrowest >= character) {
            fit.tabStop = tabStop;
            fit.width = widest;
        }
        if (narrowest >= character) {
            break;
        }
    }
    return fit;
}

void ParameterBox::fitLines() {
    // The text's margins and the caret's pixel beside the lines.
    const int room = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 1;
    QFont type = formFont_;
    Fit fit = fitFor(type);
    while (fit.width > room && type.pointSizeF() - 0.5 >= kSmallestType) {
        type.setPointSizeF(type.pointSizeF() - 0.5);
        fit = fitFor(type);
    }
    if (fit.type != font()) {
        setFont(fit.type);
    }
    if (fit.tabStop != tabStopDistance()) {
        setTabStopDistance(fit.tabStop);
    }
    const LineWrapMode wrap = fit.width > room ? WidgetWidth : NoWrap;
    if (wrap != lineWrapMode()) {
        setLineWrapMode(wrap);
    }
}

} // namespace korvent::ui
