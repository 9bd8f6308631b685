// The window's geometry at its DPI: every place from the twips table, the frame, the font fitted by the shared
// rule, the result line fitted to its caption, and a move to a screen of another DPI.
#include "runtime/win32/win32_form.h"

#include "runtime/font_fit.h"
#include "runtime/win32/win32_dpi.h"
#include "runtime/win32/win32_font.h"
#include "runtime/win32/win32_form_parts.h"
#include "runtime/win32/win32_text.h"
#include "runtime/window_rules.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace ringcalc::runtime {

int Form::Native::frameWidth() const noexcept {
    return frameWidthAt(m_dpi);
}

SIZE Form::Native::frameSizeAt(UINT dpi) const {
    const int at = static_cast<int>(dpi);
    RECT client{0, 0, twipsToPixels(m_description.clientWidth, at), twipsToPixels(m_description.clientHeight, at)};
    adjustWindowRectForDpi(client, kWindowStyle, 0, dpi);
    return {client.right - client.left, client.bottom - client.top};
}

void Form::Native::computePlaces() {
    const int dpi = static_cast<int>(m_dpi);
    for (Control& c : m_controls) {
        const ControlDescription& d = *c.description;
        c.place = {twipsToPixels(d.left, dpi), twipsToPixels(d.top, dpi), twipsToPixels(d.left + d.width, dpi),
                   twipsToPixels(d.top + d.height, dpi)};
    }
}

// Every control at the window's DPI; the window's own size too, unless the system has just given it.
void Form::Native::placeControls(bool resizeWindow) {
    if (resizeWindow) {
        const SIZE frame = frameSizeAt(m_dpi);
        SetWindowPos(m_window, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    computePlaces();
    for (const Control& c : m_controls) {
        if (c.hwnd != nullptr) {
            const RECT r = insideFrame(*c.description, c.place, m_dpi);
            SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

// The message font's family at the largest size, no larger than the system's, at which every caption of a
// fixed-size control fits, as on every platform.
void Form::Native::chooseFont() {
    const int margin = MulDiv(4, static_cast<int>(m_dpi), 96); // a themed button's frame and focus rectangle
    const int edge = systemMetricForDpi(SM_CYEDGE, m_dpi);
    const std::vector<TextRoom> rooms = textRooms(m_description, [&](std::size_t i) {
        const Control& c = m_controls[i];
        double inset = 0;
        switch (c.description->kind) {
        case ControlKind::TextBox:
            inset = edge; // its sunken edge
            break;
        case ControlKind::Button:
            inset = margin;
            break;
        case ControlKind::Label:
            inset = framed(*c.description) ? frameWidthAt(m_dpi) : 0;
            break;
        }
        return ControlPlace{static_cast<double>(c.place.right - c.place.left),
                            static_cast<double>(c.place.bottom - c.place.top),
                            {inset, inset, inset, inset}};
    });
    const HFONT font = fontAt(messageFont(m_dpi), fittedFontPoints(rooms, m_dpi), m_dpi);
    for (const Control& c : m_controls) {
        if (c.hwnd == nullptr) {
            continue; // made later, in this font
        }
        SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (c.description->selectable) {
            SendMessageW(c.hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); // a new font brings its own
        }
    }
    if (m_font != nullptr) {
        DeleteObject(m_font);
    }
    m_font = font;
    for (Control& c : m_controls) {
        if (c.description->autoSize) {
            fitToCaption(c, c.hwnd != nullptr ? windowText(c.hwnd) : wideText(c.description->caption));
        }
    }
    InvalidateRect(m_window, nullptr, TRUE);
}

// The caption on one line plus the frame, wider or narrower; the left and top stay. A control not yet made
// only gets its place.
void Form::Native::fitToCaption(Control& control, const std::wstring& caption) {
    const HDC dc = GetDC(m_window);
    const HGDIOBJ previous = SelectObject(dc, m_font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(m_window, dc);

    RECT old = control.place;
    const int inset = framed(*control.description) ? frameWidthAt(m_dpi) : 0;
    // A box keeps room for its caret after the last character.
    const int caret = control.description->selectable ? 2 : 0;
    control.place.right = control.place.left + extent.cx + caret + 2 * inset;
    control.place.bottom = control.place.top + metrics.tmHeight + 2 * inset;
    if (control.hwnd == nullptr) {
        return;
    }
    SetWindowPos(control.hwnd, nullptr, control.place.left + inset, control.place.top + inset, extent.cx + caret,
                 metrics.tmHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    UnionRect(&old, &old, &control.place);
    InvalidateRect(m_window, &old, TRUE);
}

// The window moved to a screen of another DPI: the system's rectangle once, then every place, the font and
// the icons at the new DPI, without resizing the window again.
void Form::Native::onDpiChanged(UINT dpi, const RECT& suggested) {
    m_dpi = dpi;
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    placeControls(false);
    chooseFont();
    m_icons.setFor(m_window, m_dpi);
}

} // namespace ringcalc::runtime
