// The project's actions as a window layer that reports its controls by index finds them.
#pragma once

#include "runtime/dispatch.h"
#include "runtime/window_description.h"

#include <cstddef>
#include <exception>
#include <vector>

namespace ringcalc::runtime {

struct ProjectDescriptor;

/// A project's bindings by their control's index in the start window's description and their event.
class BoundActions {
public:
    /// Checks the project's bindings (checkBindings) and keeps them; raises RuntimeError(InvalidArgument)
    /// about the control at fault.
    explicit BoundActions(const ProjectDescriptor& project);

    /// Calls each action bound to that event of that control through dispatch, in the bindings' order.
    void fire(std::size_t control, Event event, Form& window, MessageBoxService& messageBox) const;

    /// Has a layer's window (its Form::Native, with onEvent and onFault) report each control's event to these
    /// bindings, and what escapes its own handling through dispatch, as an action's error is: the program
    /// goes on. The bindings, the window and the box outlive the window's reports.
    template <class WindowNative> void bind(WindowNative& native, Form& window, MessageBoxService& messageBox) const {
        native.onEvent = [this, &window, &messageBox](std::size_t control, Event event) {
            fire(control, event, window, messageBox);
        };
        native.onFault = [&window, &messageBox](const std::exception_ptr& error) {
            dispatch([error](Form&, MessageBoxService&) { std::rethrow_exception(error); }, window, messageBox);
        };
    }

private:
    struct Bound {
        std::size_t control = 0;
        Event event = Event::Click;
        Action action;
    };
    std::vector<Bound> m_bound;
};

} // namespace ringcalc::runtime
