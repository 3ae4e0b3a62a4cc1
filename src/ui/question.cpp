/*
 * Covers a screen with a child widget holding a question and two buttons, and reports a yes
 * through a callback. ask builds it, fills it in and gives it the focus. Both buttons and Escape
 * end in _answer, which returns the focus, hides the question and schedules its deletion. An event
 * filter on the screen keeps the cover at the screen's size.
 */
#include "ui/question.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

Question::Question(QWidget* screen) : QWidget(screen) {
    setObjectName("Question");
    // Mouse events left unhandled here would otherwise go on to the screen behind.
    setAttribute(Qt::WA_NoMousePropagation);
    auto* outer = new QVBoxLayout(this);
    const int pad = UiKit::PANEL_PADDING;
    outer->setContentsMargins(pad, pad, pad, pad);
    auto* row = new QHBoxLayout;
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    auto* panel = new QFrame(this);
    panel->setObjectName("QuestionPanel");
    Theme::set_role(panel, "panel");
    panel->setMaximumWidth(PANEL_WIDTH);
    row->addStretch(1);
    // Stretch 100 against 1 on each side gives the panel nearly all the width until its maximum
    // stops it; the side stretches then share the rest and centre it.
    row->addWidget(panel, 100);
    row->addStretch(1);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(pad, pad, pad, pad);
    layout->setSpacing(UiKit::GRID_GUTTER);
    _text = Theme::label(panel, "QuestionText", "subtitle");
    _text->setAlignment(Qt::AlignCenter);
    // Text with angle brackets shows as written, not as markup.
    _text->setTextFormat(Qt::PlainText);
    layout->addWidget(_text);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(UiKit::GRID_GUTTER);
    _yes = Theme::button(panel, "BtnQuestionYes");
    _no = Theme::button(panel, "BtnQuestionNo");
    buttons->addStretch(1);
    buttons->addWidget(_yes);
    buttons->addWidget(_no);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    UiKit::global().unify_compact({_yes, _no});

    connect(_yes, &QPushButton::clicked, this, [this] { _answer(true); });
    connect(_no, &QPushButton::clicked, this, [this] { _answer(false); });
    screen->installEventFilter(this);
}

Question* Question::ask(QWidget* screen, const QString& text, const QString& yes, const QString& no,
                        std::function<void()> on_yes) {
    if (screen == nullptr) return nullptr;
    if (Question* open = open_over(screen)) open->_answer(false);  // one question at a time
    auto* question = new Question(screen);
    question->_text->setText(text);
    question->_yes->setText(yes);
    question->_no->setText(no);
    question->_on_yes = std::move(on_yes);
    // Read after an earlier question has given the focus back and before this one takes it, so it
    // does not name a button of either.
    question->_before = screen->window()->focusWidget();
    question->setGeometry(screen->rect());
    question->show();
    question->raise();
    question->_no->setFocus(Qt::OtherFocusReason);
    return question;
}

Question* Question::open_over(const QWidget* screen) {
    if (screen == nullptr) return nullptr;
    // An answered question stays a child until the event loop deletes it, so it is passed over.
    for (Question* question :
         screen->findChildren<Question*>(QString(), Qt::FindDirectChildrenOnly))
        if (!question->_answered) return question;
    return nullptr;
}

QString Question::text() const { return _text->text(); }

void Question::_answer(bool yes) {
    // Only the first answer counts, so the callback cannot run twice.
    if (_answered) return;
    _answered = true;
    // The keyboard goes back where it was, never left on a hidden answer.
    if (_before != nullptr && !isAncestorOf(_before)) {
        _before->setFocus(Qt::OtherFocusReason);
    } else if (parentWidget() != nullptr) {
        // The earlier focus widget is gone, never was or lies within the question, so the screen
        // itself takes the keyboard.
        parentWidget()->setFocus(Qt::OtherFocusReason);
    }
    hide();
    // Held in a local, so the callback outlives this question if running it deletes the question.
    std::function<void()> on_yes = std::move(_on_yes);
    deleteLater();
    // Last, since the answer may replace the whole screen and this question with it.
    if (yes && on_yes) on_yes();
}

bool Question::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(static_cast<QWidget*>(watched)->rect());
    return QWidget::eventFilter(watched, event);
}

void Question::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        _answer(false);
        return;
    }
    // Nothing reaches the screen behind while the question is open.
    event->accept();
}

// With two stops, Tab and Shift+Tab are the same step, so the direction goes unused.
bool Question::focusNextPrevChild(bool) {
    // Tab moves between the two answers only.
    (focusWidget() == _yes ? _no : _yes)->setFocus(Qt::TabFocusReason);
    return true;
}

void Question::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Alpha 150 of 255 covers about 59 %; the screen shows through with the rest.
    painter.fillRect(rect(), QColor(0x1C, 0x2A, 0x44, 150));
}

}  // namespace isle
