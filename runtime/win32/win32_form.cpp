// Building a window and its controls from a description with the Win32 API, finding them again, and Form's
// members on them. The layout, the focus, the colours and the messages are in win32_form_*.cpp.
#include "runtime/win32/win32_form.h"

#include "runtime/runtime_error.h"
#include "runtime/win32/win32_accessible.h"
#include "runtime/win32/win32_dpi.h"
#include "runtime/win32/win32_form_parts.h"
#include "runtime/win32/win32_selectable_label.h"
#include "runtime/win32/win32_text.h"
#include "runtime/window_rules.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace ringcalc::runtime {

namespace {

// The window class of the program's windows, registered once. The icons are each window's, at its DPI.
void registerWindowClass(WNDPROC procedure) {
    static const ATOM windowClass = [procedure] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.style = CS_HREDRAW | CS_VREDRAW;
        c.lpfnWndProc = procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        c.lpszClassName = kWindowClass;
        return RegisterClassExW(&c);
    }();
    if (windowClass == 0) {
        throwSystemError("RegisterClassExW");
    }
}

// The window class and styles of a control of the description.
struct ControlClass {
    const wchar_t* className = L"STATIC";
    DWORD style = 0;
    DWORD exStyle = 0;
};

[[nodiscard]] ControlClass controlClass(const ControlDescription& d, bool isDefault) {
    switch (d.kind) {
    case ControlKind::TextBox:
        return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
        return {L"BUTTON", WS_TABSTOP | static_cast<DWORD>(isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0};
    case ControlKind::Label:
        break;
    }
    if (d.selectable) {
        return {L"EDIT", kSelectableLabelStyle, 0};
    }
    return {L"STATIC", static_cast<DWORD>(SS_NOPREFIX | (d.alignment == TextAlignment::Center ? SS_CENTER : SS_LEFT)),
            0};
}

} // namespace

Form::Native::Native(const WindowDescription& description) : m_description(description) {
    // Every rule is checked before any window is made, so a bad description leaves none behind.
    checkDescription(description);
    registerWindowClass(windowProc);
    m_inHighContrast = highContrast();
    for (const auto& d : description.controls) {
        m_controls.push_back({&d, nullptr, kFirstId + static_cast<int>(m_controls.size()), {}});
    }
    if (!description.defaultButton.empty()) {
        m_defaultId = find(description.defaultButton).id;
    }

    // Built at the system's DPI in its final size, each control in its place and font: every later move of a
    // window costs Wine a round trip to its server. A window that comes up on a screen of another DPI takes
    // that DPI before its controls are made.
    m_dpi = systemDpi();
    computePlaces();
    const SIZE frame = frameSizeAt(m_dpi);
    const std::wstring title = wideText(description.caption);
    m_window = CreateWindowExW(0, kWindowClass, title.c_str(), kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.cx,
                               frame.cy, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (m_window == nullptr) {
        throwSystemError(description.name);
    }
    if (const UINT createdAt = m_dpi; (m_dpi = dpiForWindow(m_window)) != createdAt) {
        placeControls(true);
    }
    // The font is fitted, and an auto-sized label fitted to its caption, before the controls are made.
    chooseFont();
    createControls();
    if (const auto focus = focusOrder(description); !focus.empty()) {
        m_firstFocus = m_controls[focus.front()].hwnd;
    }
}

// Windows takes the focus order from the order in which the controls are made, and names a box by the label
// just before it.
void Form::Native::createControls() {
    for (const std::size_t i : creationOrder(m_description)) {
        Control& c = m_controls[i];
        const ControlDescription& d = *c.description;
        const ControlClass kind = controlClass(d, m_defaultId == c.id);
        const std::wstring caption = wideText(d.caption);
        const RECT r = insideFrame(d, c.place, m_dpi);
        c.hwnd =
            CreateWindowExW(kind.exStyle, kind.className, caption.c_str(), WS_CHILD | WS_VISIBLE | kind.style, r.left,
                            r.top, r.right - r.left, r.bottom - r.top, m_window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), GetModuleHandleW(nullptr), nullptr);
        if (c.hwnd == nullptr) {
            throwSystemError(d.name);
        }
        SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        if (d.kind == ControlKind::TextBox) {
            SendMessageW(c.hwnd, EM_SETLIMITTEXT, 0, 0); // no limit of its own
        }
        if (d.kind == ControlKind::Label && d.selectable) {
            SendMessageW(c.hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); // its text from the frame on
            makeSelectable(c.hwnd, &onFault);
        }
        if (d.kind != ControlKind::Label) {
            SetWindowSubclass(c.hwnd, controlProc, 0, reinterpret_cast<DWORD_PTR>(this));
        }
    }
}

