// The running program on Win32: the message loop, start and end (its Program is bound_program.cpp's).
#include "runtime/win32/win32_program.h"

#include "runtime/program.h"
#include "runtime/run_program.h"
#include "runtime/runtime_error.h"
#include "runtime/win32/win32_form.h"
#include "runtime/win32/win32_message_box.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>

namespace ringcalc::runtime {

// The dialog manager gives the window Tab, Shift+Tab, Enter and Space as a dialog box has them.
int runMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        const HWND window = GetAncestor(message.hwnd, GA_ROOT);
        if (window != nullptr && IsDialogMessageW(window, &message) != 0) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

void start(const ProjectDescriptor& project, int /*argc*/, char** /*argv*/) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int status = 0;
    {
        Win32MessageBox messageBox;
        status = runProgram(project, messageBox, runMessageLoop);
    }
    std::exit(status);
}

namespace {

BOOL CALLBACK hide(HWND window, LPARAM /*unused*/) {
    ShowWindow(window, SW_HIDE);
    return TRUE;
}

} // namespace

void end() {
    // Its windows go away at once; the loop then returns with status 0.
    EnumThreadWindows(GetCurrentThreadId(), hide, 0);
    PostQuitMessage(0);
}

} // namespace ringcalc::runtime
