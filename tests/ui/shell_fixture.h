#pragma once

#include "engine/design_state.h"
#include "engine/messages.h"
#include "ui/program/forms.h"
#include "ui/program/mdi_fons.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/form_names.h"
#include "ui/shell/message_box.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <vector>

// A frame on a fake screen with a fake display-settings service, whose message boxes are
// recorded as "title|text".
namespace korvent::ui::testing {

class MessageRecorder final : public Messages {
public:
    void show(std::string_view text, std::string_view title = {}) override {
        const std::string_view shownTitle = title.empty() ? kProgramTitle : title;
        boxes.append(QString::fromUtf8(shownTitle.data(), qsizetype(shownTitle.size())) + '|' +
                     QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    // Records the question as "text|accept|decline|cancel" and gives the next of `answers`;
    // with none left, the question is cancelled.
    Answer ask(const Question& question) override {
        QStringList parts;
        for (const std::string_view part :
             {question.text, question.accept, question.decline, question.cancel}) {
            parts.append(QString::fromUtf8(part.data(), qsizetype(part.size())));
        }
        questions.append(parts.join(QLatin1Char('|')));
        if (answers.empty()) {
            return Answer::Cancel;
        }
        const Answer next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    QStringList boxes;
    QStringList questions;
    std::vector<Answer> answers;
};

class FakeScreen final : public ScreenSource {
public:
    FakeScreen(int width, int height) : width_(width), height_(height) {}
    ScreenMeasure measure() const override { return ScreenMeasure::fromPixels(width_, height_); }

private:
    int width_;
    int height_;
};

// Offers `modes` and records every change as "WIDTHxHEIGHT fields=MASK flags=FLAGS".
class FakeDisplay final : public DisplaySettings {
public:
    bool switchesModes() const override { return true; }
    bool enumerate(std::uint32_t modeNumber, DisplayMode& mode) override {
        if (modeNumber >= modes.size()) {
            return false;
        }
        mode = modes[modeNumber];
        return true;
    }
    std::int32_t change(const DisplayMode& mode, std::uint32_t flags) override {
        changes.append(QStringLiteral("%1x%2 fields=0x%3 flags=%4")
                           .arg(mode.pelsWidth)
                           .arg(mode.pelsHeight)
                           .arg(mode.fields, 0, 16)
                           .arg(flags));
        return result;
    }

    std::vector<DisplayMode> modes{{kModeWidthAndHeight | kModeBitsPerPel, 16, 800, 600, 60},
                                   {kModeWidthAndHeight | kModeBitsPerPel, 32, 1024, 768, 75}};
    std::int32_t result = kChangeSuccessful;
    QStringList changes;
};

// Whether every line of the box shows whole: on one line of the box and within its width.
inline bool showsLinesWhole(const QPlainTextEdit& box) {
    const QTextDocument& text = *box.document();
    const qreal room = box.viewport()->width() - 2 * text.documentMargin();
    for (QTextBlock line = text.begin(); line.isValid(); line = line.next()) {
        text.documentLayout()->blockBoundingRect(line); // lays the line out
        if (line.layout()->lineCount() != 1 || line.layout()->lineAt(0).naturalTextWidth() > room) {
            return false;
        }
    }
    return true;
}

struct Shell {
    explicit Shell(int width = 1024, int height = 768, FormRegistry forms = shellForms())
        : screen(width, height), frame(std::move(forms), state, screen, display) {}

    Navigator& navigator() { return frame.navigator(); }

    // Starts the frame and goes straight to form `name`.
    Form* startAt(FormName name) {
        frame.start();
        navigator().unload(form_name::frmXapa4);
        return navigator().show(name);
    }

    MessageRecorder messages;
    ScopedMessages scope{messages};
    DesignState state;
    FakeScreen screen;
    FakeDisplay display;
    MdiFons frame;
};

} // namespace korvent::ui::testing
