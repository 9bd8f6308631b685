// The one line a program that cannot start leaves in the page, where its user looks.
#include "runtime/start_failure.h"

#include <string>

// The page's side, in web_program.js.
extern "C" void webTellFailure(const char* line, int length);

namespace ringcalc::runtime {

void tellStartFailure(std::string_view program, std::string_view why) {
    std::string line;
    line.append(program).append(": ").append(why);
    webTellFailure(line.data(), static_cast<int>(line.size()));
}

} // namespace ringcalc::runtime
