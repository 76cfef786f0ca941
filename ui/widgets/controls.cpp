/*
 * Creates the forms' controls, each under a parent widget that owns it and named through named()
 * so it can be found by object name. The composite builders call the simple ones, lay the results
 * out in a group box and return a struct of the pointers the form later reads and sets. Numeric
 * boxes and editable lists get validators that correct typed or pasted text through
 * filterNumericText rather than reject it. Editable lists also get a menu-style item delegate and
 * an Enter filter, all parented to the list.
 */
#include "ui/widgets/controls.h"

#include "engine/catalogue.h"
#include "ui/widgets/image.h"
#include "ui/widgets/pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QValidator>

namespace korvent::ui {
namespace {

// Applies the key filter to whatever reaches the box, typed or pasted: characters the filter
// drops never arrive, a separator arrives as the form's decimal mark.
class NumericFilter final : public QValidator {
public:
    // Both settings are passed unchanged to filterNumericText on every edit.
    NumericFilter(DecimalKey mode, bool allowMinus, QObject* parent)
        : QValidator(parent), mode_(mode), allowMinus_(allowMinus) {}

    // The result is always Acceptable, because the text is replaced by whatever the filter keeps.
    // The cursor moves back by the number of characters dropped, never below 0: if five characters
    // with the cursor at 5 keep three, the cursor goes to 3.
    State validate(QString& input, int& position) const override {
        const std::string filtered = filterNumericText(input.toStdString(), mode_, allowMinus_);
        const QString kept = QString::fromStdString(filtered);
        if (kept != input) {
            position = std::max(0, position - static_cast<int>(input.size() - kept.size()));
            input = kept;
        }
        return Acceptable;
    }

private:
    DecimalKey mode_;
    bool allowMinus_;
};

// The key filter of an editable list's typed text; the list's own entries ("150 mm") pass as
// they are when chosen.
class ListFilter final : public QValidator {
public:
    // The list owns this validator. The inner numeric filter is a child of this one and never lets
    // a minus sign through.
    ListFilter(DecimalKey mode, QComboBox* list)
        : QValidator(list), list_(list), typed_(mode, false, this) {}

    State validate(QString& input, int& position) const override {
        // An exact entry of the list is accepted untouched. Any other text, including a partly
        // typed entry, goes to the numeric filter.
        if (list_->findText(input, Qt::MatchExactly) >= 0) {
            return Acceptable;
        }
        return typed_.validate(input, position);
    }

private:
    QComboBox* list_;
    NumericFilter typed_;
};

// Enter on an editable list that shows an inline completion (typed "130", shown "130 mm" with
// " mm" selected) would only accept the completion and stop there. The filter takes the shown
// entry as it is, so the same Enter goes on to the form and presses its default button.
class EnterTakesCompletion final : public QObject {
public:
    explicit EnterTakesCompletion(QComboBox* list) : QObject(list), list_(list) {}

    // Clearing the selection leaves the completed text as plain text, so the key is not spent on
    // accepting the completion. The base filter returns false, so the list and then the form still
    // get the key.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            QLineEdit* edit = list_->lineEdit();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && edit != nullptr) {
                edit->deselect();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* list_;
};

// Draws the entries of an editable list's drop-down as the style draws those of a drop-down
// list (a menu item each, with its height and margins), so both kinds of list read alike.
class MenuItemDelegate final : public QStyledItemDelegate {
public:
    explicit MenuItemDelegate(QComboBox* list) : QStyledItemDelegate(list), list_(list) {}

    // The row is filled with the menu palette's window brush first, so its background matches a
    // menu's whatever the view's own background is.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QStyleOptionMenuItem item = menuItem(option, index);
        painter->fillRect(option.rect, item.palette.window());
        list_->style()->drawControl(QStyle::CE_MenuItem, &item, painter, list_);
    }

