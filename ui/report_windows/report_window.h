#pragma once

#include "reports/report.h"
#include "ui/shell/form.h"
#include "ui/shell/form_names.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace korvent::ui {

class Image;

// What distinguishes the three report windows.
struct ReportWindowDesign {
    FormName name; // the window's own
    QString caption;
    const char* calculation; // the calculation as the footer of a printed page names it
    const char* saveButton;  // object name of the save button
    FormName resultForm;     // where "<< Atrás" leads
    QString exitToolTip;
    const char* coefficients; // picture of the load factors and admissible deflections
    bool newCase;             // "Nuevo" starts a new single case
    bool deflectionRatio;     // lblRati shows the admissible deflection ratio on the picture
    bool productPicture;      // a picture of the product under the coefficients
};

// A calculation report in a rich-text box with its pictures at their marks, the fire factor
// beside it, and the buttons to save it as text, rich text or PDF, print it, go back, start
// again or end.
class ReportWindow : public Form {
    Q_OBJECT

public:
    ReportWindow(Navigator& navigator, ReportWindowDesign design);

    // Shows `report` (replacing what the box held), the fire factor text in txtFire and, where
    // the window has it, the deflection ratio in lblRati; the report text goes to the clipboard.
    void showReport(const reports::Report& report, const QString& fireFactor,
                    const QString& deflectionRatio = {});

private:
    void saveClick();
    void printClick();
    void placeRatio();

    ReportWindowDesign design_;
    reports::Report report_;
    QTextEdit* txtInforme_;
    QLineEdit* txtFire_;
    QLabel* lblRati_ = nullptr;
    Image* coefficients_;
    QSize coefficientsDrawn_; // the coefficient picture's own size, before it is scaled
    QPushButton* save_;
};

// The windows of the single case, the lost-formwork design and the maximum load.
ReportWindowDesign frmInformeDesign();
ReportWindowDesign frmInformeEncPerdutDesign();
ReportWindowDesign frmInformQDesign();

} // namespace korvent::ui
