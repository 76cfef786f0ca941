#pragma once

#include <QRect>
#include <QWidget>

class QPushButton;

namespace korvent::ui {

class Navigator;

// How a form is framed inside the frame window.
enum class Border {
    Fixed,             // caption, fixed size, no control box: only its buttons lead on
    FixedWithCloseBox, // the same with a close box, which unloads the form
    None,              // no border and no caption
};

// One form of the program. A form is created when it is loaded (its constructor is its Load:
// it builds its controls and places itself) and destroyed when it is unloaded; hiding keeps it
// with its contents. Forms are wiring only: they read controls, call the calculation and show
// what it returns.
class Form : public QWidget {
    Q_OBJECT

public:
    explicit Form(Navigator& navigator);

    Navigator& navigator() const { return navigator_; }

    // Place and outer size in the frame's client area, pixels; null when the form never placed
    // itself.
    QRect placement() const { return placement_; }
    Border border() const { return border_; }
    bool opensMaximised() const { return maximised_; }
    bool isSeparateWindow() const { return separateWindow_; }
    // The button Enter presses when no other button has the focus; nullptr when none.
    QPushButton* defaultButton() const { return defaultButton_; }
    // The control that takes the focus whenever the form is shown, ahead of the default button;
    // nullptr when the form leaves it to the default button.
    QWidget* startingFocus() const { return startingFocus_; }

protected:
    // Left, top, width and height in twips; a form already in the frame moves there at once.
    void place(int left, int top, int width, int height);
    void setBorder(Border border) { border_ = border; }
    void setOpensMaximised(bool maximised) { maximised_ = maximised; }
    // A window of its own beside the frame instead of a child of the frame.
    void setSeparateWindow(bool separate) { separateWindow_ = separate; }
    // Enter presses `button` unless another button has the focus.
    void setDefaultButton(QPushButton* button);
    // Esc presses `button`.
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }
    // `control` takes the focus when the form is shown, even if it is not the default button.
    void setStartingFocus(QWidget* control) { startingFocus_ = control; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    Navigator& navigator_;
    QRect placement_;
    Border border_ = Border::Fixed;
    bool maximised_ = false;
    bool separateWindow_ = false;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QWidget* startingFocus_ = nullptr;
};

} // namespace korvent::ui
