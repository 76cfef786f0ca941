#pragma once

#include "ui/shell/form.h"

class QTimer;

namespace korvent::ui {

// The second splash: the laboratory tests of the sheet. It leaves for frmBrenic after one tick
// of its timer, on a click on the form or its large picture, or on any key.
class FrmEsquema : public Form {
    Q_OBJECT

public:
    explicit FrmEsquema(Navigator& navigator);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void leave();

    QTimer* timer1_;
};

} // namespace korvent::ui
