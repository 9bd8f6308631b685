// Building a window and its controls from a description as elements of the page, and the window's events.
#include "runtime/web/web_form.h"

#include "runtime/font_fit.h"
#include "runtime/start_failure.h"
#include "runtime/text_colours.h"
#include "runtime/web/web_font.h"
#include "runtime/web/web_text.h"
#include "runtime/window_rules.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

// The page's side, in web_form.js: texts as UTF-8 and their length in bytes, elements found by the names of
// the window and its controls.
extern "C" {
void webCreateWindow(const char* name, int nameSize, const char* caption, int captionSize, int width, int height,
                     const int* kinds, const int* events);
void webLayOutUnfit();
void webCreateControl(const char* window, int windowSize, int self, int index, int kind, const char* name, int nameSize,
                      const char* caption, int captionSize, int left, int top, int width, int height, int centred,
                      int framed, const char* labelFor, int labelForSize, int autoSize, const char* defaultButton,
                      int defaultButtonSize, int narrowOrder);
void webRemoveWindow(const char* name, int nameSize);
int webBackground(const char* name, int nameSize);
void webSetColour(const char* name, int nameSize, int colour);
void webWatchScheme(const char* name, int nameSize, int self);
char* webText(const char* name, int nameSize, int* length);
void webSetText(const char* name, int nameSize, const char* text, int size);
void webShowWindow(const char* name, int nameSize);
void webFocus(const char* name, int nameSize);
void webSetFont(const char* window, int windowSize, double size);
void webInsets(const char* name, int nameSize, double* insets);
}

namespace ringcalc::runtime {

namespace {

// The control kinds and events by the program's own codes, which the page is given once.
constexpr std::array kKinds{static_cast<int>(ControlKind::TextBox), static_cast<int>(ControlKind::Button),
                            static_cast<int>(ControlKind::Label)};
constexpr std::array kEvents{static_cast<int>(Event::Click), static_cast<int>(Event::Change)};

[[nodiscard]] int selfOf(const Form::Native* native) noexcept {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(native));
}

// Where the window is laid out for a narrow screen, one control a line in the order of focus, each caption
// under the box it names, and what names nothing last.
[[nodiscard]] std::vector<int> narrowOrder(const WindowDescription& description) {
    const std::vector<std::size_t> focus = focusOrder(description);
    const auto rank = [&focus](std::size_t control) {
        return static_cast<int>(std::find(focus.begin(), focus.end(), control) - focus.begin());
    };
    std::vector<int> order(description.controls.size(), 2 * static_cast<int>(focus.size()));
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        const ControlDescription& d = description.controls[i];
        if (takesFocus(d)) {
            order[i] = 2 * rank(i);
        } else if (!d.labelFor.empty()) {
            order[i] = 2 * rank(controlIndex(description, d.labelFor)) + 1;
        }
    }
    return order;
}

[[nodiscard]] const WindowDescription& checked(const WindowDescription& description) {
    checkDescription(description);
    return description;
}

} // namespace

// Every rule is checked before the window is made, so a bad description leaves none behind.
Form::Native::Native(const WindowDescription& description) : m_description(checked(description)) {
    const std::string_view name = description.name;
    webCreateWindow(name.data(), textLength(name), description.caption.data(), textLength(description.caption),
                    twipsToPixels(description.clientWidth), twipsToPixels(description.clientHeight), kKinds.data(),
                    kEvents.data());
    // The page's order is the order of focus, and each caption comes just before the box it names.
    const std::string_view byEnter = description.defaultButton;
    const std::vector<int> narrow = narrowOrder(description);
    for (const std::size_t i : creationOrder(description)) {
        const ControlDescription& d = description.controls[i];
        webCreateControl(name.data(), textLength(name), selfOf(this), static_cast<int>(i), static_cast<int>(d.kind),
                         d.name.data(), textLength(d.name), d.caption.data(), textLength(d.caption),
                         twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width), twipsToPixels(d.height),
                         d.alignment == TextAlignment::Center ? 1 : 0, d.border == BorderStyle::FixedSingle ? 1 : 0,
                         d.labelFor.data(), textLength(d.labelFor), d.autoSize ? 1 : 0, byEnter.data(),
                         textLength(byEnter), narrow[i]);
    }
    followColours();
    webWatchScheme(name.data(), textLength(name), selfOf(this));
    chooseFont();
}

