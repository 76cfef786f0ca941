#pragma once

#include "engine/design_state.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/navigator.h"

#include <QMainWindow>

class QMdiArea;

namespace korvent::ui {
class DesignDocument;
}

namespace korvent::ui {

// The frame window that holds every form. Starting it measures the screen, switches the display
// to 1024 x 768 when it is another size and the system can switch it, and opens the splash
// sequence; closing it, by "SALIR" or by its close box, restores the display mode of the start
// and ends the program.
class MdiFons : public QMainWindow {
    Q_OBJECT

public:
    MdiFons(FormRegistry forms, DesignState& state, const ScreenSource& screen,
            DisplaySettings& display);
    ~MdiFons() override;

    Navigator& navigator() { return *navigator_; }
    QMdiArea& area() const { return *area_; }
    // The display mode the program last enumerated or asked for.
    const DisplayMode& modePantalla() const { return modePantalla_; }

    // The design on screen and its file, with the menu "Archivo".
    DesignDocument& designs() const { return *designs_; }

    // Places the frame, measures the screen, switches the display mode when needed, and shows
    // the frame with the first splash form; with a design file, opens it instead of the splash
    // forms (the chooser when the file cannot be read).
    void start(const QString& designFile = {});

signals:
    // The end routine has run: the program ends.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A design file dropped onto the frame opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool startedAtDesignSize() const;
    bool switchesDisplay() const;

    DesignState& state_;
    const ScreenSource& screen_;
    DisplaySettings& display_;
    QMdiArea* area_;
    std::unique_ptr<Navigator> navigator_;
    DesignDocument* designs_;
    DisplayMode modePantalla_;
    bool started_ = false;
    bool ending_ = false;
};

} // namespace korvent::ui
