#pragma once

// The name of every form the navigator loads. A form is named once, here; the forms reach each
// other through these constants, so a misspelt name is a compile error rather than a form that
// silently never shows.
namespace korvent::ui::form_name {

// Start-up and the chooser.
inline constexpr char frmXapa4[] = "frmXapa4";
inline constexpr char frmEsquema[] = "frmEsquema";
inline constexpr char frmBrenic[] = "frmBrenic";
inline constexpr char frmDecidir[] = "frmDecidir";

// Single case and its cost estimate.
inline constexpr char frmCasParticular[] = "frmCasParticular";
inline constexpr char frmResultCasParticular[] = "frmResultCasParticular";
inline constexpr char frmMalles[] = "frmMalles";
inline constexpr char frmPreusUt[] = "frmPreusUt";
inline constexpr char frmCostos[] = "frmCostos";

// Lost formwork: reinforcement design and maximum load.
inline constexpr char frmEncofratPerdut[] = "frmEncofratPerdut";
inline constexpr char frmResultEncofratPerdut[] = "frmResultEncofratPerdut";
inline constexpr char frmQ[] = "frmQ";
inline constexpr char frmResultQ[] = "frmResultQ";

// The search for the cheapest slab.
inline constexpr char frmOptimo[] = "frmOptimo";

// Load tables; the four table forms are named by calc::kTableFormNames.
inline constexpr char frmTaules[] = "frmTaules";

// Report windows.
inline constexpr char frmInforme[] = "frmInforme";
inline constexpr char frmInformeEncPerdut[] = "frmInformeEncPerdut";
inline constexpr char frmInformQ[] = "frmInformQ";

} // namespace korvent::ui::form_name
