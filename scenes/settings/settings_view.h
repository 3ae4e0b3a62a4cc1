#pragma once
// Sound effects on or off, the language, and showing the kitchen's welcome again.

#include "app/screen.h"

class QLabel;
class QPushButton;

namespace isle {

class LanguageRow;

class SettingsView : public Screen {
    Q_OBJECT

public:
    explicit SettingsView(QWidget* parent = nullptr);

    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("MainMenu"); }

private:
    void _toggle_sfx();
    void _replay_intro();

    QWidget* _safe = nullptr;
    QLabel* _title = nullptr;
    QLabel* _sfx_label = nullptr;
    QLabel* _lang_label = nullptr;
    QPushButton* _sfx_toggle = nullptr;
    QPushButton* _tutorial = nullptr;
    QPushButton* _back = nullptr;
    LanguageRow* _lang_row = nullptr;
    bool _intro_armed = false;  // pressed once on this visit: stays disabled until left
};

}  // namespace isle
