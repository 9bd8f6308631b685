// The message box of the page, on a modal <dialog>.
#include "runtime/web/web_message_box.h"

#include "runtime/web/web_text.h"

#include <algorithm>
#include <string>

// The page's side, in web_message_box.js.
extern "C" void webShowBox(const char* prompt, int promptSize, const char* title, int titleSize, int buttons, int icon);

namespace ringcalc::runtime {
namespace {

// The values of the first button of each kind of row, which a box that does not wait returns.
[[nodiscard]] int firstButton(int buttons) noexcept {
    switch (buttons) {
    case 2:
        return 3;
    case 3:
    case 4:
        return 6;
    case 5:
        return 4;
    default:
        return kResultOk;
    }
}

} // namespace

int WebMessageBox::show(std::string_view prompt, int style, std::string_view title) {
    // A carriage return, alone or before a line feed, breaks the line.
    std::string text(prompt);
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at)) {
        if (at + 1 < text.size() && text[at + 1] == '\n') {
            text.erase(at, 1);
        } else {
            text[at] = '\n';
        }
    }
    const int buttons = style & 7;
    webShowBox(text.data(), textLength(text), title.data(), textLength(title), buttons, style & 0x70);
    return firstButton(buttons);
}

} // namespace ringcalc::runtime