    // The row takes the style's menu-item size, so it has a menu item's height and margins.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QStyleOptionMenuItem item = menuItem(option, index);
        return list_->style()->sizeFromContents(QStyle::CT_MenuItem, &item, option.rect.size(),
                                                list_);
    }

private:
    // paint and sizeHint share this option, so the drawn item and the measured item agree.
    QStyleOptionMenuItem menuItem(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
        QStyleOptionMenuItem item;
        // Colours not set on the view fall back to those the application gives menus.
        item.palette = option.palette.resolve(QApplication::palette("QMenu"));
        item.state = QStyle::State_None;
        if (list_->window()->isActiveWindow()) {
            item.state |= QStyle::State_Active;
        }
        // The view and the row must both be enabled; otherwise the disabled colour group is used.
        if ((option.state & QStyle::State_Enabled) != 0 &&
            (index.flags() & Qt::ItemIsEnabled) != 0) {
            item.state |= QStyle::State_Enabled;
        } else {
            item.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        if ((option.state & QStyle::State_Selected) != 0) {
            item.state |= QStyle::State_Selected;
        }
        // Only the row of the list's current choice shows a check mark. With no choice (-1), no
        // row is checked.
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        item.checked = list_->currentIndex() == index.row();
        item.menuItemType = QStyleOptionMenuItem::Normal;
        // A menu item reads a single '&' as a shortcut marker, so each one is doubled: "A&B"
        // becomes "A&&B" and is drawn as "A&B".
        item.text = index.data(Qt::DisplayRole).toString().replace(u'&', QStringLiteral("&&"));
        item.reservedShortcutWidth = 0;
        item.maxIconWidth = option.decorationSize.width() + 4;
        item.menuRect = option.rect;
        item.rect = option.rect;
        item.font = list_->font();
        item.fontMetrics = QFontMetrics(item.font);
        return item;
    }

    QComboBox* list_;
};

// Sets the object name and returns the same pointer, so a widget can be created, named and kept in
// one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

} // namespace

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption,
                 const QString& toolTip) {
    auto* box = named(new QGroupBox(caption, parent), name);
    box->setToolTip(toolTip);
    return box;
}

// The frame itself gets an empty object name. `value` is reparented to the frame, so the frame
// deletes it.
QGroupBox* resultFrame(QWidget* parent, const QString& caption, const QString& toolTip,
                       QLabel* value, const QString& unit) {
    QGroupBox* box = frame(parent, "", caption, toolTip);
    auto* row = new QHBoxLayout(box);
    value->setParent(box);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    value->setAlignment(Qt::AlignCenter);
    // Stretch 1 gives the value all the spare width, centred in it, while the unit keeps its
    // natural width at the right.
    row->addWidget(value, 1);
    if (!unit.isEmpty()) {
        row->addWidget(new QLabel(unit, box));
    }
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& toolTip) {
    auto* pushButton = named(new QPushButton(caption, parent), name);
    pushButton->setToolTip(toolTip);
    // The button is not auto-default, so taking the focus inside a dialog does not make it the
    // button that Enter presses.
    pushButton->setAutoDefault(false);
    return pushButton;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption,
                     const QString& toolTip) {
    auto* radio = named(new QRadioButton(caption, parent), name);
    radio->setToolTip(toolTip);
    return radio;
}

QComboBox* dropDownList(QWidget* parent, const char* name, const QStringList& items) {
    auto* list = named(new QComboBox(parent), name);
    list->addItems(items);
    // Adding items to an empty list makes the first one current, so the choice is cleared
    // afterwards and the list starts at index -1.
    list->setCurrentIndex(-1);
    return list;
}

QComboBox* editableList(QWidget* parent, const char* name, const QStringList& items) {
    auto* list = dropDownList(parent, name, items);
    list->setEditable(true);
    // Typed text is never added to the list as a new entry.
    list->setInsertPolicy(QComboBox::NoInsert);
    // The choice is cleared again once the list is editable, so its new line edit starts empty as
    // well.
    list->setCurrentIndex(-1);
    // The delegate and the Enter filter are children of the list and are deleted with it.
    list->setItemDelegate(new MenuItemDelegate(list));
    list->installEventFilter(new EnterTakesCompletion(list));
    return list;
}

QComboBox* editableList(QWidget* parent, const char* name, const QStringList& items,
                        DecimalKey mode) {
    auto* list = editableList(parent, name, items);
    list->setValidator(new ListFilter(mode, list));
    return list;
}

