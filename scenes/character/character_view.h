#pragma once
// A new game: the venue's name and the player's background, then off to the kitchen.

#include <string>
#include <vector>

#include <QList>

#include "app/screen.h"
#include "services/json.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace isle {

class BackgroundButton;

class CharacterView : public Screen {
    Q_OBJECT

public:
    // Longest venue name the field takes.
    static constexpr int NAME_MAX_LENGTH = 40;

    explicit CharacterView(QWidget* parent = nullptr);

    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("MainMenu"); }

    const std::string& selected_background() const { return _selected; }

private:
    void _select(const std::string& id);
    void _start_game();

    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _name_label = nullptr;
    QLineEdit* _name_edit = nullptr;
    QWidget* _list = nullptr;
    QList<BackgroundButton*> _background_buttons;
    std::vector<Json> _backgrounds;  // beside each button, as listed when the screen was made
    QPushButton* _start = nullptr;
    QPushButton* _back = nullptr;
    std::string _selected;  // the chosen background id; "" for none
};

}  // namespace isle
