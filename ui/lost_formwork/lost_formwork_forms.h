#pragma once

#include "calc/lost_formwork_common.h"
#include "engine/key_filter.h"
#include "engine/messages.h"
#include "reports/report.h"
#include "ui/shell/design_inputs.h"
#include "ui/shell/form.h"
#include "ui/shell/form_names.h"
#include "ui/widgets/controls.h"

#include <map>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QHBoxLayout;

// What the forms of the two lost-formwork calculations share. Both input forms hold the same
// slab controls in the same places and differ in the frame beside the slab (the imposed load, or
// the reinforcement to place), in how their boxes treat the decimal key and in their
// calculation; both result forms show the same captions.
namespace korvent::ui {

class Image;

class LostFormworkInputForm : public Form, public DesignInputs {
    Q_OBJECT

public:
    struct Design {
        FormName name;       // the form's own, e.g. form_name::frmEncofratPerdut
        FormName resultForm; // the result form its calculation fills
        QString caption;
        DecimalKey decimalKey; // what the numeric boxes make of a typed separator
        bool depthFiltered;    // whether the typed text of cboH passes the key filter too
    };

    LostFormworkInputForm(Navigator& navigator, Design design);

    // The slab as the user chose and typed it.
    calc::LostFormworkSlabControls slabControls() const;
    // Puts the slab into the controls: the reverse of slabControls.
    void placeSlabControls(const calc::LostFormworkSlabControls& slab);

protected:
    // Puts the form's own frame under the slab, beside the deflection ratio.
    void addOwnFrame(QGroupBox* frame);
    DecimalKey decimalKey() const { return design_.decimalKey; }

private:
    // The builders of the constructor, in the order the controls are made (the tab order).
    QGroupBox* buildSheetFrame();
    QGroupBox* buildFloorFinishFrame();
    QGroupBox* buildBuildingFrame();
    QGroupBox* buildSlabFrame();
    QGroupBox* buildDeflectionFrame();
    QGroupBox* buildCoefficientsFrame();
    QHBoxLayout* buildButtonRow();
    // The calculation of the OK button with the form's controls.
    virtual calc::LostFormworkResult calculate() = 0;
    // Shows the messages of `result`; after a stop cleans up and focuses, else fills the result
    // form and moves on to it.
    void showOutcome(const calc::LostFormworkResult& result);

    Design design_;
    QHBoxLayout* ownRow_;
    SlabControls slab_;
    QLineEdit* txtDeform_;
};

class LostFormworkResultForm : public Form {
    Q_OBJECT

public:
    struct Design {
        FormName name;       // the form's own, e.g. form_name::frmResultEncofratPerdut
        FormName inputForm;  // where "<< Atrás" leads
        FormName reportForm; // the report window of "Memoria de Cálculo"
        // The report that window shows, from the design state and the result shown.
        reports::Report (*writeReport)(const DesignState&, const calc::LostFormworkResult&,
                                       Messages&);
        QString caption;
        QString toolTipG;     // tool tip of the self-weight frame
        QString toolTipVolum; // tool tip of the concrete volume frame
    };

    LostFormworkResultForm(Navigator& navigator, Design design);

    // The sketch of the bottom bar's position, by picture file name; nothing shown when the
    // file is missing.
    void showBarPicture(const std::string& file);
    // The captions of the calculation, by control name; the result is kept for the report.
    void showResult(const calc::LostFormworkResult& result);

private:
    void cmdInformeClick();

    Design design_;
    std::map<std::string, QLabel*> captions_; // result labels by control name
    calc::LostFormworkResult shown_;          // the last result, for the report
    QPlainTextEdit* txtDades_;
    Image* imgApos_;
};

} // namespace korvent::ui
