// What the window's files share: the ids and styles of its windows, and the frame around a framed control.
#pragma once

#include "runtime/runtime_error.h"
#include "runtime/win32/win32_text.h"
#include "runtime/window_description.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

namespace ringcalc::runtime {

inline constexpr wchar_t kWindowClass[] = L"RingcalcForm";
inline constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
/// The first control's id; each next one's is one more, in the description's order.
inline constexpr int kFirstId = 100;
/// WM_GETDPISCALEDSIZE, Windows 10 1703.
inline constexpr UINT kGetDpiScaledSize = 0x02E4;

/// Whether the control has a frame of its own, drawn around it by the window.
[[nodiscard]] inline bool framed(const ControlDescription& d) {
    return d.border == BorderStyle::FixedSingle;
}

/// A framed label's frame: its one pixel at 96 dpi scaled and rounded, half up, as Qt draws it (two pixels
/// at a scale of 1.5 and of 2).
[[nodiscard]] inline int frameWidthAt(UINT dpi) noexcept {
    return std::max(1, static_cast<int>((dpi + 48) / 96));
}

/// Where a control stands inside its place: a framed one inside the frame that the window draws around it.
[[nodiscard]] inline RECT insideFrame(const ControlDescription& d, const RECT& place, UINT dpi) {
    const int inset = framed(d) ? frameWidthAt(dpi) : 0;
    return {place.left + inset, place.top + inset, place.right - inset, place.bottom - inset};
}

/// Whether the key is one of the four arrows.
[[nodiscard]] inline bool isArrow(WPARAM key) noexcept {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

/// Raises RuntimeError(SystemFailure) about a platform call that failed, with the system's reason.
[[noreturn]] inline void throwSystemError(std::string_view subject) {
    const DWORD code = GetLastError();
    throw RuntimeError(ErrorKind::SystemFailure, subject, systemErrorText(code));
}

} // namespace ringcalc::runtime
