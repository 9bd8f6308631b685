// The browser's side of a window built from its description: its element in the page and its controls.
#pragma once

#include "runtime/form.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringcalc::runtime {

/// The browser's side of a window: an element of the page, named as the window, holding one element a
/// control (a text box an <input type=text>, a button a <button>, a label a <label for> of the control it
/// names), placed in CSS pixels from twips. Form's members work on it.
struct Form::Native : private Pinned {
    explicit Native(const WindowDescription& description);
    ~Native();

    /// Called with a control's index in the description for its click or its change: once for each key,
    /// paste, cut, drop or undo that changes a box's text.
    std::function<void(std::size_t control, Event event)> onEvent;

    /// Reports what escaped the handling of an event of the window; without it, or when it throws, the
    /// program ends with a line in the page, under programName, that says why.
    std::function<void(std::exception_ptr error)> onFault;

    /// The program's name, as its project descriptor gives it, for that line.
    std::string_view programName;

    /// Tells the window of an event of a control's element; the page's handlers call it.
    void fire(std::size_t control, Event event) const;

    /// Colours each control's text by the shared rule against the window's background as the page now draws
    /// it; the page calls it again when the system's colour scheme changes.
    void followColours() const;

    /// The size of the font the window chose, in CSS pixels; none where not even the smallest size the
    /// browser draws fits, and the window is laid out a control a line instead.
    [[nodiscard]] std::optional<double> fontSize() const noexcept { return m_fontSize; }

private:
    friend class Form;
    void chooseFont();

    const WindowDescription& m_description;
    std::optional<double> m_fontSize;
};

} // namespace ringcalc::runtime
