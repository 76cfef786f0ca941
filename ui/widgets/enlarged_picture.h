#pragma once

#include <QLabel>

// A picture of a form shown whole and enlarged over it, for a picture the form can show only small.
namespace korvent::ui {

// How much larger than its own size the enlarged picture is shown.
inline constexpr qreal kEnlargement = 1.5;

// The picture over the form: a pop-up window, closed by a click (on it or beside it) or by any
// key, after which the form is as it was.
class EnlargedPicture : public QLabel {
    Q_OBJECT

public:
    // Picture file `file` at kEnlargement times its own size, named `name`, centred over the
    // window of `form`; shown by show().
    EnlargedPicture(QWidget& form, const char* name, const QString& file);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows picture file `file` enlarged over `form` (deleted when it closes).
void showEnlargedPicture(QWidget& form, const char* name, const QString& file);

} // namespace korvent::ui
