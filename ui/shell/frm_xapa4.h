#pragma once

#include "ui/shell/form.h"

class QTimer;

namespace korvent::ui {

// The first splash: one picture without a border, for one tick of its timer; Esc skips to
// frmBrenic.
class FrmXapa4 : public Form {
    Q_OBJECT

public:
    explicit FrmXapa4(Navigator& navigator);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void timer1Timer();

    QTimer* timer1_;
};

} // namespace korvent::ui
