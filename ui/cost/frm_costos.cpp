#include "ui/cost/frm_costos.h"

#include "ui/shell/form_names.h"
#include "ui/shell/navigator.h"
#include "ui/shell/twips.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/grid_type.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvent::ui {
namespace {

QTableWidget* grid(QWidget* parent, const char* name, int rows, int columns) {
    auto* table = new QTableWidget(rows, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < rows; ++r) {
        table->setRowHeight(r, twipsToPixels(400));
    }
    return table;
}

void setCell(QTableWidget& table, int row, int column, const std::string& text,
             Qt::Alignment alignment, bool fixed) {
    auto* item = new QTableWidgetItem(fromUtf8(text));
    item->setTextAlignment(alignment);
    if (fixed) {
        item->setBackground(table.palette().button());
    }
    table.setItem(row, column, item);
}

} // namespace

FrmCostos::FrmCostos(Navigator& navigator) : Form(navigator) {
    place(8310, 6210, 7035, 3960);
    setWindowTitle(QStringLiteral("COSTE DE LA LOSA POR M²"));
    setBorder(Border::FixedWithCloseBox);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xFF, 0x80, 0x80));
    setPalette(background);

    auto* title = label(this, "Label3", QStringLiteral("COSTE ORIENTATIVO DE LA LOSA (€/m²)"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    grid1_ = grid(this, "MSFlexGrid1", 4, 7);
    const int widths[] = {1600, 1000, 600, 1000, 600, 1000, 600};
    for (int c = 0; c < 7; ++c) {
        grid1_->setColumnWidth(c, twipsToPixels(widths[c]));
    }
    grid2_ = grid(this, "MSFlexGrid2", 1, 3);
    for (int c = 0; c < 3; ++c) {
        grid2_->setColumnWidth(c, twipsToPixels(1000));
    }
    grid1_->setFixedHeight(4 * twipsToPixels(400) + 4);
    grid2_->setFixedSize(3 * twipsToPixels(1000) + 4, twipsToPixels(400) + 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(grid1_);
    layout->addWidget(grid2_, 0, Qt::AlignRight);
}

void FrmCostos::showTable(const calc::CostTable& table) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 7; ++c) {
            const Qt::Alignment alignment = c == 0 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter;
            setCell(*grid1_, r, c,
                    table.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], alignment,
                    r == 0 || c == 0);
        }
    }
    for (int c = 0; c < 3; ++c) {
        setCell(*grid2_, 0, c, table.total[static_cast<std::size_t>(c)], Qt::AlignCenter, c == 0);
    }
    // The narrow face of the form's type, where the system has one, lets the type stay larger.
    QFont narrow = font();
    narrow.setStretch(QFont::SemiCondensed);
    for (QTableWidget* grid : {grid1_, grid2_}) {
        fitGridType(*grid, narrow);
    }
}

void FrmCostos::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    Navigator& nav = navigator();
    nav.unload(form_name::frmCostos);
    if (nav.isShown(form_name::frmResultCasParticular)) {
        nav.show(form_name::frmResultCasParticular);
    }
}

} // namespace korvent::ui
