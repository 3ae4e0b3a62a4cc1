#pragma once
// The first screen: a new game, continuing the saved one with a line about it, the settings,
// quitting, and the language row.

#include "app/screen.h"

class QLabel;
class QPushButton;

namespace isle {

class LanguageRow;
class SvgBackdrop;

class MainMenu : public Screen {
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent = nullptr);

    void retranslate() override;

    // The stored game as one line: "[name · ]" + "menu.save_info"; "" without a save.
    static QString save_info_line();

protected:
    void arrange() override;  // the backdrop fills the window
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _continue_game();
    void _open_coop();
    void _new_game_asked();

    QWidget* _safe = nullptr;
    SvgBackdrop* _backdrop = nullptr;  // nullptr when the game ships no menu picture
    QLabel* _title = nullptr;
    QLabel* _subtitle = nullptr;
    QLabel* _save_info = nullptr;
    QLabel* _footer = nullptr;
    QPushButton* _new_game = nullptr;
    QPushButton* _continue = nullptr;
    QPushButton* _coop = nullptr;  // hidden when the game is built without the network
    QPushButton* _settings = nullptr;
    QPushButton* _quit = nullptr;
    LanguageRow* _lang_row = nullptr;
};

}  // namespace isle
