#pragma once

#include "engine/key_filter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The ordinary controls of the forms, each created with its object name (the name the program
// and its tests know it by), caption and tool tip.
namespace korvent::ui {

class Image;

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption,
                 const QString& toolTip = {});
QLabel* label(QWidget* parent, const char* name, const QString& caption);
// A frame of a result form holding one result label, shown bold and centred, and its unit.
QGroupBox* resultFrame(QWidget* parent, const QString& caption, const QString& toolTip,
                       QLabel* value, const QString& unit = {});
QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& toolTip = {});
QRadioButton* option(QWidget* parent, const char* name, const QString& caption,
                     const QString& toolTip = {});
// A drop-down list with no choice made.
QComboBox* dropDownList(QWidget* parent, const char* name, const QStringList& items);
// An editable list with no choice made; its typed text is taken as typed.
QComboBox* editableList(QWidget* parent, const char* name, const QStringList& items);
// An editable list with no choice made; its typed text passes the numeric key filter.
QComboBox* editableList(QWidget* parent, const char* name, const QStringList& items,
                        DecimalKey mode);
// A text box whose typed or pasted text passes the numeric key filter.
QLineEdit* numericBox(QWidget* parent, const char* name, int maxLength, DecimalKey mode,
                      bool allowMinus = false);
// A picture loaded from the picture folder (nothing shown when the file is missing), scaled
// down to at most `maxHeight` pixels high when that is given, keeping its proportions.
Image* picture(QWidget* parent, const char* name, const QString& file, const QString& toolTip = {},
               int maxHeight = 0);

// The heading of an input form (lblTitol): bold, 6 points above the form's font, centred.
QLabel* titleLabel(QWidget* parent, const QString& caption);

// How close a frame around one control sits to it: the style's margins, or 6 pixels beside the
// control and 2 above and below it.
enum class FrameMargins { Style, Tight };
// A frame around one control, with the control's unit after it when one is given.
QGroupBox* controlFrame(QWidget* parent, const char* name, const QString& caption, QWidget* control,
                        FrameMargins margins, const QString& unit = {});

// The frame "Características de Chapa" with the lists of the sheet's thickness and yield
// strength, each in a frame of its own; `thicknessFrame` is the object name of the first.
struct SheetLists {
    QGroupBox* fraXapa;
    QComboBox* cboEspesorXapa;
    QComboBox* cboFyap;
};
SheetLists sheetFrame(QWidget* parent, const QString& toolTip, const char* thicknessFrame,
                      FrameMargins margins);

// "<< Atrás" (cmdUndo), the button back to the previous screen.
QPushButton* backButton(QWidget* parent);
// The row of a form's three buttons: `left` at the left edge, `middle` centred, `right` at the
// right edge.
QHBoxLayout* buttonRow(QPushButton* left, QPushButton* middle, QPushButton* right);

// The building categories of ENV 1991-1 (optAB, optCD, optE), one under the other in `frame`.
struct CategoryOptions {
    QRadioButton* optAB;
    QRadioButton* optCD;
    QRadioButton* optE;
};
CategoryOptions categoryOptions(QGroupBox* frame);

// The frame "Número de Tramos " with the options Simple, Doble and Triple, each beside its sketch
// (`sketchHeight` pixels high); a click on a sketch selects its option.
struct SpanOptions {
    QGroupBox* fraTrams;
    QRadioButton* optSimple;
    QRadioButton* optDoble;
    QRadioButton* optTriple;
};
SpanOptions spanOptions(QWidget* parent, int sketchHeight);

// The frame "Parámetros ensayo" with the shear-bond parameters m and k of the deck, shown and not
// editable (txtK's filter lets the minus sign through).
struct ShearBondBoxes {
    QGroupBox* frame;
    QLineEdit* txtM;
    QLineEdit* txtK;
};
ShearBondBoxes shearBondFrame(QWidget* parent, const char* name);

// The lists and span options of the sheet and the concrete that every slab input form holds.
struct SheetAndConcrete {
    QComboBox* cboEspesorXapa = nullptr;
    QComboBox* cboFyap = nullptr;
    QComboBox* cboFck = nullptr;
    QRadioButton* optSimple = nullptr;
    QRadioButton* optDoble = nullptr;
    QRadioButton* optTriple = nullptr;
    QComboBox* cboFoc = nullptr;
    QComboBox* cboFyk = nullptr;
};

