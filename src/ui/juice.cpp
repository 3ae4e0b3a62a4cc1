#include "ui/juice.h"

#include <cmath>

#include <QLabel>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include "services/json.h"
#include "ui/juice_effect.h"

namespace isle {

namespace {

bool instant_effects = false;

int to_ms(double seconds) {
    if (instant_effects || !std::isfinite(seconds) || seconds <= 0.0) return 0;
    return static_cast<int>(std::lround(std::min(seconds, 3600.0) * 1000.0));
}

bool on_screen(const QWidget* widget) { return widget != nullptr && widget->isVisible(); }

// A widget under an effect paints through an offscreen pixmap, so once the animations end
// and it is back at rest the effect comes off. Queued on the widget: the effect owns the
// animation that reports the end and must not be deleted from inside it.
void settle_when_done(QAbstractAnimation* animation, QWidget* widget, JuiceEffect* effect) {
    QPointer<JuiceEffect> guard(effect);
    QObject::connect(animation, &QAbstractAnimation::finished, widget, [widget, guard] {
        QMetaObject::invokeMethod(
            widget,
            [widget, guard] {
                if (guard && guard->is_idle() && widget->graphicsEffect() == guard)
                    widget->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    });
}

constexpr const char* COUNT_UP_NAME = "isle_count_up";

}  // namespace

void Juice::set_instant(bool instant) { instant_effects = instant; }

bool Juice::instant() { return instant_effects; }

QString Juice::format_value(double value, const QString& prefix, const QString& suffix) {
    double rounded = round_half_away(value);
    // Outside what a whole number can hold there is nothing sensible to show.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 9.0e18) rounded = 0.0;
    return prefix + QString::number(static_cast<long long>(rounded)) + suffix;
}

Juice::Animation Juice::pop(QWidget* widget, double amount, double duration) {
    if (!on_screen(widget)) return {};
    JuiceEffect* effect = JuiceEffect::of(widget);
    double base = effect->scale();
    if (effect->pop_animation) {
        // A pop during a pop returns to the scale before the first, not to a grown one.
        base = effect->pop_base;
        effect->pop_animation->stop();
    }
    effect->pop_base = base;

    const int total = to_ms(duration);
    const int grow_ms = static_cast<int>(std::lround(total * 0.4));
    auto* group = new QSequentialAnimationGroup(effect);
    auto* grow = new QPropertyAnimation(effect, "scale", group);
    grow->setStartValue(effect->scale());
    grow->setEndValue(base * amount);
    grow->setDuration(grow_ms);
    auto* back = new QPropertyAnimation(effect, "scale", group);
    back->setStartValue(base * amount);
    back->setEndValue(base);
    back->setDuration(total - grow_ms);
    group->addAnimation(grow);
    group->addAnimation(back);

    effect->pop_animation = group;
    settle_when_done(group, widget, effect);
    group->start(QAbstractAnimation::DeleteWhenStopped);
    return group;
}

Juice::Animation Juice::fade_in(QWidget* widget, double duration) {
    if (!on_screen(widget)) return {};
    JuiceEffect* effect = JuiceEffect::of(widget);
    if (effect->fade_animation) effect->fade_animation->stop();
    effect->set_opacity(0.0);

    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(to_ms(duration));
    effect->fade_animation = fade;
    settle_when_done(fade, widget, effect);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    return fade;
}

Juice::Animation Juice::count_up(QLabel* label, double from, double to, double duration,
                                 const QString& prefix, const QString& suffix) {
    if (!on_screen(label)) return {};
    // Two counts on one label would fight over its text; the newer one wins.
    if (auto* earlier =
            label->findChild<QVariantAnimation*>(COUNT_UP_NAME, Qt::FindDirectChildrenOnly)) {
        earlier->setObjectName(QString());
        earlier->stop();
    }
    if (to_ms(duration) == 0) {
        // Nothing to count through: the label shows where the count would end.
        label->setText(format_value(to, prefix, suffix));
        return {};
    }
    auto* count = new QVariantAnimation(label);
    count->setObjectName(COUNT_UP_NAME);
    count->setStartValue(from);
    count->setEndValue(to);
    count->setDuration(to_ms(duration));
    QObject::connect(count, &QVariantAnimation::valueChanged, label,
                     [label, prefix, suffix](const QVariant& value) {
                         label->setText(format_value(value.toDouble(), prefix, suffix));
                     });
    label->setText(format_value(from, prefix, suffix));
    count->start(QAbstractAnimation::DeleteWhenStopped);
    return count;
}

double Juice::scale_of(const QWidget* widget) {
    const JuiceEffect* effect = JuiceEffect::find(widget);
    return effect ? effect->scale() : 1.0;
}

double Juice::opacity_of(const QWidget* widget) {
    const JuiceEffect* effect = JuiceEffect::find(widget);
    return effect ? effect->opacity() : 1.0;
}

}  // namespace isle
