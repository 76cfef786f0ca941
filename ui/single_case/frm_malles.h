#pragma once

#include "ui/shell/form.h"

namespace korvent::ui {

// The table of standard welded meshes, over the results of the single case, as help to place the
// negative reinforcement. A click on the picture closes it; a click elsewhere or any key closes
// it and brings the results to the front.
class FrmMalles : public Form {
    Q_OBJECT

public:
    explicit FrmMalles(Navigator& navigator);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void backToResults();
};

} // namespace korvent::ui
