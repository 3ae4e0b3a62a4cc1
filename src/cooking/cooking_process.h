#pragma once
// The timer of one item on the heat: raw, cooking, done, then burnt, decided from its time on
// the heat alone.

#include <string>

namespace isle {

class CookingProcess {
public:
    // Later states compare greater.
    enum class State { RAW, COOKING, DONE, BURNT };

    explicit CookingProcess(std::string item_id = "", double cook_time = 8.0,
                            double burn_time = 20.0);

    // A process with the timings of the item's "cooking" entry, the defaults without one.
    static CookingProcess from_data(const std::string& item_id);

    std::string id;
    double cook_time = 8.0;   // seconds on the heat until done; at least 0.01
    double burn_time = 20.0;  // seconds on the heat until burnt; at least cook_time + 0.01
    double elapsed = 0.0;     // seconds on the heat so far
    bool active = false;      // on the heat: time counts

    void start() { active = true; }
    // Keeps the elapsed time, so a later start resumes.
    void stop() { active = false; }
    // Adds the seconds while active and not yet burnt; the step that burns may overshoot.
    void advance(double seconds);

    State state() const;
    double progress() const;       // elapsed / cook_time in [0, 1]
    double burn_progress() const;  // 0 until done, then toward burnt in [0, 1]
    const char* state_key() const;
    static const char* state_key(State state);
};

}  // namespace isle
