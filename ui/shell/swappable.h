#pragma once

#include <utility>

// The dialogs a form asks (save, print, export, design files) are interfaces with one real
// implementation that a test swaps for its own answers, so no window opens.
namespace korvent::ui {

// The slot of the implementation of `Dialog` in use; each dialog's source file defines it,
// pointing at the real dialog.
template <class Dialog> Dialog*& activeSlot();

// The implementation of `Dialog` in use: the real one unless a test replaced it.
template <class Dialog> Dialog& active() {
    return *activeSlot<Dialog>();
}

// Makes `dialog` the implementation of `Dialog` in use for the lifetime of this object.
template <class Dialog> class ScopedSwap {
public:
    explicit ScopedSwap(Dialog& dialog) : previous_(std::exchange(activeSlot<Dialog>(), &dialog)) {}
    ~ScopedSwap() { activeSlot<Dialog>() = previous_; }
    ScopedSwap(const ScopedSwap&) = delete;
    ScopedSwap& operator=(const ScopedSwap&) = delete;

private:
    Dialog* previous_;
};

} // namespace korvent::ui
