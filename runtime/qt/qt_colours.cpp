// The table's text colours, kept readable on the window's palette as it changes.
#include "runtime/qt/qt_colours.h"

#include "runtime/text_colours.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace ringcalc::runtime {
namespace {

[[nodiscard]] QColor qColour(Colour colour) {
    return {static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
            static_cast<int>((colour >> 16U) & 0xFFU)};
}

[[nodiscard]] Colour colourOf(const QColor& colour) {
    return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8U) |
           (static_cast<Colour>(colour.blue()) << 16U);
}

// A child of the window that watches its palette: a new style, platform theme or application palette reaches
// the window as a palette change.
class PaletteWatch final : public QObject {
public:
    PaletteWatch(QWidget& window, std::vector<std::pair<QWidget*, Colour>> coloured)
        : QObject(&window), m_window(window), m_coloured(std::move(coloured)) {
        apply();
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::PaletteChange) {
            apply();
        }
        return false;
    }

private:
    // The window is drawn in its active group while it has the focus and in its inactive one while it has
    // not: the text reads in both.
    void apply() const {
        const QPalette& window = m_window.palette();
        for (const auto& [widget, table] : m_coloured) {
            QPalette palette = widget->palette();
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const QColor text = qColour(readableColour(table, colourOf(window.color(group, QPalette::Window))));
                palette.setColor(group, QPalette::WindowText, text);
                palette.setColor(group, QPalette::Text, text);
            }
            widget->setPalette(palette);
        }
    }

    QWidget& m_window;
    std::vector<std::pair<QWidget*, Colour>> m_coloured;
};

} // namespace

void followWindowColours(QWidget& window, std::vector<std::pair<QWidget*, Colour>> coloured) {
    new PaletteWatch(window, std::move(coloured)); // owned by the window, as its child
}

} // namespace ringcalc::runtime
