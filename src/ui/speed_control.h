#pragma once
// The service's speed switch: pause, 1×, 2× and 4× as four toggles of which one is down, and
// Space to pause and go on again. It only reports a factor; the screen that shows it hands the
// factor to the frame clock (Screen::set_time_scale).

#include <vector>

#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace isle {

class SpeedControl : public QWidget {
    Q_OBJECT

public:
    // The factors offered, in the order of the buttons; 1× is where every service starts.
    static const std::vector<double>& factors();

    // Space pauses while the keyboard focus is anywhere in `scope` (the parent when nullptr).
    explicit SpeedControl(QWidget* parent = nullptr, QWidget* scope = nullptr);

    double factor() const { return _factor; }
    bool paused() const { return _factor == 0.0; }
    // Chooses the offered factor nearest to `factor` and reports it when it changed.
    void set_factor(double factor);
    // Pauses, or goes on at the speed that was chosen before the pause.
    void toggle_pause();
    void retranslate();

    QPushButton* button(double factor) const;

signals:
    void factor_changed(double factor);

protected:
    // Space anywhere in the scope pauses, before a focused button could take it as a press.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPushButton*> _buttons;  // in the order of factors()
    QButtonGroup* _group = nullptr;
    QWidget* _scope = nullptr;
    double _factor = 1.0;
    double _resume = 1.0;  // the speed Space goes back to
};

}  // namespace isle
