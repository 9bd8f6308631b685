// The window's colours: the table's, made readable on a dark window colour, or the system's in High Contrast;
// and the frame the window draws around a framed control.
#include "runtime/win32/win32_form.h"

#include "runtime/text_colours.h"
#include "runtime/win32/win32_form_parts.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace ringcalc::runtime {

bool Form::Native::systemHighContrast() noexcept {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != 0 &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// High Contrast switched on or off, or the system's colours changed: everything is drawn again in them.
void Form::Native::followSystemColours() {
    m_inHighContrast = highContrast();
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Form::Native::onPaint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(m_window, &paint);
    const int width = frameWidthAt(m_dpi);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Control& c : m_controls) {
        if (framed(*c.description)) {
            // On a light window a black frame (the theme's frame colour, WS_BORDER, is grey on some systems);
            // on a dark one the control's text colour, which reads there; in High Contrast the system's.
            COLORREF colour = RGB(0, 0, 0);
            if (m_inHighContrast) {
                colour = GetSysColor(COLOR_WINDOWFRAME);
            } else if (!isLightBackground(face)) {
                colour = c.description->foreColour ? readableColour(*c.description->foreColour, face)
                                                   : GetSysColor(COLOR_BTNTEXT);
            }
            SetDCBrushColor(dc, colour);
            auto* const brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
            RECT r = c.place;
            for (int i = 0; i < width; ++i) {
                FrameRect(dc, &r, brush);
                InflateRect(&r, -1, -1);
            }
        }
    }
    EndPaint(m_window, &paint);
}

// Labels and the read-only result box: their own text colour on the window's background, made readable where
// a dark scheme makes that background dark; in High Contrast the system's text colour, as the system asks of
// every program.
LRESULT Form::Native::onColourStatic(HDC dc, HWND control) const {
    if (m_inHighContrast) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    } else if (const Control* c = findByHandle(control); c != nullptr && c->description->foreColour) {
        // 0x00BBGGRR is Windows' own COLORREF.
        SetTextColor(dc, readableColour(*c->description->foreColour, GetSysColor(COLOR_BTNFACE)));
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)); // the system's, which follows it
}

} // namespace ringcalc::runtime
