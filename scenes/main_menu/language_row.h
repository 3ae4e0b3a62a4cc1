#pragma once
// A row of toggle buttons, one per loaded language in code order, labelled with the language's
// own name and pressed for the current one; pressing one switches the game's language.

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace isle {

class LanguageRow : public QWidget {
    Q_OBJECT

public:
    // At least 96 × 40, and tall enough for a finger on a portrait phone.
    static constexpr QSize BUTTON_MIN_SIZE{96, 44};

    explicit LanguageRow(QWidget* parent = nullptr);

    // Presses exactly the button of the current language; screens call it on language_changed.
    void sync();

    // In the order of available_languages; each is named "Lang_<code>".
    const QList<QPushButton*>& buttons() const { return _buttons; }

private:
    void _choose(int index);

    QList<QPushButton*> _buttons;
    QStringList _codes;
};

}  // namespace isle
