#include "ui/load_table/table_colours.h"

#include <QPalette>
#include <QWidget>

namespace korvent::ui {

void fillTableColours(QWidget& window) {
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, kTableBackground);
    colours.setColor(QPalette::Button, kTableButtons);
    window.setPalette(colours);
}

} // namespace korvent::ui
