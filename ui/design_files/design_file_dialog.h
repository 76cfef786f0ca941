#pragma once

#include <QString>
#include <optional>

class QWidget;

// The file dialogs of the design files, replaceable so tests answer them without a window.
namespace korvent::ui {

class DesignFileDialog {
public:
    virtual ~DesignFileDialog();
    // Asks for a design file to open; nothing when the user cancels.
    virtual std::optional<QString> askOpen(QWidget* parent) = 0;
    // Asks for the name to save a design under, starting from `current` (may be empty); a name
    // typed without extension gets ".korvent". Nothing when the user cancels.
    virtual std::optional<QString> askSave(QWidget* parent, const QString& current) = 0;
};

// The active dialog: the real one unless a test replaced it.
DesignFileDialog& designFileDialog();

// Makes `dialog` the active one for the lifetime of this object.
class ScopedDesignFileDialog {
public:
    explicit ScopedDesignFileDialog(DesignFileDialog& dialog);
    ~ScopedDesignFileDialog();
    ScopedDesignFileDialog(const ScopedDesignFileDialog&) = delete;
    ScopedDesignFileDialog& operator=(const ScopedDesignFileDialog&) = delete;

private:
    DesignFileDialog* previous_;
};

} // namespace korvent::ui
