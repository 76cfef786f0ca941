#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

// The dialogs of the load-table chart window, replaceable so tests answer them without a window.
namespace korvent::ui {

enum class ChartFormat { Png, Pdf };

struct ChartFile {
    QString file; // exactly as chosen: no extension is added
    ChartFormat format;
};

class ChartDialogs {
public:
    virtual ~ChartDialogs();
    // Asks for the file to save the chart in, offering "Imagen PNG (*.png)" and "Documento PDF
    // (*.pdf)"; nothing when the user cancels.
    virtual std::optional<ChartFile> askFile(QWidget* parent) = 0;
    // Lets the user choose and set up `printer`; false when the user cancels.
    virtual bool askPrinter(QPrinter& printer, QWidget* parent) = 0;
};

// The active dialogs: the real ones unless a test replaced them.
ChartDialogs& chartDialogs();

// Makes `dialogs` the active ones for the lifetime of this object.
class ScopedChartDialogs {
public:
    explicit ScopedChartDialogs(ChartDialogs& dialogs);
    ~ScopedChartDialogs();
    ScopedChartDialogs(const ScopedChartDialogs&) = delete;
    ScopedChartDialogs& operator=(const ScopedChartDialogs&) = delete;

private:
    ChartDialogs* previous_;
};

} // namespace korvent::ui
