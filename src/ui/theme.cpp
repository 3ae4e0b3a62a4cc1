/*
 * Holds the game's colours, works out readable variants of them and turns both into a palette, a
 * font and a style sheet for the application. Everything is static, and the one piece of state is
 * a mark on the QApplication that stops apply from running twice. Colours flow from the palette
 * functions through readable, which measures with contrast, into style_sheet and apply. The widget
 * helpers only set names, roles and behaviour; the look comes from the sheet's selectors on those
 * roles.
 */
#include "ui/theme.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

namespace isle {

// The style sheet repeats some of these as hex text (#1C2A44 is navy, #146564 deep teal, #FFF9EF
// shell), so a colour changed here has to be changed there as well.
QColor Theme::sand() { return QColor(0xF5, 0xE9, 0xD3); }
QColor Theme::shell() { return QColor(0xFF, 0xF9, 0xEF); }
QColor Theme::sea_teal() { return QColor(0x1E, 0x8C, 0x8A); }
QColor Theme::deep_teal() { return QColor(0x14, 0x65, 0x64); }
QColor Theme::coral() { return QColor(0xE9, 0x74, 0x5A); }
QColor Theme::navy() { return QColor(0x1C, 0x2A, 0x44); }
QColor Theme::muted() { return QColor(0x7A, 0x7F, 0x8A); }

QColor Theme::good() { return rgb(0.37, 0.75, 0.42); }
QColor Theme::warning() { return rgb(0.91, 0.77, 0.35); }
QColor Theme::bankrupt() { return rgb(0.8, 0.25, 0.25); }
QColor Theme::bad() { return rgb(0.8, 0.27, 0.25); }
QColor Theme::amber() { return rgb(0.95, 0.65, 0.2); }
QColor Theme::idle() { return rgb(0.6, 0.6, 0.6); }

// Components outside the range are clamped, but NaN and both infinities become 0, so an infinite
// value gives none of that component rather than all of it.
QColor Theme::rgb(double r, double g, double b) {
    auto clamp = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
    return QColor::fromRgbF(static_cast<float>(clamp(r)), static_cast<float>(clamp(g)),
                            static_cast<float>(clamp(b)));
}

// A t that is not finite counts as 0 and gives `a`. Alpha is not blended: the result is opaque.
// From white to black at t = 0.25 each component is 0.75.
QColor Theme::blend(const QColor& a, const QColor& b, double t) {
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return rgb(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

// The WCAG contrast ratio: each component is made linear, weighted into a luminance, and the
// lighter one divided by the darker. The order of the arguments does not matter, and alpha is
// ignored. The 0.05 keeps the divisor above zero, so white on black gives 1.05 / 0.05 = 21.
double Theme::contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Theme::readable(const QColor& colour, const QColor& background, double ratio) {
    if (!std::isfinite(ratio)) ratio = MIN_CONTRAST;
    // No two colours can have a ratio outside 1 to 21, so a request beyond that is pulled back
    // into it.
    ratio = std::clamp(ratio, 1.0, 21.0);
    if (contrast(colour, background) >= ratio) return colour;
    // Move the lightness away from the background's in small steps; hue and saturation stay.
    const QColor hsl = colour.toHsl();
    // The background alone decides the direction: on white, text goes darker even if it starts out
    // light.
    const bool darken = background.lightnessF() >= 0.5;
    float h = 0.0f, sat = 0.0f, light = 0.0f, alpha = 1.0f;
    hsl.getHslF(&h, &sat, &light, &alpha);
    QColor best = colour;
    // Each step counts from the original lightness, so rounding does not add up. A hundred steps
    // of 0.01 cover the whole range; if none reaches the ratio, the loop ends on black or white
    // and that is returned.
    for (int step = 1; step <= 100; ++step) {
        const float l = darken ? std::max(0.0f, light - 0.01f * static_cast<float>(step))
                               : std::min(1.0f, light + 0.01f * static_cast<float>(step));
        // Greys report a hue of -1; 0 stands in for it and changes nothing, since their saturation
        // is 0.
        best = QColor::fromHslF(h < 0.0f ? 0.0f : h, sat, l, alpha).toRgb();
        if (contrast(best, background) >= ratio) break;
    }
    return best;
}

// Measured against shell(), the background the style sheet gives panels; on another background the
// ratio may differ.
QString Theme::status_text_style(const QColor& colour) {
    return QStringLiteral("color: %1; font-weight: bold;").arg(readable(colour, shell()).name());
}

QLabel* Theme::label(QWidget* parent, const char* name, const QString& role) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Comes after the object name, so the polish in set_role already sees both the name and the
    // role when it matches selectors.
    set_role(label, role);
    return label;
}

QPushButton* Theme::button(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // UiKit's event filter also reads autoDefault: without it, Enter would neither click the
    // button nor give the click feedback.
    button->setAutoDefault(true);
    return button;
}

QScrollArea* Theme::page_scroll(QWidget* parent, const char* name, const char* page_name) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget hands it to the scroll area, which then owns and
    // deletes it.
    auto* page = new QWidget;
    page->setObjectName(page_name);
    scroll->setWidget(page);
    return scroll;
}

void Theme::set_role(QWidget* widget, const QString& role) {
    if (widget == nullptr) return;
    widget->setProperty("role", role);
    // Property selectors are matched at polish time; a later change needs a fresh polish.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// Fills the colour tokens of a fixed sheet with computed colours. The replacements at the end are
// plain text, so @checked_hover has to go before @checked; otherwise its first part would be
// replaced and "_hover" left behind a colour. A new token that begins with another one needs the
// same care.
QString Theme::style_sheet() {
    // White button text and grey disabled text keep the contrast every text needs; the
    // button colours are the palette's, darkened just enough.
    const QColor white(Qt::white);
    // Sea teal has only about 4.1 against white, so it comes back darker. The extra 0.5 asks for
    // 5.0, a margin above the minimum for the resting and checked states.
    const QColor button = readable(sea_teal(), white, MIN_CONTRAST + 0.5);
    const QColor hover = readable(QColor(0x27, 0xA3, 0xA0), white);
    const QColor checked = readable(coral(), white, MIN_CONTRAST + 0.5);
    const QColor checked_hover = readable(QColor(0xF0, 0x8A, 0x70), white);
    // The same colour stands as #D9CDB6 in the disabled rule below; the two must change together,
    // or the text is measured against the wrong background.
    const QColor disabled_back(0xD9, 0xCD, 0xB6);
    const QColor disabled_text = readable(QColor(0x8A, 0x83, 0x74), disabled_back);
    // Sizes are in pixels so text stays readable from a portrait phone to a wide desktop.
    return QStringLiteral(R"(
QWidget {
    color: #1C2A44;
    font-size: 18px;
}
QLabel[role="title"] { font-size: 36px; font-weight: bold; color: #146564; }
QLabel[role="subtitle"] { font-size: 22px; color: #1C2A44; }
QLabel[role="hint"] { font-size: 16px; color: #5C6474; }
QLabel[role="value"] { font-size: 22px; font-weight: bold; }
QFrame[role="panel"] {
    background: #FFF9EF;
    border: 1px solid #E4CFA6;
    border-radius: 16px;
}
QLabel#FreeSeat { color: #5C6474; border-style: dashed; }
QPushButton, QToolButton {
    background: @button;
    color: #FFFFFF;
    border: 3px solid transparent;
    border-bottom: 3px solid #146564;
    border-radius: 14px;
    padding: 8px 18px;
    font-weight: bold;
}
QPushButton:hover, QToolButton:hover { background: @hover; }
QPushButton:pressed, QToolButton:pressed {
    background: #146564;
    border-bottom: 1px solid #0E4A49;
    padding-top: 10px;
}
QPushButton:focus, QToolButton:focus { outline: none; border: 3px solid #1C2A44; }
QPushButton:checked, QToolButton:checked {
    background: @checked;
    border-bottom: 3px solid #B9543E;
}
QPushButton:checked:hover, QToolButton:checked:hover { background: @checked_hover; }
QPushButton:disabled, QToolButton:disabled {
    background: #D9CDB6;
    color: @disabled_text;
    border-bottom: 3px solid #C4B697;
}
QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QComboBox {
    background: #FFFFFF;
    border: 2px solid #E4CFA6;
    border-radius: 10px;
    padding: 6px 10px;
    selection-background-color: #1E8C8A;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QComboBox:focus {
    border: 2px solid #1E8C8A;
}
QProgressBar {
    background: #EADBC0;
    border: none;
    border-radius: 7px;
    min-height: 12px;
    text-align: center;
    color: #1C2A44;
}
QProgressBar::chunk { background: #1E8C8A; border-radius: 7px; }
QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 12px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 12px; margin: 2px; }
QScrollBar::handle { background: #C9B48C; border-radius: 4px; min-height: 32px; min-width: 32px; }
QScrollBar::handle:hover { background: #1E8C8A; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QToolTip {
    background: #1C2A44;
    color: #FFF9EF;
    border: none;
    border-radius: 6px;
    padding: 6px;
}
)")
        .replace(QStringLiteral("@button"), button.name())
        .replace(QStringLiteral("@hover"), hover.name())
        .replace(QStringLiteral("@checked_hover"), checked_hover.name())
        .replace(QStringLiteral("@checked"), checked.name())
        .replace(QStringLiteral("@disabled_text"), disabled_text.name());
}

void Theme::apply() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication nothing is marked, so a call made too early does not block a later
    // one. The mark sits on the application object, so a new application would get the theme
    // afresh.
    if (app == nullptr || app->property("isle_theme").toBool()) return;
    app->setProperty("isle_theme", true);

    // The sheet's general QWidget rule sets no background, so the sand of the windows comes from
    // this palette.
    QPalette palette;
    palette.setColor(QPalette::Window, sand());
    palette.setColor(QPalette::WindowText, navy());
    palette.setColor(QPalette::Base, QColor(Qt::white));
    palette.setColor(QPalette::AlternateBase, shell());
    palette.setColor(QPalette::Text, navy());
    // Measured against white because that is the Base colour fields are drawn on.
    palette.setColor(QPalette::PlaceholderText, readable(muted(), QColor(Qt::white)));
    palette.setColor(QPalette::Button, sea_teal());
    palette.setColor(QPalette::ButtonText, QColor(Qt::white));
    palette.setColor(QPalette::Highlight, sea_teal());
    palette.setColor(QPalette::HighlightedText, QColor(Qt::white));
    palette.setColor(QPalette::ToolTipBase, navy());
    palette.setColor(QPalette::ToolTipText, shell());
    palette.setColor(QPalette::Link, deep_teal());
    // These come after the general colours because setColor without a group writes all groups and
    // would overwrite them. Each is measured against its own background: sand for text on windows,
    // white for text in fields.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, readable(muted(), sand()));
    palette.setColor(QPalette::Disabled, QPalette::Text, readable(muted(), QColor(Qt::white)));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, muted());
    app->setPalette(palette);

    // DejaVu covers Latin and Cyrillic; fontconfig falls back to the emoji font for stars.
    QFont font(QStringLiteral("DejaVu Sans"));
    // The same 18 pixels as the sheet's QWidget rule; keep the two equal.
    font.setPixelSize(18);
    // Asks for another sans-serif font where DejaVu Sans is not installed.
    font.setStyleHint(QFont::SansSerif);
    app->setFont(font);

    app->setStyleSheet(style_sheet());
}

}  // namespace isle
