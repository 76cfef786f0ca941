#pragma once

#include "ui/shell/swappable.h"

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

template <> DesignFileDialog*& activeSlot<DesignFileDialog>();

// The active dialog: the real one unless a test replaced it.
inline DesignFileDialog& designFileDialog() {
    return active<DesignFileDialog>();
}

// Makes a dialog the active one for the lifetime of the object.
using ScopedDesignFileDialog = ScopedSwap<DesignFileDialog>;

} // namespace korvent::ui
