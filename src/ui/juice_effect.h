#pragma once
// The graphics effect behind Juice: scales a widget about its centre and fades it.

#include <QGraphicsEffect>
#include <QPointer>

class QAbstractAnimation;

namespace isle {

class JuiceEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(double scale READ scale WRITE set_scale)
    Q_PROPERTY(double opacity READ opacity WRITE set_opacity)

public:
    explicit JuiceEffect(QObject* parent = nullptr) : QGraphicsEffect(parent) {}

    // The widget's effect, made and installed when it has none of this kind yet.
    static JuiceEffect* of(QWidget* widget);
    // The widget's effect when it has one, nullptr otherwise.
    static JuiceEffect* find(const QWidget* widget);

    double scale() const { return _scale; }
    void set_scale(double scale);
    double opacity() const { return _opacity; }
    void set_opacity(double opacity);

    QRectF boundingRectFor(const QRectF& rect) const override;

    // True with no animation running at scale 1 and full opacity.
    bool is_idle() const;

    // The running pop, and the scale it returns to, so a pop during a pop settles back to
    // the scale before the first one.
    QPointer<QAbstractAnimation> pop_animation;
    double pop_base = 1.0;
    QPointer<QAbstractAnimation> fade_animation;

protected:
    void draw(QPainter* painter) override;

private:
    double _scale = 1.0;
    double _opacity = 1.0;
};

}  // namespace isle
