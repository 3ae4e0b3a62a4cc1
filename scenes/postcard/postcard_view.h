#pragma once
// The farewell postcard: the venue's name, a tagline chosen by the best-ever stars and the
// lifetime figures, beside a picture of the island. Reads the game state and changes nothing;
// its way back leads to the awards.

#include <QStringList>

#include "app/screen.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace isle {

class ShotStates;

class PostcardView : public Screen {
    Q_OBJECT

public:
    explicit PostcardView(QWidget* parent = nullptr);

    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("AwardsView"); }

    // The figure lines in the order the card shows them; the signature dish only when the
    // last closed day sold a dish.
    static QStringList figure_lines();

    // The screenshot tour's state "signed": the sample game of the awards' state.
    static void add_shot_states(ShotStates& states);

private:
    // Picture beside the texts on a landscape window, above them on a portrait one.
    void arrange() override;

    QWidget* _safe = nullptr;
    QBoxLayout* _card_layout = nullptr;
    QWidget* _picture = nullptr;
    QLabel* _header = nullptr;
    QLabel* _tagline = nullptr;
    QLabel* _figures = nullptr;
    QPushButton* _back = nullptr;
};

}  // namespace isle
