#pragma once
// A whole-window screen of the game. Subclasses build their controls in the constructor and set
// every text in retranslate(); the host calls retranslate() once on entry, and the base class
// calls it again whenever the language changes.

#include <QString>
#include <QWidget>

#include "services/i18n.h"

namespace isle {

class Screen : public QWidget {
    Q_OBJECT

public:
    explicit Screen(QWidget* parent = nullptr);
    ~Screen() override;

    // Called by the frame clock every frame with the elapsed seconds, while the screen wants
    // frames.
    virtual void process(double dt);
    // Whether something on the screen moves (guests, timers, a connection to poll). The host
    // stops the frame clock when it answers false, so an idle screen costs no wake-ups; a screen
    // that starts moving again calls wake_frames().
    virtual bool wants_frames() const { return false; }
    // Sets every text of the screen from its string-table keys.
    virtual void retranslate();
    // Where Escape leads; "" for a screen that handles Escape itself or not at all.
    virtual QString escape_screen() const { return {}; }
    // Asks the host to run the game's time at `factor` × real time (0 pauses) while this screen
    // is shown; every screen starts at 1.
    void set_time_scale(double factor) { emit time_scale_wanted(factor); }

signals:
    // Asks the host to replace this screen with the named one.
    void navigate(const QString& name);
    // Asks the host to run the frame clock again.
    void frames_wanted();
    // Asks the host to scale the seconds of every frame by `factor`.
    void time_scale_wanted(double factor);

protected:
    void go_to(const QString& name) { emit navigate(name); }
    void keyPressEvent(QKeyEvent* event) override;
    // Keep the safe area's margins and call arrange() whenever the screen is shown or resized.
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Lays the screen out for its size, after the safe area's margins are set; a screen whose
    // layout follows the window (portrait, columns) does it here.
    virtual void arrange() {}
    bool portrait() const { return height() > width(); }
    void wake_frames() { emit frames_wanted(); }
    // Fills the screen with one named container for its controls, the widget whose margins
    // keep clear of the display's safe area.
    QWidget* make_safe_area(const char* name);

private:
    void _fit_safe_area();

    I18n::ScopedSubscription _language_subscription;
    QWidget* _safe_area = nullptr;
};

}  // namespace isle
