#pragma once
// A question asked over the screen before something is lost: a dimmed backdrop, the question,
// and two answers. The screen behind stays in view but out of reach until it is answered;
// Escape answers "no", as does the second button.

#include <functional>

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace isle {

class Question : public QWidget {
    Q_OBJECT

public:
    static constexpr int PANEL_WIDTH = 640;  // at most, in pixels

    // Asks over `screen` (which it covers) and deletes itself once answered; `on_yes` runs
    // after a "yes". The "no" button has the focus, so a stray Enter loses nothing.
    static Question* ask(QWidget* screen, const QString& text, const QString& yes,
                         const QString& no, std::function<void()> on_yes);

    // The question open over `screen`, nullptr for none.
    static Question* open_over(const QWidget* screen);

    QPushButton* yes_button() const { return _yes; }
    QPushButton* no_button() const { return _no; }
    QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    explicit Question(QWidget* screen);
    void _answer(bool yes);

    QLabel* _text = nullptr;
    QPushButton* _yes = nullptr;
    QPushButton* _no = nullptr;
    std::function<void()> _on_yes;
    QPointer<QWidget> _before;  // what had the keyboard when the question came
    bool _answered = false;
};

}  // namespace isle
