#pragma once
// A RandomSource that answers scripted values and counts every draw, to pin the order of draws.

#include <deque>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "services/random_source.h"

namespace isle::test {

class ScriptedRandom : public RandomSource {
public:
    // `uniforms` feed uniform() (and uniform_range via a + (b - a) * u); `ints` feed int_range.
    // A draw the script holds no value for fails the test, so a rule that draws more than
    // the test expects is caught. With a `fallback`, a test that means "every further draw
    // answers this" says so: uniform() then answers it and int_range its lower bound.
    explicit ScriptedRandom(std::deque<double> uniforms = {}, std::deque<int64_t> ints = {},
                            std::optional<double> fallback = std::nullopt)
        : RandomSource(Scripted{}),
          _uniforms(std::move(uniforms)),
          _ints(std::move(ints)),
          _fallback(fallback) {}

    double scripted_uniform() override {
        ++_draws;
        ++_uniform_draws;
        return next_scripted();
    }
    double scripted_uniform_range(double a, double b) override {
        ++_draws;
        ++_range_draws;
        return a + (b - a) * next_scripted();
    }
    int64_t scripted_int_range(int64_t a, int64_t b) override {
        ++_draws;
        ++_int_draws;
        if (_ints.empty()) {
            if (!_fallback)
                ADD_FAILURE() << "ScriptedRandom: int_range draw " << _int_draws
                              << " has no scripted value";
            return a;
        }
        int64_t v = _ints.front();
        _ints.pop_front();
        if (v < a) return a;
        if (v > b) return b;
        return v;
    }
    // Only the wording of a review draws raw bits; it always gets the first template.
    uint32_t scripted_next_u32() override {
        ++_draws;
        return 0;
    }

    int draws() const { return _draws; }
    int uniform_draws() const { return _uniform_draws; }
    int range_draws() const { return _range_draws; }
    int int_draws() const { return _int_draws; }
    size_t uniforms_left() const { return _uniforms.size(); }
    size_t ints_left() const { return _ints.size(); }

private:
    double next_scripted() {
        if (_uniforms.empty()) {
            if (_fallback) return *_fallback;
            ADD_FAILURE() << "ScriptedRandom: uniform draw " << _uniform_draws + _range_draws
                          << " has no scripted value";
            return 0.5;
        }
        double v = _uniforms.front();
        _uniforms.pop_front();
        return v;
    }

    std::deque<double> _uniforms;
    std::deque<int64_t> _ints;
    std::optional<double> _fallback;
    int _draws = 0;
    int _uniform_draws = 0;
    int _range_draws = 0;
    int _int_draws = 0;
};

// Records the kind of every draw in order: 'u' uniform, 'r' uniform_range, 'i' int_range.
class DrawLog : public ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;
    double scripted_uniform() override {
        _log += 'u';
        return ScriptedRandom::scripted_uniform();
    }
    double scripted_uniform_range(double a, double b) override {
        _log += 'r';
        return ScriptedRandom::scripted_uniform_range(a, b);
    }
    int64_t scripted_int_range(int64_t a, int64_t b) override {
        _log += 'i';
        return ScriptedRandom::scripted_int_range(a, b);
    }
    const std::string& log() const { return _log; }

private:
    std::string _log;
};

}  // namespace isle::test
