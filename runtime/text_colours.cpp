// WCAG 2's luminance and contrast, and the HSL model of CSS Colors 3, on colours 0x00BBGGRR.
#include "runtime/text_colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ringcalc::runtime {
namespace {

// Backgrounds whose relative luminance is at or above this count as light and keep the table's
// colour unchanged.
constexpr double kLightLuminance = 0.4;
// Lightness is tried in steps of a thousandth, nearest the table's first: finer than a channel's 1/255.
constexpr int kLightnessSteps = 1000;

// Takes the byte at the shift (0 red, 8 green, 16 blue) as 0 to 1; for example 0x0000FF00 at shift
// 8 gives 1.0.
[[nodiscard]] double channel(Colour colour, unsigned shift) noexcept {
    return static_cast<double>((colour >> shift) & 0xFFU) / 255.0;
}

// Each channel is clamped to 0..1, rounded to the nearest byte (0.5 gives lround(127.5) = 128),
// and packed with red in the low byte.
[[nodiscard]] Colour fromChannels(double red, double green, double blue) noexcept {
    const auto byte = [](double value) {
        return static_cast<Colour>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
    };
    return byte(red) | (byte(green) << 8U) | (byte(blue) << 16U);
}

struct Hsl {
    double hue = 0; // in turns, 0 to 1
    double saturation = 0;
    double lightness = 0;
};

[[nodiscard]] Hsl toHsl(Colour colour) noexcept {
    const double r = channel(colour, 0);
    const double g = channel(colour, 8);
    const double b = channel(colour, 16);
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double span = high - low;
    Hsl hsl{.lightness = (high + low) / 2};
    // A grey has no hue or saturation, and returning here also keeps the division below away from
    // zero.
    if (span == 0) {
        return hsl;
    }
    hsl.saturation = span / (1 - std::abs(2 * hsl.lightness - 1));
    double sixths = 0;
    if (high == r) {
        // Adding 6 before fmod keeps a red-led hue in 0..6: magenta (r 1, g 0, b 1) gives (0 - 1)
        // / 1 + 6 = 5, a hue of 5/6.
        sixths = std::fmod((g - b) / span + 6, 6);
    } else if (high == g) {
        sixths = (b - r) / span + 2;
    } else {
        sixths = (r - g) / span + 4;
    }
    hsl.hue = sixths / 6;
    return hsl;
}

[[nodiscard]] Colour fromHsl(const Hsl& hsl) noexcept {
    const double chroma = (1 - std::abs(2 * hsl.lightness - 1)) * hsl.saturation;
    const double sixths = hsl.hue * 6;
    const double second = chroma * (1 - std::abs(std::fmod(sixths, 2) - 1));
    const double low = hsl.lightness - chroma / 2;
    std::array<double, 3> rgb{};
    // The integer part of the hue's sixths picks the sector; a hue of exactly 1 gives sixths 6,
    // which wraps to sector 0, the same as hue 0.
    switch (static_cast<int>(sixths) % 6) {
    case 0:
        rgb = {chroma, second, 0};
        break;
    case 1:
        rgb = {second, chroma, 0};
        break;
    case 2:
        rgb = {0, chroma, second};
        break;
    case 3:
        rgb = {0, second, chroma};
        break;
    case 4:
        rgb = {second, 0, chroma};
        break;
    default:
        rgb = {chroma, 0, second};
        break;
    }
    return fromChannels(rgb[0] + low, rgb[1] + low, rgb[2] + low);
}

} // namespace

double relativeLuminance(Colour colour) noexcept {
    // Undoes the sRGB encoding so the weights act on linear light.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(channel(colour, 0)) + 0.7152 * linear(channel(colour, 8)) +
           0.0722 * linear(channel(colour, 16));
}

double contrastRatio(Colour first, Colour second) noexcept {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The 0.05 added to both luminances bounds the ratio: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isLightBackground(Colour background) noexcept {
    return relativeLuminance(background) >= kLightLuminance;
}

Colour readableColour(Colour table, Colour background) noexcept {
    if (isLightBackground(background)) {
        return table;
    }
    const Hsl start = toHsl(table);
    Colour best = table;
    double bestContrast = contrastRatio(table, background);
    // Lightness is searched outward from the table's. The lighter side is tried first at each
    // distance, so it wins ties. Step 0 tries the start twice.
    for (int step = 0; step <= kLightnessSteps; ++step) {
        for (const int sign : {1, -1}) {
            const double lightness = start.lightness + sign * static_cast<double>(step) / kLightnessSteps;
            // Out-of-range lightness is skipped, not clamped, so the other side is still searched
            // after one side ends.
            if (lightness < 0 || lightness > 1) {
                continue;
            }
            const Colour candidate = fromHsl({start.hue, start.saturation, lightness});
            const double contrast = contrastRatio(candidate, background);
            if (contrast >= kTextContrast) {
                return candidate;
            }
            if (contrast > bestContrast) {
                best = candidate;
                bestContrast = contrast;
            }
        }
    }
    // No step reached kTextContrast. This returns the highest contrast seen, or the table's own
    // colour if nothing beat it.
    return best;
}

} // namespace ringcalc::runtime
