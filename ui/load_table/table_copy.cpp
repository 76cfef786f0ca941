#include "ui/load_table/table_copy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QWidget>

namespace korvent::ui {

QAction* addTableCopy(QWidget& form, QWidget& grid, std::function<QString()> text) {
    auto* copy = new QAction(QStringLiteral("Copiar tabla"), &form);
    copy->setObjectName(QStringLiteral("actCopiarTabla"));
    copy->setShortcut(QKeySequence::Copy);
    // The grid takes no focus, so the key belongs to the whole form.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QAction::triggered, &form, [text = std::move(text)] {
        const QString copied = text();
        if (!copied.isEmpty()) {
            QGuiApplication::clipboard()->setText(copied);
        }
    });
    form.addAction(copy);
    grid.addAction(copy);
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    return copy;
}

} // namespace korvent::ui