void Form::Native::followColours() const {
    const int background = webBackground(m_description.name.data(), textLength(m_description.name));
    if (background < 0) {
        return;
    }
    for (const ControlDescription& d : m_description.controls) {
        if (d.foreColour) {
            webSetColour(d.name.data(), textLength(d.name),
                         static_cast<int>(readableColour(*d.foreColour, static_cast<Colour>(background))));
        }
    }
}

Form::Native::~Native() {
    webRemoveWindow(m_description.name.data(), textLength(m_description.name));
}

// The page's sans-serif family at the largest size, no larger than the page's own, at which every caption of a
// fixed-size control fits inside what the page's style keeps of it.
void Form::Native::chooseFont() {
    m_fontSize = fittedPageFontSize(textRooms(m_description, [this](std::size_t i) {
        const ControlDescription& d = m_description.controls[i];
        std::array<double, 4> sides{};
        webInsets(d.name.data(), textLength(d.name), sides.data());
        return ControlPlace{static_cast<double>(twipsToPixels(d.width)),
                            static_cast<double>(twipsToPixels(d.height)),
                            {sides[0], sides[1], sides[2], sides[3]}};
    }));
    if (m_fontSize) {
        webSetFont(m_description.name.data(), textLength(m_description.name), *m_fontSize);
    } else {
        webLayOutUnfit();
    }
}

void Form::Native::fire(std::size_t control, Event event) const {
    if (onEvent) {
        onEvent(control, event);
    }
}

// Form's members, on the window's elements.

Form::Form(const WindowDescription& description)
    : m_description(description), m_native(std::make_unique<Native>(description)) {}

Form::~Form() = default;

std::string Form::text(std::string_view name) const {
    (void)controlNamed(m_description, name);
    int length = 0;
    return takeText(webText(name.data(), textLength(name), &length), length);
}

void Form::setCaption(std::string_view name, std::string_view caption) {
    (void)controlNamed(m_description, name);
    // A label that fits itself does so by its style, on one line.
    webSetText(name.data(), textLength(name), caption.data(), textLength(caption));
}

void Form::show() {
    webShowWindow(m_description.name.data(), textLength(m_description.name));
    if (const auto order = focusOrder(m_description); !order.empty()) {
        const std::string_view first = m_description.controls[order.front()].name;
        webFocus(first.data(), textLength(first));
    }
}

} // namespace ringcalc::runtime

// The page tells the window that the system's colour scheme has changed.
extern "C" EMSCRIPTEN_KEEPALIVE void ringcalcWebRecolour(int self) {
    reinterpret_cast<const ringcalc::runtime::Form::Native*>(static_cast<std::uintptr_t>(self))->followColours();
}

// The page's handlers tell the window of its controls' events here; nothing escapes into the page.
extern "C" EMSCRIPTEN_KEEPALIVE void ringcalcWebFire(int self, int control, int event) {
    auto* native = reinterpret_cast<ringcalc::runtime::Form::Native*>(static_cast<std::uintptr_t>(self));
    std::exception_ptr error;
    try {
        native->fire(static_cast<std::size_t>(control), static_cast<ringcalc::runtime::Event>(event));
        return;
    } catch (...) {
        error = std::current_exception();
    }
    try {
        if (native->onFault) {
            native->onFault(error);
            return;
        }
    } catch (...) {
        // Reporting failed as well: nothing is left but to end.
    }
    std::string why = "ends after an error in its window";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        why.append(": ").append(thrown.what());
    } catch (...) {
        // no words of its own
    }
    ringcalc::runtime::tellStartFailure(native->programName, why);
}
