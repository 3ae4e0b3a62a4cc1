#pragma once
// The batch pot: cook a large pot of pasta by the frame clock, then hand out portions while it
// keeps; a new pot replaces the old one with whatever it still held.

#include <optional>

#include "app/screen.h"
#include "cooking/batch_cook.h"
#include "ui/render_cache.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;
class TimerBar;

class BatchPot : public Screen {
    Q_OBJECT

public:
    static constexpr const char* BATCH_ID = "pasta_pot";
    static constexpr int PICTURE_HEIGHT = 120;

    explicit BatchPot(QWidget* parent = nullptr);
    ~BatchPot() override;

    void process(double dt) override;
    // A pot cooking or keeping; a spoiled one no longer changes.
    bool wants_frames() const override {
        return _batch && _batch->state() != BatchCook::State::SPOILED;
    }
    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // The buttons' actions
    void cook();
    void take();
    void back();

    // The pot on the heat or holding portions; empty before the first cook.
    std::optional<BatchCook>& batch() { return _batch; }
    // Shows the batch as it is now.
    void refresh();

    // "cooking" (a pot half done) and "ready" (portions handed out, freshness going).
    static void add_shot_states(ShotStates& states);

private:
    void _build();

    std::optional<BatchCook> _batch;
    RenderCache _cache;

    QWidget* _content = nullptr;
    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _picture = nullptr;
    TimerBar* _cook_bar = nullptr;
    TimerBar* _fresh_bar = nullptr;
    QLabel* _state = nullptr;
    QLabel* _portions = nullptr;
    QPushButton* _btn_cook = nullptr;
    QPushButton* _btn_take = nullptr;
    QPushButton* _btn_back = nullptr;
};

}  // namespace isle
