#pragma once
// The frame the business screens share (bank, supplies, hotel, decor, formats, awards...): a
// title and a back button to the kitchen hub above one scrolling column of rounded panels, Escape
// as back, and one way to keep an action: save the whole game at once, then set every text again.

#include <QPushButton>

#include "app/screen.h"
#include "ui/wrap_button.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace isle {

class BusinessScreen : public Screen {
    Q_OBJECT

public:
    static constexpr int COLUMN_MAX_WIDTH = 1100;  // pixels; wider windows centre the column

    // `name` is the screen's object name, `title_key` the string-table key of its title.
    BusinessScreen(QWidget* parent, const char* name, const char* title_key);

    // Sets the title and the back button; screens set their own texts after calling it.
    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }
    // Back where Escape leads, the kitchen hub.
    void back();

protected:
    // A named rounded panel at the end of the column; its layout stacks what is added to it.
    QFrame* add_panel(const char* name);
    // The column's own layout, for what stands outside a panel.
    QVBoxLayout* column() const { return _column; }
    // A named compact button in the header, left of the way back.
    QPushButton* add_header_button(const char* name);

    // Keeps an action the player took: saves the game and sets every text again, so amounts
    // and enabled states follow the new state.
    void commit();

    // A button shows "&" as written rather than as a shortcut marker.
    static QString button_text(QString text);

private:
    const char* _title_key;
    QWidget* _safe = nullptr;
    QHBoxLayout* _header = nullptr;
    QLabel* _title = nullptr;
    QPushButton* _back = nullptr;
    QScrollArea* _scroll = nullptr;
    QVBoxLayout* _column = nullptr;
};

}  // namespace isle
