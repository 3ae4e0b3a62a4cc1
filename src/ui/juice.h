#pragma once
// Stateless screen effects (a scale pop, a fade-in, a counting number) and the whole-number
// formatting they share. An effect on a widget that is absent or not shown does nothing and
// returns no animation.

#include <QAbstractAnimation>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace isle {

class Juice {
public:
    using Animation = QPointer<QAbstractAnimation>;

    // Prefix, the number rounded half away from zero, suffix: (1499.6, "", "€") gives "1500€".
    static QString format_value(double value, const QString& prefix = {},
                                const QString& suffix = {});

    // Grows the widget about its centre to its scale × amount in 40 % of the duration (seconds),
    // then back in the remaining 60 %.
    static Animation pop(QWidget* widget, double amount = 1.12, double duration = 0.12);
    // Opacity 0 at once, then full opacity over the duration (seconds).
    static Animation fade_in(QWidget* widget, double duration = 0.2);
    // Shows format_value of a number moving linearly from `from` to `to` over the duration.
    static Animation count_up(QLabel* label, double from, double to, double duration = 0.4,
                              const QString& prefix = {}, const QString& suffix = {});

    // With instant effects every effect started afterwards jumps to its end at once, so tests
    // and the screenshot tour never wait on real time.
    static void set_instant(bool instant);
    static bool instant();

    // The widget's current scale and opacity under the effects (1 without any).
    static double scale_of(const QWidget* widget);
    static double opacity_of(const QWidget* widget);
};

}  // namespace isle