Form::Native::~Native() {
    m_accessible.reset(); // its annotations go while the window is there
    if (m_window != nullptr) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0); // no message reaches this object while it goes
        for (const Control& c : m_controls) {
            RemoveWindowSubclass(c.hwnd, controlProc, 0);
        }
        DestroyWindow(m_window);
    }
    if (m_font != nullptr) {
        DeleteObject(m_font);
    }
}

Form::Native::Control& Form::Native::find(std::string_view name) {
    return m_controls[controlIndex(m_description, name)];
}

const Form::Native::Control& Form::Native::find(std::string_view name) const {
    return m_controls[controlIndex(m_description, name)];
}

const Form::Native::Control* Form::Native::findById(int id) const {
    const auto found =
        std::find_if(m_controls.begin(), m_controls.end(), [id](const Control& c) { return c.id == id; });
    return found == m_controls.end() ? nullptr : &*found;
}

const Form::Native::Control* Form::Native::findByHandle(HWND hwnd) const {
    const auto found =
        std::find_if(m_controls.begin(), m_controls.end(), [hwnd](const Control& c) { return c.hwnd == hwnd; });
    return found == m_controls.end() ? nullptr : &*found;
}

Form::Native::Control* Form::Native::findById(int id) {
    return const_cast<Control*>(std::as_const(*this).findById(id));
}

Form::Native::Control* Form::Native::findByHandle(HWND hwnd) {
    return const_cast<Control*>(std::as_const(*this).findByHandle(hwnd));
}

std::size_t Form::Native::indexOf(const Control& control) const noexcept {
    return static_cast<std::size_t>(&control - m_controls.data());
}

HWND Form::Native::control(std::string_view name) const {
    return find(name).hwnd;
}

RECT Form::Native::placeOf(std::string_view name) const {
    return find(name).place;
}

// Form's members, on the window's controls.

Form::Form(const WindowDescription& description)
    : m_description(description), m_native(std::make_unique<Native>(description)) {}

Form::~Form() = default;

std::string Form::text(std::string_view name) const {
    return utf8Text(windowText(m_native->control(name)));
}

void Form::setCaption(std::string_view name, std::string_view caption) {
    Native::Control& c = m_native->find(name);
    const std::wstring wide = wideText(caption);
    SetWindowTextW(c.hwnd, wide.c_str());
    if (c.description->autoSize) {
        m_native->fitToCaption(c, wide);
    }
    if (c.description->selectable) {
        if (!m_native->m_accessible) {
            m_native->m_accessible = std::make_unique<Win32Accessible>();
        }
        m_native->m_accessible->announce(c.hwnd, wide);
    }
}

void Form::show() {
    ShowWindow(m_native->m_window, SW_SHOW);
    // Loading the icons takes a good part of a start: the window is on the screen first.
    m_native->m_icons.setFor(m_native->m_window, m_native->m_dpi);
    UpdateWindow(m_native->m_window);
    if (m_native->m_firstFocus != nullptr) {
        SetFocus(m_native->m_firstFocus);
    }
}

} // namespace ringcalc::runtime
