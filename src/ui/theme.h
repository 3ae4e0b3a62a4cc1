#pragma once
// The one look of the whole game: a warm island palette, rounded panels and buttons, readable
// type; a global style sheet plus palette, applied once at start-up.

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace isle {

class Theme {
public:
    // Palette
    static QColor sand();       // window background
    static QColor shell();      // panels, cards and fields
    static QColor sea_teal();   // buttons and progress
    static QColor deep_teal();  // pressed buttons, borders
    static QColor coral();      // checked toggles, highlights
    static QColor navy();       // text
    static QColor muted();      // secondary text, disabled controls

    // Colours with a meaning on the screens
    static QColor good();      // status ok, inspection green, full patience, done
    static QColor warning();   // overdraft, inspection yellow
    static QColor bankrupt();  // bankrupt status, no patience left
    static QColor bad();       // inspection red, burnt, spoiled
    static QColor amber();     // cooking, middling verdicts
    static QColor idle();      // raw, empty

    // Text must stand out from what it is written on by at least this contrast ratio.
    static constexpr double MIN_CONTRAST = 4.5;
    // The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
    static double contrast(const QColor& a, const QColor& b);
    // `colour` with its hue and saturation kept, darkened (lightened on a dark background)
    // just enough to reach `ratio` against `background`; unchanged when it already does.
    static QColor readable(const QColor& colour, const QColor& background,
                           double ratio = MIN_CONTRAST);
    // A bold text in a status colour, made readable on the panels: a style sheet for a label.
    static QString status_text_style(const QColor& colour);

    // A colour from components in [0, 1].
    static QColor rgb(double r, double g, double b);
    // Linear blend, component by component, from `a` (t = 0) to `b` (t = 1); t is clamped.
    static QColor blend(const QColor& a, const QColor& b, double t);

    // Style roles a widget can take through its "role" property: "panel" (a rounded card),
    // "title", "subtitle", "hint", "value". Sets the property and refreshes the style.
    static void set_role(QWidget* widget, const QString& role);

    // The screens' building blocks: a named, wrapping label of a role, and a named button
    // that Enter presses as Space does.
    static QLabel* label(QWidget* parent, const char* name, const QString& role);
    static QPushButton* button(QWidget* parent, const char* name);
    // A frameless area that scrolls up and down only, holding an empty page named `page_name`
    // (its widget()) that grows with the area's width.
    static QScrollArea* page_scroll(QWidget* parent, const char* name, const char* page_name);

    // Installs palette, font and style sheet on the running QApplication; later calls do
    // nothing.
    static void apply();
    static QString style_sheet();
};

}  // namespace isle
