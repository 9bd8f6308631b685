// The window's focus as a dialog box keeps it: the button Enter presses, the arrows on a button, the focus
// given back where the user left it.
#include "runtime/win32/win32_form.h"

#include "runtime/win32/win32_form_parts.h"
#include "runtime/window_rules.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace ringcalc::runtime {

// As in a dialog box: a focused button is the one Enter presses; elsewhere the default button is, if any.
const Form::Native::Control* Form::Native::pressedByEnter() const {
    if (const Control* focused = findByHandle(GetFocus());
        focused != nullptr && focused->description->kind == ControlKind::Button) {
        return focused;
    }
    return m_defaultId ? findById(*m_defaultId) : nullptr;
}

// The button Enter presses is drawn so.
void Form::Native::focusMovedTo(const Control& control) {
    m_lastFocus = control.hwnd;
    const Control* enter = pressedByEnter();
    for (const Control& c : m_controls) {
        if (c.description->kind != ControlKind::Button) {
            continue;
        }
        const auto wanted = static_cast<DWORD>(&c == enter ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if ((static_cast<DWORD>(GetWindowLongPtrW(c.hwnd, GWL_STYLE)) & BS_TYPEMASK) != wanted) {
            SendMessageW(c.hwnd, BM_SETSTYLE, wanted, TRUE);
        }
    }
}

// An arrow key on a button goes on to the next control in the focus order, or back, as Tab and Shift+Tab do.
void Form::Native::moveFocus(const Control& from, bool back) {
    const HWND next = GetNextDlgTabItem(m_window, from.hwnd, back ? TRUE : FALSE);
    if (next == nullptr || next == from.hwnd) {
        return;
    }
    SetFocus(next);
    if (const Control* c = findByHandle(next); c != nullptr && c->description->kind == ControlKind::TextBox) {
        SendMessageW(next, EM_SETSEL, 0, -1);
    }
}

// The focus goes back where the user left it, as in a dialog box, not to the window itself.
void Form::Native::restoreFocus() {
    const HWND target = m_lastFocus != nullptr && IsWindow(m_lastFocus) != 0 ? m_lastFocus : m_firstFocus;
    if (target != nullptr && GetFocus() != target) {
        SetFocus(target);
    }
}

} // namespace ringcalc::runtime
