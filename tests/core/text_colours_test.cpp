// Tests of the colour a table's text is drawn in against the window it stands on.
#include "runtime/text_colours.h"

#include <gtest/gtest.h>

#include <tuple>

namespace ringcalc::testing {
namespace {

using runtime::Colour;
using runtime::contrastRatio;
using runtime::readableColour;

// The table's two text colours, 0x00BBGGRR: the captions' pure blue and the result line's pure red.
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kRed = 0x000000FF;

[[nodiscard]] std::tuple<unsigned, unsigned, unsigned> channels(Colour c) {
    return {c & 0xFFU, (c >> 8U) & 0xFFU, (c >> 16U) & 0xFFU};
}

// One channel step back towards the table's colour: the two channels that are not the hue's own, which the
// rule raises on a dark window and lowers on a mid one, moved by one.
[[nodiscard]] Colour stepBack(Colour c, Colour table, bool lighter) {
    const Colour others = ~table & 0x00FFFFFFU;
    const Colour one = others & 0x00010101U;
    return lighter ? c - one : c + one;
}

TEST(TextColours, TheTableOnLightKeptAndOnDarkReadableInItsHue) {
    // background | light: the table's colour exactly | lighter on it (else darker); luminances from WCAG's
    // formula: #f0f0f0 0.87, white 1, #aaaaaa 0.40 (just light), #999999 0.32, #777777 0.18, #353535 0.036.
    const std::tuple<Colour, bool, bool> backgrounds[] = {
        {0xF0F0F0, true, false},  {0xFFFFFF, true, false}, {0xAAAAAA, true, false}, {0x999999, false, false},
        {0x777777, false, false}, {0x353535, false, true}, {0x2D2D2D, false, true}, {0x000000, false, true},
    };
    for (const auto& [background, light, lighter] : backgrounds) {
        EXPECT_EQ(runtime::isLightBackground(background), light) << std::hex << background;
        for (const Colour table : {kBlue, kRed}) {
            SCOPED_TRACE(::testing::Message() << std::hex << "table " << table << " on " << background);
            const Colour shown = readableColour(table, background);
            if (light) {
                EXPECT_EQ(shown, table);
                continue;
            }
            EXPECT_GE(contrastRatio(shown, background), runtime::kTextContrast);
            // The hue kept: the hue's own channel the highest, the other two equal.
            const auto [r, g, b] = channels(shown);
            const auto hueOwn = table == kBlue ? b : r;
            const auto [first, second] = table == kBlue ? std::pair{r, g} : std::pair{g, b};
            EXPECT_EQ(first, second);
            EXPECT_GT(hueOwn, first);
            // The lightness nearest the table's: a step back towards it no longer reads.
            if (shown != table && first > 0 && first < 255) {
                EXPECT_LT(contrastRatio(stepBack(shown, table, lighter), background), runtime::kTextContrast);
            }
        }
    }
}

TEST(TextColours, ContrastAsWcagGivesIt) {
    // Black on white is 21:1 (1.05 / 0.05); a colour against itself 1:1; the order of the two does not count.
    EXPECT_DOUBLE_EQ(contrastRatio(0x000000, 0xFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kBlue, kBlue), 1.0);
    EXPECT_DOUBLE_EQ(contrastRatio(kRed, 0x353535), contrastRatio(0x353535, kRed));
}

} // namespace
} // namespace ringcalc::testing
