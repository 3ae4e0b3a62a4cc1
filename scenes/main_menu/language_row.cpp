/*
 * Builds one checkable button per available language and keeps the buttons and their codes in two
 * lists that share an index. A click hands its index to _choose, which sets the language and then
 * lets sync check the buttons against the language actually in force.
 */
#include "scenes/main_menu/language_row.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "services/i18n.h"
#include "services/json.h"
#include "ui/ui_kit.h"

namespace isle {

LanguageRow::LanguageRow(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiKit::GRID_GUTTER / 2);
    for (const Json& language : I18n::global().available_languages()) {
        const QString code = QString::fromStdString(str_of(language, "code", ""));
        auto* button =
            new QPushButton(QString::fromStdString(str_of(language, "native", "")), this);
        button->setObjectName(QStringLiteral("Lang_") + code);
        button->setCheckable(true);
        button->setAutoDefault(true);  // Enter presses it, like Space
        button->setMinimumSize(BUTTON_MIN_SIZE);
        // Taken before the push_back calls below, so it is the position this button and its code
        // are about to get; both lists must grow together.
        const int index = static_cast<int>(_buttons.size());
        connect(button, &QPushButton::clicked, this, [this, index] { _choose(index); });
        layout->addWidget(button);
        _buttons.push_back(button);
        _codes.push_back(code);
    }
    sync();
}

void LanguageRow::sync() {
    const QString current = QString::fromStdString(I18n::global().current_language());
    for (int i = 0; i < _buttons.size(); ++i) _buttons[i]->setChecked(_codes[i] == current);
}

void LanguageRow::_choose(int index) {
    // Guards the list access, as an index outside the codes is ignored.
    if (index < 0 || index >= _codes.size()) return;
    I18n::global().set_language(_codes[index].toStdString());
    // Pressing the current language switches nothing and sends no notice, but the click has
    // toggled the button off.
    sync();
}

}  // namespace isle