QLineEdit* numericBox(QWidget* parent, const char* name, int maxLength, DecimalKey mode,
                      bool allowMinus) {
    auto* box = named(new QLineEdit(parent), name);
    box->setMaxLength(maxLength);
    box->setValidator(new NumericFilter(mode, allowMinus, box));
    return box;
}

Image* picture(QWidget* parent, const char* name, const QString& file, const QString& toolTip,
               int maxHeight) {
    auto* image = named(new Image(parent), name);
    image->setToolTip(toolTip);
    // The picture is loaded at its own size first; that size is the measure for any scaling.
    showPicture(*image, file);
    const QSize own = image->pixmap().size();
    // Only a picture taller than a positive `maxHeight` is reloaded. For example, 200 x 120 with a
    // maximum of 60 asks for QSize(200, 60) keeping proportions, which gives 100 x 60. With 0, the
    // picture keeps its own size.
    if (maxHeight > 0 && own.height() > maxHeight) {
        image->setPixmap(
            loadPicture(file, own.scaled(QSize(own.width(), maxHeight), Qt::KeepAspectRatio)));
    }
    image->setAlignment(Qt::AlignCenter);
    return image;
}

QLabel* titleLabel(QWidget* parent, const QString& caption) {
    QLabel* title = label(parent, "lblTitol", caption);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 6);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QGroupBox* controlFrame(QWidget* parent, const char* name, const QString& caption, QWidget* control,
                        FrameMargins margins, const QString& unit) {
    QGroupBox* box = frame(parent, name, caption);
    auto* row = new QHBoxLayout(box);
    // With Style margins, the layout keeps its default margins.
    if (margins == FrameMargins::Tight) {
        row->setContentsMargins(6, 2, 6, 2);
    }
    // Adding the control to the layout moves it into this frame. Stretch 1 gives it the frame's
    // spare width.
    row->addWidget(control, 1);
    if (!unit.isEmpty()) {
        row->addWidget(new QLabel(unit, box));
    }
    return box;
}

SheetLists sheetFrame(QWidget* parent, const QString& toolTip, const char* thicknessFrame,
                      FrameMargins margins) {
    QGroupBox* fraXapa =
        frame(parent, "fraXapa", QStringLiteral("Características de Chapa"), toolTip);
    // The braced initialiser creates the frame and then the two lists in order, each list with no
    // choice made.
    const SheetLists lists{fraXapa,
                           dropDownList(fraXapa, "cboEspesorXapa", catalogueItems(kSheets)),
                           dropDownList(fraXapa, "cboFyap", catalogueItems(kFyapGrades))};
    auto* layout = new QVBoxLayout(fraXapa);
    // Each list is created in fraXapa but is moved by this layout into its own inner frame, which
    // carries its caption.
    layout->addWidget(controlFrame(fraXapa, thicknessFrame,
                                   QStringLiteral("Espesor bruto de la chapa (tp)"),
                                   lists.cboEspesorXapa, margins));
    layout->addWidget(controlFrame(fraXapa, "fraFyap",
                                   QStringLiteral("Límite elástico de la chapa (fyap)"),
                                   lists.cboFyap, margins));
    return lists;
}

