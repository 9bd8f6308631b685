// The number texts' conversions on the C library's strtod and snprintf, where the C++ library has no
// <charconv> for doubles (the browser's). Both are correctly rounded there, and the program never changes
// the C locale, whose decimal point they read and write.
#include "runtime/decimal_text.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ringcalc::runtime {

DecimalRead readDecimal(std::string_view text, double& value) noexcept {
    // strtod takes more than a decimal text (a sign, spaces, "inf", hexadecimal): only digits, one point and
    // an exponent reach it, and it must read them all.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) != 0 || text.front() == '.')) {
        return DecimalRead::Invalid;
    }
    std::string copy;
    try {
        copy.assign(text);
    } catch (...) {
        return DecimalRead::Invalid;
    }
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return DecimalRead::Invalid;
    }
    // ERANGE also comes with a subnormal, which is read correctly rounded: only 0 (the text is not a zero, or
    // strtod would not say so) and HUGE_VAL are out of range.
    if (errno == ERANGE && (read == 0.0 || std::isinf(read))) {
        return DecimalRead::OutOfRange;
    }
    value = read;
    return DecimalRead::Done;
}

std::string generalText15(double value) {
    std::array<char, 32> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
    return {buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0)};
}

} // namespace ringcalc::runtime
