// The running program in the page: start and end (its Program is bound_program.cpp's).
#include "runtime/program.h"

#include "runtime/run_program.h"
#include "runtime/web/web_form.h"
#include "runtime/web/web_message_box.h"

#include <emscripten.h>

// The page's side, in web_program.js.
extern "C" void webEnd();

namespace ringcalc::runtime {

// The page has no loop of ours: the program stays as the page's handlers call it, until end() or the tab
// goes.
void start(const ProjectDescriptor& project, int /*argc*/, char** /*argv*/) {
    static WebMessageBox messageBox;
    static const std::unique_ptr<Program> program = buildProgram(project, messageBox);
    if (program) {
        program->form().native().programName = project.applicationName;
    }
    emscripten_exit_with_live_runtime();
}

void end() {
    webEnd();
}

} // namespace ringcalc::runtime
