#pragma once
// The staff office: job applications to hire or turn down, open resignations with their three
// answers, and the roster with wages, tiredness and sickness. Every change to the roster is
// written into the game state and saved at once.

#include <string>
#include <vector>

#include "app/screen.h"
#include "services/random_source.h"
#include "staff/applicant.h"
#include "staff/staff.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace isle {

class ShotStates;

class Inbox : public Screen {
    Q_OBJECT

public:
    explicit Inbox(QWidget* parent = nullptr);
    ~Inbox() override;

    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("Kitchen"); }

    // The presses, as the buttons run them. An index out of range does nothing.
    void hire(int offer_index);
    void reject(int offer_index);
    void refresh();
    void raise(int resignation_index);  // in the order of staff().resignations()
    void time_off(int resignation_index);
    void let_go(int resignation_index);
    void fire(int roster_index);

    // The applications on offer (not saved: every visit starts afresh), the roster as loaded
    // from the game state, and the generator applicants are drawn from on this visit.
    const std::vector<Applicant>& offer() const { return _offer; }
    const Staff& staff() const { return _staff; }
    RandomSource& random() { return _random; }

    // The screenshot tour's state "staffed": a team with a resignation and a sick waiter.
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override { _reflow_cards(); }

private:
    // The offer topped up to the dataset's size with new applicants.
    void _fill_offer();
    // The roster into the game state, and the game saved.
    void _save_roster();
    // Every card and row made again from the offer and the roster; keeps focus and scrolling.
    void _rebuild();
    QWidget* _application_card(int index, QWidget* parent);
    QWidget* _resignation_row(int index, const Applicant& employee, QWidget* parent);
    QWidget* _roster_row(int index, const Applicant& employee, QWidget* parent);
    // The cards in as many equal columns as the list's width holds.
    void _reflow_cards();

    // An applicant answered on this visit keeps a card where theirs was, saying how it ended,
    // so the other cards never slide under the pointer.
    struct Answered {
        int serial = 0;
        Applicant person;
        bool hired = false;
    };
    // Takes the applicant out of the offer, keeps their place, and tops the offer up.
    void _answer(int offer_index, bool hired);
    QWidget* _answered_card(const Answered& answered, QWidget* parent);

    RandomSource _random;  // entropy-seeded on entry
    Staff _staff;
    std::vector<Applicant> _offer;
    std::vector<int> _serials;  // beside _offer: the order the applicants came in
    std::vector<Answered> _answered;
    int _next_serial = 0;

    QWidget* _safe = nullptr;
    QLabel* _title = nullptr;
    QLabel* _summary = nullptr;
    QPushButton* _refresh = nullptr;
    QPushButton* _back = nullptr;
    QScrollArea* _scroll = nullptr;
    QVBoxLayout* _body_layout = nullptr;
    QWidget* _sections = nullptr;  // remade by _rebuild
    QWidget* _cards_box = nullptr;
    std::vector<QWidget*> _cards;
    int _columns = 0;
    std::string _built_language;  // of the lists on screen
};

}  // namespace isle
