// The Program of a layer whose window reports a control's event by the control's index (Win32's, the
// browser's): the project's bindings checked and kept, the start window built from its description, bound to
// them, and shown. Each such layer compiles this in, with RINGCALC_LAYER_FORM naming its window's header.
#include "runtime/bound_actions.h"
#include "runtime/program.h"

#include RINGCALC_LAYER_FORM

namespace ringcalc::runtime {

// The bindings, by the control's index and the event, as the window reports them.
struct Program::Native : BoundActions {
    using BoundActions::BoundActions;
};

// Every rule is checked before any window is made, so a bad project leaves none behind.
Program::Program(const ProjectDescriptor& project, MessageBoxService& messageBox)
    : m_messageBox(messageBox), m_native(std::make_unique<Native>(project)) {
    m_form = std::make_unique<Form>(*project.startWindow);
    m_native->bind(m_form->native(), *m_form, m_messageBox);
    m_form->show();
}

Program::~Program() = default;

} // namespace ringcalc::runtime
