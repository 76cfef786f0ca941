#pragma once

#include <QPlainTextEdit>

namespace korvent::ui {

// A locked box of parameter lines, each shown whole on one line: its type is made smaller, down
// to a readable floor, until the widest line fits the box's width; only a line still too wide
// then wraps. Its tab stops follow the type and leave every tab a visible gap.
class ParameterBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ParameterBox(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A type with the tab stops it takes and the width of the widest line then, pixels.
    struct Fit {
        QFont type;
        int tabStop;
        int width;
    };
    Fit fitFor(const QFont& type) const;
    void fitLines();

    QFont formFont_;
};

} // namespace korvent::ui
