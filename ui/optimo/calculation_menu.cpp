#include "ui/optimo/calculation_menu.h"

#include "ui/optimo/frm_optimo.h"

#include <QAction>
#include <QMenu>

namespace korvent::ui {

QMenu* calculationMenu(Navigator& navigator, QWidget& frame) {
    auto* menu = new QMenu(QStringLiteral("&Cálculo"), &frame);
    menu->setObjectName(QStringLiteral("mnuCalculo"));
    QAction* search = menu->addAction(QStringLiteral("&Buscar la losa más económica…"));
    search->setObjectName(QStringLiteral("mnuOptimo"));
    QObject::connect(search, &QAction::triggered, menu,
                     [&navigator] { openSlabSearch(navigator); });
    return menu;
}

} // namespace korvent::ui