// `frame` must have no layout yet, because a vertical layout is set on it here.
CategoryOptions categoryOptions(QGroupBox* frame) {
    const auto caption = [](Category category) {
        const auto text = categoryEntry(category).caption;
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    const CategoryOptions options{option(frame, "optAB", caption(Category::AB)),
                                  option(frame, "optCD", caption(Category::CD)),
                                  option(frame, "optE", caption(Category::E))};
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(options.optAB);
    layout->addWidget(options.optCD);
    layout->addWidget(options.optE);
    return options;
}

QPushButton* backButton(QWidget* parent) {
    return button(parent, "cmdUndo", QStringLiteral("<< Atrás"),
                  QStringLiteral("Pantalla Anterior"));
}

// The row has no parent, so the caller must add it to a form's layout. Equal stretches on each
// side put `middle` halfway between the other two buttons.
QHBoxLayout* buttonRow(QPushButton* left, QPushButton* middle, QPushButton* right) {
    auto* row = new QHBoxLayout;
    row->addWidget(left);
    row->addStretch();
    row->addWidget(middle);
    row->addStretch();
    row->addWidget(right);
    return row;
}

ShearBondBoxes shearBondFrame(QWidget* parent, const char* name) {
    QGroupBox* box = frame(parent, name, QStringLiteral("Parámetros ensayo"),
                           QStringLiteral("Según Ensayo Normalizado"));
    // m takes up to 6 characters. k takes up to 7 and may keep a minus sign.
    const ShearBondBoxes boxes{box, numericBox(box, "txtM", 6, DecimalKey::ToPoint),
                               numericBox(box, "txtK", 7, DecimalKey::ToPoint, true)};
    boxes.txtM->setText(QString::fromUtf8(kShearBondMText.data(), kShearBondMText.size()));
    boxes.txtK->setText(QString::fromUtf8(kShearBondKText.data(), kShearBondKText.size()));
    auto* layout = new QGridLayout(box);
    layout->addWidget(label(box, "lblM", QStringLiteral("m")), 0, 0);
    layout->addWidget(boxes.txtM, 0, 1);
    layout->addWidget(label(box, "lblK", QStringLiteral("k")), 1, 0);
    layout->addWidget(boxes.txtK, 1, 1);
    // The boxes are disabled rather than read-only, so the values show in the disabled colours and
    // never take the focus.
    for (QLineEdit* edit : {boxes.txtM, boxes.txtK}) {
        edit->setEnabled(false);
    }
    return boxes;
}

SpanOptions spanOptions(QWidget* parent, int sketchHeight) {
    QGroupBox* fraTrams = frame(parent, "fraTrams", QStringLiteral("Número de Tramos "));
    const SpanOptions options{fraTrams, option(fraTrams, "optSimple", QStringLiteral("Simple")),
                              option(fraTrams, "optDoble", QStringLiteral("Doble")),
                              option(fraTrams, "optTriple", QStringLiteral("Triple"))};
    auto* layout = new QGridLayout(fraTrams);
    // Close rows leave the sketches as much of the frame's height as they can have.
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setVerticalSpacing(2);
    // Each row's option is paired with its sketch's object name, picture file and tool tip, in row
    // order.
    const struct {
        QRadioButton* option;
        const char* image;
        const char* file;
        const char* toolTip;
    } spans[] = {{options.optSimple, "Image1", "1TRAM.bmp", "1 Tramo"},
                 {options.optDoble, "Image2", "2TRAMS.bmp", "2 Tramos Continuos"},
                 {options.optTriple, "Image3", "3TRAMS.bmp", "3 o más Tramos Continuos"}};
    int row = 0;
    for (const auto& span : spans) {
        Image* sketch = picture(fraTrams, span.image, QString::fromLatin1(span.file),
                                QString::fromUtf8(span.toolTip), sketchHeight);
        QRadioButton* choice = span.option;
        // The option is the context of the connection, so the connection ends if the option is
        // deleted. A click only checks the option and never unchecks it.
        QObject::connect(sketch, &Image::clicked, choice, [choice] { choice->setChecked(true); });
        layout->addWidget(choice, row, 0);
        layout->addWidget(sketch, row, 1, Qt::AlignLeft);
        ++row;
    }
    // The sketch column takes all spare width, so each left-aligned sketch stays beside its
    // option.
    layout->setColumnStretch(1, 1);
    return options;
}

// `index` counts positions in `options`. With three options and index 1, the second is checked and
// the others cleared. With -1, or any index past the end, all are cleared.
void selectOption(std::initializer_list<QRadioButton*> options, int index) {
    int i = 0;
    for (QRadioButton* option : options) {
        // An exclusive option cannot be cleared by itself: the group is left with none selected.
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(i == index);
        // Each option gets back its own exclusivity, so the group behaves as before once it is
        // set.
        option->setAutoExclusive(exclusive);
        ++i;
    }
}

} // namespace korvent::ui
