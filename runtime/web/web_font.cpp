// The window's font in the page, and the page's measure of texts for the font rule.
#include "runtime/web/web_font.h"

#include <algorithm>

// The page's side, in web_font.js.
extern "C" {
double webPageFontSize();
double webSmallestFontSize();
double webMeasure(const char* text, int length, double size, double* lineHeight);
}

namespace ringcalc::runtime {
namespace {

class PageTextMeasure final : public TextMeasure {
public:
    [[nodiscard]] TextExtent extent(std::string_view text, double size) const override {
        double lineHeight = 0;
        const double width = webMeasure(text.data(), static_cast<int>(text.size()), size, &lineHeight);
        return {width, lineHeight};
    }
};

} // namespace

std::optional<double> fittedPageFontSize(const std::vector<TextRoom>& rooms) {
    FontSteps steps = fontSteps(webPageFontSize(), false, 96);
    steps.smallest = std::max(steps.smallest, webSmallestFontSize());
    steps.start = std::max(steps.start, steps.smallest);
    const PageTextMeasure measure;
    const double size = fittedFontSize(measure, rooms, steps);
    // The rule gives a larger size only where it fits; the smallest it gives either way.
    if (size <= steps.smallest && !fitsEvery(measure, rooms, size)) {
        return std::nullopt;
    }
    return size;
}

} // namespace ringcalc::runtime
