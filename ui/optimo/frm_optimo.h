#pragma once

#include "calc/slab_search.h"
#include "ui/shell/form.h"
#include "ui/shell/form_names.h"
#include "ui/widgets/controls.h"

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace korvent::ui {

// The search for the cheapest slab: the shared inputs of the single case, the required load, the
// prices and the options; the list of the valid designs, cheapest first; a chosen design opens
// as CASO PARTICULAR with every input filled.
class FrmOptimo : public Form {
    Q_OBJECT

public:
    explicit FrmOptimo(Navigator& navigator);

    // What the user chose and typed, as the search reads it.
    calc::SlabSearchForm inputs() const;
    // Puts the span, spans, floor finish, fire class and category of a single case into the
    // boxes; "<< Atrás" then goes back to the form `returnTo`.
    void placeSingleCase(const calc::SingleCaseForm& slab, FormName returnTo);

    // The last search and the index into its designs of each row, in the list's order.
    const calc::SlabSearchResult& result() const { return result_; }
    // Opens the design of `row` (in the list's order) as CASO PARTICULAR.
    void openRow(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdBuscarClick();
    void showDesigns();
    void openSelected();
    void exportClick();
    void printClick();
    std::size_t rowsShown() const;

    QLineEdit* txtLlum_;
    QRadioButton* optSimple_;
    QRadioButton* optDoble_;
    QRadioButton* optTriple_;
    QLineEdit* txtPAV_;
    QComboBox* cboFoc_;
    QRadioButton* optAB_;
    QRadioButton* optCD_;
    QRadioButton* optE_;
    QLineEdit* txtSobrecarga_;
    QLineEdit* txtXapa_;
    QLineEdit* txtArmadura_;
    QLineEdit* txtFormigo_;
    QCheckBox* chkSinPuntales_;
    QLineEdit* txtCantoMax_;
    std::array<QListWidget*, 5> lists_{};
    QCheckBox* chkTodas_;
    QTableWidget* grdSoluciones_;
    QLabel* lblResumen_;
    std::optional<FormName> returnTo_;
    calc::SlabSearchForm searched_;
    calc::SlabSearchResult result_;
};

// Shows the search form, loading it when it is not; from a single case, with its inputs.
void openSlabSearch(Navigator& navigator);

} // namespace korvent::ui
