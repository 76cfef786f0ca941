#pragma once

#include <QLabel>

namespace korvent::ui {

// A picture on a form that can be clicked.
class Image : public QLabel {
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace korvent::ui
