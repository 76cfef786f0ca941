#pragma once

#include "calc/load_table.h"
#include "calc/load_table_display.h"
#include "ui/shell/form.h"

#include <QPointer>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace korvent::ui {

class Image;
class LoadChartWindow;

// One of the four load tables (load, negative reinforcement, positive reinforcement, bar per
// rib): the grid of spans by depths with its headings, the slab parameters, the legend of the
// cell colours and the drawing of the reinforcement.
class FrmTaula : public Form {
    Q_OBJECT

public:
    FrmTaula(Navigator& navigator, calc::TableForm table);

    // Fills the form with what the calculation returned for its table.
    void showTable(const calc::LoadTableResult& result);

private:
    // The builders of the constructor, in the order the controls are made (the tab order, and
    // the headings under the grids that cover their lower edge).
    void buildTitleBand();
    void buildPictures();
    void buildParameterBox();
    void buildLegendFrame();
    void buildGrids();
    void buildDrawing();
    void buildNavigationButtons();
    void buildOutputButtons();
    void sizeGridColumns();
    void placeControls(bool wide);
    void showLegend(const calc::TableLegend& shown);
    void showCell(int row, int column, const calc::TableCell& cell);
    // Saves the four tables in the format the user chooses in the export dialog.
    void exportClick();
    // Prints the four tables on the printer the user chooses in the print dialog.
    void printClick();

    calc::TableForm table_;
    calc::LoadTableResult result_; // what the form shows, for export and printing
    QLabel* title_;
    QLabel* spansHeading_;
    QLabel* depthsHeading_;
    QTableWidget* grid_;
    QTableWidget* rowHeadings_;
    QTableWidget* columnHeadings_;
    QPlainTextEdit* txtDades_;
    Image* imgTrams_;
    Image* drawing_;
    Image* band_;
    Image* corner_;
    QGroupBox* legend_;
    std::vector<std::array<QWidget*, 2>> legendRows_; // swatch and label of each legend row
    QLabel* lbl3trams_;
    std::vector<QPushButton*> buttons_;
    QPushButton* cmdExportar_;
    QPushButton* cmdImprimir_;
    // frmResultSobreQ only: the chart of the table and its window while open.
    QPushButton* cmdGrafic_ = nullptr;
    QPointer<LoadChartWindow> chartWindow_;
};

} // namespace korvent::ui
