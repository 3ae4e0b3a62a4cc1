#pragma once
// The two-phase kitchen: prepare boiled pasta into its container in the morning, serve plates
// during service (fast from the container, slowly from scratch), and let the prepared stock age
// a day at a time. The prep store lives in the saved game.

#include <string>

#include "app/screen.h"
#include "service/prep_store.h"
#include "ui/render_cache.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;
class TimerBar;

class TwoPhase : public Screen {
    Q_OBJECT

public:
    static constexpr const char* COMPONENT = "boiled_pasta";

    enum class Phase { PREP, SERVICE };
    enum class Action { NONE, PREP, SERVE };

    explicit TwoPhase(QWidget* parent = nullptr);
    ~TwoPhase() override;

    void process(double dt) override;
    bool wants_frames() const override { return _action != Action::NONE; }
    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // The buttons' actions
    void prep();
    void serve();
    void switch_phase();
    void next_day();
    void back();

    Phase phase() const { return _phase; }
    Action action() const { return _action; }
    const PrepStore& store() const { return _store; }
    int served() const { return _served; }

    // "service": the container filled, service open and a plate on its way from the container;
    // "served": three plates out of the container and the result line saying so.
    static void add_shot_states(ShotStates& states);

private:
    void _build();
    void _begin(Action action, double seconds);
    void _finish();
    void _set_result(const char* key, const QColor& colour);
    void _save();
    void _refresh();

    PrepStore _store;
    Phase _phase = Phase::PREP;
    Action _action = Action::NONE;
    double _action_time = 0.0;  // seconds the running action lasts
    double _action_left = 0.0;
    bool _from_prep = false;  // the running serve came from the container
    int _served = 0;          // plates since the screen was shown
    std::string _result_key;  // "" for an empty result line
    QColor _result_colour;
    RenderCache _cache;

    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    QLabel* _gn = nullptr;
    QLabel* _served_label = nullptr;
    QLabel* _result = nullptr;
    TimerBar* _action_bar = nullptr;
    QPushButton* _btn_prep = nullptr;
    QPushButton* _btn_serve = nullptr;
    QPushButton* _btn_phase = nullptr;
    QPushButton* _btn_next_day = nullptr;
    QPushButton* _btn_back = nullptr;
};

}  // namespace isle