// Copies the choices of `controls` into the fields of the same names of a calculation's inputs
// (a list with no choice reads -1).
template <class Inputs> void readSheetAndConcrete(const SheetAndConcrete& controls, Inputs& f) {
    f.cboEspesorXapa = controls.cboEspesorXapa->currentIndex();
    f.cboFyap = controls.cboFyap->currentIndex();
    f.cboFck = controls.cboFck->currentIndex();
    f.optSimple = controls.optSimple->isChecked();
    f.optDoble = controls.optDoble->isChecked();
    f.optTriple = controls.optTriple->isChecked();
    f.cboFoc = controls.cboFoc->currentIndex();
    f.cboFyk = controls.cboFyk->currentIndex();
}

// Selects the option of `index` among `options` (0, 1 or 2), or none for -1.
void selectOption(std::initializer_list<QRadioButton*> options, int index);

// Puts the choices of a calculation's inputs into the controls of the same names, as a user
// would choose them (-1 leaves a list with no choice): the reverse of readSheetAndConcrete.
template <class Inputs>
void placeSheetAndConcrete(const Inputs& f, const SheetAndConcrete& controls) {
    controls.cboEspesorXapa->setCurrentIndex(f.cboEspesorXapa);
    controls.cboFyap->setCurrentIndex(f.cboFyap);
    controls.cboFck->setCurrentIndex(f.cboFck);
    selectOption({controls.optSimple, controls.optDoble, controls.optTriple}, f.optSimple   ? 0
                                                                              : f.optDoble  ? 1
                                                                              : f.optTriple ? 2
                                                                                            : -1);
    controls.cboFoc->setCurrentIndex(f.cboFoc);
    controls.cboFyk->setCurrentIndex(f.cboFyk);
}

// The controls of one slab: the sheet and the concrete, the span, the total depth, the floor
// finish and the building category.
struct SlabControls : SheetAndConcrete {
    QComboBox* cboH = nullptr;
    QLineEdit* txtLlum = nullptr;
    QLineEdit* txtPAV = nullptr;
    QRadioButton* optAB = nullptr;
    QRadioButton* optCD = nullptr;
    QRadioButton* optE = nullptr;
};

// Copies what `controls` hold into the fields of the same names of a calculation's inputs; the
// depth is its list index (-1 when typed) and its text.
template <class Inputs> void readSlab(const SlabControls& controls, Inputs& f) {
    readSheetAndConcrete(controls, f);
    f.cboH = controls.cboH->findText(controls.cboH->currentText(), Qt::MatchExactly);
    f.cboHText = controls.cboH->currentText().toStdString();
    f.txtLlum = controls.txtLlum->text().toStdString();
    f.txtPAV = controls.txtPAV->text().toStdString();
    f.optAB = controls.optAB->isChecked();
    f.optCD = controls.optCD->isChecked();
    f.optE = controls.optE->isChecked();
}

// Puts a calculation's inputs into the controls of the same names: the reverse of readSlab. A
// depth with no list choice is typed into the list.
template <class Inputs> void placeSlab(const Inputs& f, const SlabControls& controls) {
    placeSheetAndConcrete(f, controls);
    controls.cboH->setCurrentIndex(f.cboH);
    if (f.cboH < 0) {
        controls.cboH->setEditText(QString::fromStdString(f.cboHText));
    }
    controls.txtLlum->setText(QString::fromStdString(f.txtLlum));
    controls.txtPAV->setText(QString::fromStdString(f.txtPAV));
    selectOption({controls.optAB, controls.optCD, controls.optE}, f.optAB   ? 0
                                                                  : f.optCD ? 1
                                                                  : f.optE  ? 2
                                                                            : -1);
}

// The items of a list of the input catalogue.
template <class List> QStringList catalogueItems(const List& list) {
    QStringList items;
    for (const auto& entry : list) {
        items << QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
    }
    return items;
}

// Converts between the calculations' UTF-8 texts and the controls' texts.
inline QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace korvent::ui
