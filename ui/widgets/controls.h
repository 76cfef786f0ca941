#pragma once

#include "engine/key_filter.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The ordinary controls of the forms, each created with its object name (the name the program
// and its tests know it by), caption and tool tip.
namespace korvent::ui {

class Image;

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption,
                 const QString& toolTip = {});
QLabel* label(QWidget* parent, const char* name, const QString& caption);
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
