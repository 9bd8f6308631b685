// The messages of the window and of its controls, each case handed to a function of its own, every one
// through the one guard.
#include "runtime/win32/win32_form.h"

#include "runtime/win32/win32_accessible.h"
#include "runtime/win32/win32_dpi.h"
#include "runtime/win32/win32_form_parts.h"
#include "runtime/win32/win32_guard.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace ringcalc::runtime {

LRESULT CALLBACK Form::Native::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<Native*>(create->lpCreateParams)->m_window = hwnd;
        // Under per-monitor awareness of the first version (Windows 10 1607), the title bar follows the DPI too.
        enableNonClientDpiScaling(hwnd);
    }
    auto* self = reinterpret_cast<Native*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return guarded(&self->onFault, [&] { return self->onMessage(hwnd, message, wParam, lParam); });
}

LRESULT CALLBACK Form::Native::controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                           DWORD_PTR self) {
    auto* native = reinterpret_cast<Native*>(self);
    return guarded(&native->onFault, [&] {
        Control* c = native->findByHandle(hwnd);
        return c != nullptr ? native->onControlMessage(*c, message, wParam, lParam)
                            : DefSubclassProc(hwnd, message, wParam, lParam);
    });
}

LRESULT Form::Native::onControlMessage(Control& control, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = control.hwnd;
    switch (message) {
    case WM_NCDESTROY:
        // A subclass goes before its control does.
        RemoveWindowSubclass(hwnd, controlProc, 0);
        return DefSubclassProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        focusMovedTo(control);
        break;
    case WM_GETDLGCODE:
        if (control.description->kind == ControlKind::Button) {
            return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTARROWS;
        }
        break;
    case WM_KEYDOWN:
        if (control.description->kind == ControlKind::Button && isArrow(wParam)) {
            moveFocus(control, wParam == VK_LEFT || wParam == VK_UP);
            return 0;
        }
        break;
    default:
        break;
    }
    if (control.description->kind != ControlKind::TextBox) {
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    bool changed = false;
    const LRESULT result =
        control.changes.around([&] { return DefSubclassProc(hwnd, message, wParam, lParam); }, changed);
    if (changed && onEvent) {
        onEvent(indexOf(control), Event::Change);
    }
    return result;
}

LRESULT Form::Native::onMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        onCommandMessage(wParam, lParam);
        return 0; // Escape's IDCANCEL from the dialog manager among them: it does nothing
    case DM_GETDEFID: {
        // The dialog manager asks it when the focus moves, and sets the buttons' looks by it.
        const Control* enter = pressedByEnter();
        return enter != nullptr ? MAKELRESULT(enter->id, DC_HASDEFID) : 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case WM_CTLCOLORSTATIC:
        return onColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_PAINT:
        onPaint();
        return 0;
    case kGetDpiScaledSize: {
        // The size the window will have at the new DPI, so that the system keeps it under the cursor.
        *reinterpret_cast<SIZE*>(lParam) = frameSizeAt(static_cast<UINT>(wParam));
        return TRUE;
    }
    case WM_DPICHANGED:
        onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETNONCLIENTMETRICS) {
            chooseFont(); // the user's text size
        } else if (wParam == SPI_SETHIGHCONTRAST) {
            followSystemColours();
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SYSCOLORCHANGE:
        followSystemColours();
        return 0;
    case WM_DESTROY:
        m_window = nullptr;
        PostQuitMessage(0); // the only window is gone: the program ends
        return 0;
    case WM_ENDSESSION:
        if (wParam != 0) {
            ExitProcess(0); // the session ends: Windows ends the process after this returns anyway
        }
        return 0;
    default:
        // The procedure's own handle: after WM_DESTROY the window's member is null, but WM_NCDESTROY follows.
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// A button's click, or a box's change told outside its own handling of a message (by another program, say);
// a change told inside it waits for the end of that message.
void Form::Native::onCommandMessage(WPARAM wParam, LPARAM lParam) {
    Control* c = findById(LOWORD(wParam));
    if (c == nullptr || lParam == 0) {
        return;
    }
    const WORD notification = HIWORD(wParam);
    const ControlKind kind = c->description->kind;
    const bool clicked = kind == ControlKind::Button && notification == BN_CLICKED;
    const bool changed = kind == ControlKind::TextBox && notification == EN_CHANGE && !c->changes.keep();
    if ((clicked || changed) && onEvent) {
        onEvent(indexOf(*c), clicked ? Event::Click : Event::Change);
    }
}

} // namespace ringcalc::runtime
