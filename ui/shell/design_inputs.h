#pragma once

#include "designs/design_entries.h"

// An input form whose inputs a design file holds: the four calculations' input forms.
namespace korvent::ui {

class DesignInputs {
public:
    virtual ~DesignInputs() = default;

    virtual designs::Calculation calculation() const = 0;
    // What the controls hold, by entry name.
    virtual designs::Entries designEntries() const = 0;
    // Puts `entries` into the controls as a user would pick and type them; the entries are
    // those of the form's calculation, with every list value on its list.
    virtual void placeDesignEntries(const designs::Entries& entries) = 0;
};

} // namespace korvent::ui
