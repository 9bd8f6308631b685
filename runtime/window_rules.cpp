// What a window description means, whatever the toolkit that builds it.
#include "runtime/window_rules.h"

#include "runtime/runtime_error.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace ringcalc::runtime {

// Each control is checked only against those before it, so of two that share a name, the later one
// is reported. A labelFor naming no control throws from controlNamed; the reference it returns is
// not needed.
void checkDescription(const WindowDescription& description) {
    const auto& controls = description.controls;
    for (auto c = controls.begin(); c != controls.end(); ++c) {
        if (std::any_of(controls.begin(), c, [&c](const ControlDescription& d) { return d.name == c->name; })) {
            throw RuntimeError(ErrorKind::InvalidArgument, c->name);
        }
        if (!c->labelFor.empty()) {
            if (c->kind != ControlKind::Label) {
                throw RuntimeError(ErrorKind::InvalidArgument, c->name); // only a label names another control
            }
            (void)controlNamed(description, c->labelFor);
        }
    }
    // controlNamed throws first when the default button's name is absent, so the kind test runs
    // only for a control that exists.
    if (!description.defaultButton.empty() &&
        controlNamed(description, description.defaultButton).kind != ControlKind::Button) {
        throw RuntimeError(ErrorKind::InvalidArgument, description.defaultButton);
    }
}

void checkBindings(const WindowDescription& description, std::span<const EventBinding> bindings) {
    for (const EventBinding& binding : bindings) {
        // An unknown control throws from controlNamed with its own name; a known control without
        // the event throws here, also about the binding's control name.
        if (!hasEvent(controlNamed(description, binding.control).kind, binding.event)) {
            throw RuntimeError(ErrorKind::InvalidArgument, binding.control);
        }
    }
}

// The first control with the name wins, though checkDescription keeps names unique.
std::size_t controlIndex(const WindowDescription& description, std::string_view name) {
    const auto& controls = description.controls;
    const auto found =
        std::find_if(controls.begin(), controls.end(), [name](const ControlDescription& c) { return c.name == name; });
    if (found == controls.end()) {
        throw RuntimeError(ErrorKind::InvalidArgument, name);
    }
    return static_cast<std::size_t>(found - controls.begin());
}

// Returns the first label, in description order, whose labelFor is that name.
const ControlDescription* labelOf(const WindowDescription& description, std::string_view name) {
    const auto& controls = description.controls;
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const ControlDescription& c) { return c.labelFor == name; });
    return found == controls.end() ? nullptr : &*found;
}

bool takesFocus(const ControlDescription& control) noexcept {
    return control.kind != ControlKind::Label;
}

namespace {

// An insertion sort swaps only on a strictly lower tab index, so equal ones keep the description's
// order: tab indexes {2, 0, 2} give [1, 0, 2].
[[nodiscard]] std::vector<std::size_t> byTabIndex(const WindowDescription& description) {
    // A window has a few controls, and a stable insertion sort is all they need: std::stable_sort's merging
    // machinery would be most of the code the browser compiles before the window shows.
    std::vector<std::size_t> order(description.controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto tab = [&description](std::size_t i) { return description.controls[i].tabIndex; };
    for (std::size_t i = 1; i < order.size(); ++i) {
        for (std::size_t j = i; j > 0 && tab(order[j]) < tab(order[j - 1]); --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    return order;
}

} // namespace

std::vector<std::size_t> focusOrder(const WindowDescription& description) {
    std::vector<std::size_t> order = byTabIndex(description);
    // Labels drop out here, after sorting, so the focus goes round text boxes and buttons only.
    std::erase_if(order, [&description](std::size_t i) { return !takesFocus(description.controls[i]); });
    return order;
}

// For example, a label A at tab 0 naming text box B at tab 1, and a selectable label C at tab 2:
// the first loop takes C; the second skips A, puts A before B, then skips C, giving [2, 0, 1].
std::vector<std::size_t> creationOrder(const WindowDescription& description) {
    const std::vector<std::size_t> order = byTabIndex(description);
    std::vector<std::size_t> created;
    created.reserve(order.size());
    // A selectable label reads as text, which screen readers would name after a caption made before it.
    for (const std::size_t i : order) {
        if (description.controls[i].selectable) {
            created.push_back(i);
        }
    }
    for (const std::size_t i : order) {
        const ControlDescription& c = description.controls[i];
        if ((c.kind == ControlKind::Label && !c.labelFor.empty()) || c.selectable) {
            continue; // created with the control it names, or first
        }
        // Each label naming this control is pushed just before it, in tab order, from the full
        // sorted list.
        for (const std::size_t j : order) {
            if (description.controls[j].labelFor == c.name) {
                created.push_back(j);
            }
        }
        created.push_back(i);
    }
    return created;
}

// Labels have no event, and any kind not listed also falls through to false.
bool hasEvent(ControlKind kind, Event event) noexcept {
    switch (kind) {
    case ControlKind::Button:
        return event == Event::Click;
    case ControlKind::TextBox:
        return event == Event::Change;
    case ControlKind::Label:
        break;
    }
    return false;
}

} // namespace ringcalc::runtime
