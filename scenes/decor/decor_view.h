#pragma once
// Decor: the furnishings on offer, each bought once and kept, with the atmosphere and tableware
// they add up to.

#include <string>
#include <vector>

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class DecorView : public BusinessScreen {
    Q_OBJECT

public:
    explicit DecorView(QWidget* parent = nullptr);

    void retranslate() override;

    // Installs the item; refused (nothing changed or saved) when owned or unaffordable.
    void install(const std::string& id);

    // The screenshot tour's state "installed": a few items bought.
    static void add_shot_states(ShotStates& states);

private:
    std::vector<std::string> _items;  // ids of the rows, in sorted order
    QLabel* _stats = nullptr;
    QLabel* _money = nullptr;
    std::vector<QLabel*> _infos;
    std::vector<QPushButton*> _buttons;
};

}  // namespace isle
