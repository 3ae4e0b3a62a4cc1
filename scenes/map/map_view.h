#pragma once
// The island map: one column per zone, its picture (or its colour), its name and, when the zone
// leads somewhere, the button that goes there.

#include <string>
#include <vector>

#include "app/business_screen.h"

class QLabel;
class QPushButton;

namespace isle {

class MapView : public BusinessScreen {
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    void retranslate() override;

private:
    struct Zone {
        std::string name_key;
        QLabel* name = nullptr;
        QPushButton* go = nullptr;  // hidden for a zone that leads nowhere
    };

    QLabel* _mainland = nullptr;
    QLabel* _sea = nullptr;
    std::vector<Zone> _zones;
};

}  // namespace isle
