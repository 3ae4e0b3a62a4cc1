/*
 * Lets the player hire or turn down applicants, answer resignations and dismiss staff. The offer
 * and its serial numbers are parallel lists; an answered applicant moves from them to a third
 * list, and _fill_offer() tops the offer up. Actions check their index, change the lists or the
 * roster, save if the roster changed, and end in _rebuild(). That remakes all the cards and rows
 * from the lists, so the indexes held by the buttons match the lists again. _reflow_cards() then
 * spreads the applicant cards over as many columns as fit.
 */
#include "scenes/inbox/inbox.h"

#include <algorithm>

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "save/game_state.h"
#include "save/save_manager.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

constexpr int PICTURE_SIZE = 64;  // pixels
constexpr int CARD_PADDING = 16;
constexpr uint64_t SHOT_SEED = 5;  // applicants of several roles, with traits of both kinds

// One rendering per role and size, shared by every card of every visit.
QPixmap role_picture(const std::string& role_id) {
    // Static, so the pictures outlive the screen and a later visit finds them ready.
    static QHash<QString, QPixmap> cache;
    auto asset = svg_asset("staff", role_id);
    // A role without a picture gives a null pixmap, which applicant_card() takes as a sign to
    // leave the image out.
    if (!asset) return {};
    const QString file = QString::fromStdString((resource_root() / *asset).string());
    const qreal dpr = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    // The pixel ratio is part of the key, so a screen with another scale gets its own sharp
    // rendering instead of a stretched one.
    const QString key = file + QLatin1Char('@') + QString::number(dpr);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QPixmap pixmap;
    QSvgRenderer renderer(file);
    if (renderer.isValid()) {
        // Sized in device pixels: at a ratio of 1.5 the pixmap is 96 pixels wide. Once it knows
        // its ratio, the painter below works in the logical 64.
        pixmap = QPixmap(QSize(PICTURE_SIZE, PICTURE_SIZE) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        // A new pixmap has undefined contents, and the drawing may not cover all of it.
        pixmap.fill(Qt::transparent);
        // Lives in this block only, so painting has ended before the pixmap is copied into the
        // cache.
        QPainter painter(&pixmap);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, PICTURE_SIZE, PICTURE_SIZE));
    }
    // A file that fails to render is stored too, as a null pixmap, and is not read again on every
    // rebuild.
    cache.insert(key, pixmap);
    return pixmap;
}

// The theme's green and red, darkened until they read at 4.5:1 on a card.
QColor good_text() { return Theme::blend(Theme::good(), Theme::navy(), 0.5); }
QColor bad_text() { return Theme::blend(Theme::bad(), Theme::navy(), 0.25); }

// A button reads "&" as a shortcut marker; a translation's own "&" must show as it is.
QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

QString role_name(const Applicant& person) {
    // Without a translation key the role's id is looked up in its place, so the head line still
    // has something to show.
    return ui_text(person.role_key.empty() ? person.role_id : person.role_key);
}

QPushButton* compact_button(QWidget* parent, const QString& name, const QString& text) {
    // Object names are built from ASCII pieces and numbers, so nothing is lost in Latin-1. They
    // matter beyond styling: successor() finds buttons by them after a rebuild.
    auto* button = Theme::button(parent, name.toLatin1().constData());
    button->setText(button_text(text));
    return button;
}

QFrame* panel(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    Theme::set_role(frame, "panel");
    return frame;
}

QLabel* line(QWidget* parent, const QString& name, const QString& text, const QString& role = {}) {
    auto* label = Theme::label(parent, name.toLatin1().constData(), role);
    label->setText(text);
    return label;
}

// A card's layout with the applicant's picture and "name · role" at its head; `prefix` and `n`
// name the pieces ("AppPicture3", "AppHead3").
QVBoxLayout* applicant_card(QFrame* card, const Applicant& a, const QString& prefix,
                            const QString& n) {
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(CARD_PADDING, CARD_PADDING, CARD_PADDING, CARD_PADDING);
    layout->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setSpacing(UiKit::GRID_GUTTER);
    const QPixmap picture = role_picture(a.role_id);
    // Without a picture no label is added, and the head line starts at the card's left edge.
    if (!picture.isNull()) {
        auto* image = new QLabel(card);
        image->setObjectName(prefix + "Picture" + n);
        image->setPixmap(picture);
        image->setFixedSize(PICTURE_SIZE, PICTURE_SIZE);
        top->addWidget(image, 0, Qt::AlignTop);
    }
    // Both texts go into one arg() call, which replaces them in a single pass; a name containing
    // "%2" is thus not taken for a placeholder.
    const QString head =
        QStringLiteral("%1 · %2").arg(QString::fromStdString(a.person_name), role_name(a));
    top->addWidget(line(card, prefix + "Head" + n, head, "value"), 1);
    layout->addLayout(top);
    return layout;
}

// The same button of a remade list, or its nearest earlier sibling, or nothing.
QWidget* successor(QWidget* root, const QString& name) {
    if (name.isEmpty()) return nullptr;
    // After a dismissal the next row has moved up under the same name, so repeated presses of one
    // key work down the list.
    if (auto* same = root->findChild<QPushButton*>(name)) return same;
    // Counts the digits at the end of the name, which are the row's index: "BtnFire12" has 2,
    // leaving the stem "BtnFire".
    int digits = 0;
    while (digits < name.size() && name[name.size() - 1 - digits].isDigit()) ++digits;
    // A name without a number has no siblings to fall back on.
    if (digits == 0) return nullptr;
    const QString stem = name.left(name.size() - digits);
    // Walks down from the index before: if "BtnFire3" is gone, it tries "BtnFire2", then 1, then
    // 0. This catches the dismissal of the last row.
    for (int i = name.right(digits).toInt() - 1; i >= 0; --i) {
        if (auto* earlier = root->findChild<QPushButton*>(stem + QString::number(i)))
            return earlier;
    }
    return nullptr;
}

// ---- Shot states

Json sample_employee(const char* name, const char* role, double skill, double wage) {
    // Goes through Applicant and to_dict(), so the sample has the same form as the roster entries
    // that _save_roster() stores.
    Applicant a;
    a.person_name = name;
    a.role_id = role;
    a.role_key = std::string("role.") + role;
    a.skill = skill;
    a.wage = wage;
    a.experience = 6;
    return a.to_dict();
}

}  // namespace

void Inbox::add_shot_states(ShotStates& states) {
    states.add(
        "Inbox", "staffed",
        [](Screen& screen) {
            auto* inbox = qobject_cast<Inbox*>(&screen);
            if (inbox == nullptr) return;
            // Reseeding alone would leave the applicants already drawn from the old stream;
            // refresh() replaces them with the fixed ones.
            inbox->random().reseed(SHOT_SEED);
            inbox->refresh();
        },
        [] {
            Json cook = sample_employee("Mira", "cook", 0.72, 95);
            cook["specialty"] = "grill";
            cook["fatigue"] = 0.85;
            cook["wants_to_quit"] = true;
            Json waiter = sample_employee("Jonas", "waiter", 0.55, 78);
            waiter["fatigue"] = 0.4;
            waiter["sick"] = true;
            Json barista = sample_employee("Oksana", "barista", 0.81, 101);
            barista["fatigue"] = 0.15;
            // The constructor reads the roster from the game state once, so the staff has to be in
            // place before the screen is made.
            GameState::global().staff = Json::array({cook, waiter, barista});
        });
    // One applicant hired and one turned down, each card still where it stood.
    states.add("Inbox", "answered", [](Screen& screen) {
        auto* inbox = qobject_cast<Inbox*>(&screen);
        if (inbox == nullptr) return;
        inbox->random().reseed(SHOT_SEED);
        inbox->refresh();
        // Answers the later applicant first: taking out index 1 leaves index 0 where it was, so
        // the two calls reach the first two of the original offer.
        inbox->hire(1);
        inbox->reject(0);
    });
}

// ---- Entry

Inbox::Inbox(QWidget* parent) : Screen(parent) {
    setObjectName("Inbox");
    // Roster and offer are loaded first, because the retranslate() at the end of the constructor
    // already builds the lists from them.
    _staff.load_dicts(GameState::global().staff);
    _fill_offer();

    _safe = make_safe_area("Safe");
    auto* layout = new QVBoxLayout(_safe);
    layout->setSpacing(UiKit::GRID_GUTTER);

    // Title and summary on the left, the two actions on the right.
    auto* header = new QHBoxLayout;
    header->setSpacing(UiKit::GRID_GUTTER);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    _title = Theme::label(_safe, "Title", "title");
    _summary = Theme::label(_safe, "Summary", "subtitle");
    texts->addWidget(_title);
    texts->addWidget(_summary);
    header->addLayout(texts, 1);
    _refresh = Theme::button(_safe, "BtnRefresh");
    _back = Theme::button(_safe, "BtnBack");
    header->addWidget(_refresh, 0, Qt::AlignTop);
    header->addWidget(_back, 0, Qt::AlignTop);
    layout->addLayout(header);
    UiKit::global().unify_compact({_refresh, _back});
    connect(_refresh, &QPushButton::clicked, this, &Inbox::refresh);
    connect(_back, &QPushButton::clicked, this, [this] { go_to(escape_screen()); });

    _scroll = new QScrollArea(_safe);
    _scroll->setObjectName("ListScroll");
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent; setWidget() hands it to the scroll area. Its layout stays for the
    // screen's lifetime, while the sections inside it are replaced on each rebuild.
    auto* body = new QWidget;
    body->setObjectName("Body");
    _body_layout = new QVBoxLayout(body);
    _body_layout->setContentsMargins(0, 0, 0, 0);
    _scroll->setWidget(body);
    layout->addWidget(_scroll, 1);

    // With no sections yet, this call also runs the first _rebuild(), so it must follow the
    // creation of the scroll area and the body layout.
    retranslate();
}

Inbox::~Inbox() = default;

void Inbox::retranslate() {
    _title->setText(ui_text("inbox.title"));
    _refresh->setText(button_text(ui_text("inbox.refresh")));
    _back->setText(button_text(ui_text("common.back")));
    // The host sets the texts once more on entry; the lists are remade only for a new language.
    const std::string language = I18n::global().current_language();
    // The null check lets the first call through. Later calls in the same language stop here, with
    // the fixed texts above already set, and keep the list's focus and scroll position.
    if (_sections != nullptr && language == _built_language) return;
    _built_language = language;
    _rebuild();
}

// ---- The offer and the roster

void Inbox::_fill_offer() {
    const size_t size = static_cast<size_t>(Applicant::inbox_size());
    // Adds only what is missing, so applicants still open keep their places. Serial numbers keep
    // rising and are not reused, which makes them a record of arrival order.
    while (_offer.size() < size) {
        _offer.push_back(Applicant::spawn(&_random));
        _serials.push_back(_next_serial++);
    }
}

void Inbox::_save_roster() {
    GameState& state = GameState::global();
    // The roster is edited in _staff, so it must be copied into the game state before the whole
    // state is saved; otherwise the save would hold the old staff.
    state.staff = _staff.to_dicts();
    SaveManager::global().save(state.to_dict());
}

void Inbox::_answer(int offer_index, bool hired) {
    // No range check here: hire() and reject() have both made sure that the index lies within the
    // offer.
    const auto at = static_cast<size_t>(offer_index);
    // Copies the applicant and the serial before the two erase calls below remove them.
    Answered answered{_serials[at], _offer[at], hired};
    // Kept in the order the applicants came in, as the cards are shown.
    const auto place = std::find_if(_answered.begin(), _answered.end(),
                                    [&](const Answered& a) { return a.serial > answered.serial; });
    // Goes before the first higher serial, or at the end if there is none: with 2 and 5 answered,
    // 4 lands between them.
    _answered.insert(place, std::move(answered));
    // Both lists lose the same position, which keeps each serial with its applicant.
    _offer.erase(_offer.begin() + offer_index);
    _serials.erase(_serials.begin() + offer_index);
    // The replacement gets the highest serial so far, so its card comes after the existing ones
    // instead of filling the gap.
    _fill_offer();
}

void Inbox::hire(int offer_index) {
    if (offer_index < 0 || offer_index >= static_cast<int>(_offer.size())) return;
    // Must come before _answer(), which erases this entry from the offer and puts another
    // applicant or nothing at its index.
    _staff.hire(_offer[static_cast<size_t>(offer_index)]);
    _answer(offer_index, true);
    _save_roster();
    _rebuild();
}

void Inbox::reject(int offer_index) {
    if (offer_index < 0 || offer_index >= static_cast<int>(_offer.size())) return;
    // Nothing is saved here, as turning someone down leaves the roster as it was.
    _answer(offer_index, false);
    _rebuild();
}

void Inbox::refresh() {
    _offer.clear();
    _serials.clear();
    // The answered cards go together with the offer they belonged to. Hired people are unaffected,
    // since they are already in the roster.
    _answered.clear();
    _fill_offer();
    _rebuild();
}

void Inbox::raise(int resignation_index) {
    // The list is asked for anew and the index counts within it, not within the roster. It matches
    // the rows on screen because every change to the staff here ends in _rebuild().
    auto open = _staff.resignations();
    if (resignation_index < 0 || resignation_index >= static_cast<int>(open.size())) return;
    _staff.negotiate_raise(*open[resignation_index]);
    _save_roster();
    _rebuild();
}

void Inbox::time_off(int resignation_index) {
    auto open = _staff.resignations();
    if (resignation_index < 0 || resignation_index >= static_cast<int>(open.size())) return;
    // The entries are pointers, so the call acts on the employee itself and not on a copy; the
    // list is not used again afterwards.
    _staff.negotiate_time_off(*open[resignation_index]);
    _save_roster();
    _rebuild();
}

void Inbox::let_go(int resignation_index) {
    auto open = _staff.resignations();
    if (resignation_index < 0 || resignation_index >= static_cast<int>(open.size())) return;
    // Saves after the roster has changed and rebuilds last, so that the remaining rows get fresh
    // indexes.
    _staff.accept_resignation(*open[resignation_index]);
    _save_roster();
    _rebuild();
}

void Inbox::fire(int roster_index) {
    // Here the index counts within the whole roster, unlike the three answers above, which count
    // within the resignations.
    if (roster_index < 0 || roster_index >= _staff.count()) return;
    _staff.fire(_staff.roster[roster_index]);
    _save_roster();
    _rebuild();
}

// ---- Building the lists

QWidget* Inbox::_application_card(int index, QWidget* parent) {
    // A reference into the offer, good only while the card is built. The buttons keep the index
    // instead, as hiring or rejecting moves the entries.
    const Applicant& a = _offer[index];
    const QString n = QString::number(index);
    QFrame* card = panel(parent, "Application" + n);
    QVBoxLayout* layout = applicant_card(card, a, "App", n);

    layout->addWidget(
        line(card, "AppLine" + n,
             ui_text("inbox.applicant", {{"years", a.experience}, {"skill", a.skill_percent()}})));
    // A specialty is shown for cooks only; one set on any other role is passed over.
    if (a.role_id == "cook" && !a.specialty.empty()) {
        const std::string station = I18n::global().t("specialty." + a.specialty);
        layout->addWidget(
            line(card, "AppSpecialty" + n, ui_text("inbox.specialty", {{"station", station}})));
    }
    layout->addWidget(
        line(card, "AppWage" + n, ui_text("inbox.wage", {{"wage", money_text(a.wage, 0)}})));

    // Numbers the trait labels within the card: the second trait of applicant 2 is "AppTrait2_1".
    int t = 0;
    for (const Json& trait : a.traits) {
        // A trait without the flag counts as a good one.
        const bool good = flag_of(trait, "good", true);
        // The sign says what the colour says, for players who cannot tell the two apart.
        const QString text = QString(good ? "+ " : "\u2212 ") + ui_text(str_of(trait, "key", ""));
        QLabel* label = line(card, QStringLiteral("AppTrait%1_%2").arg(index).arg(t++), text);
        label->setProperty("good", good);
        // Set on the label itself, because the colour depends on the trait and not on the label's
        // role.
        label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;")
                                 .arg((good ? good_text() : bad_text()).name()));
        layout->addWidget(label);
    }
    // Pushes the buttons to the bottom, so they line up across cards with different numbers of
    // traits.
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(UiKit::GRID_GUTTER);
    QPushButton* hire_button = compact_button(card, "BtnHire" + n, ui_text("inbox.hire"));
    QPushButton* reject_button = compact_button(card, "BtnReject" + n, ui_text("inbox.reject"));
    buttons->addWidget(hire_button);
    buttons->addWidget(reject_button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    UiKit::global().unify_compact({hire_button, reject_button});
    // The index stays right for as long as the card is on show, since each change to the offer
    // replaces all the cards.
    connect(hire_button, &QPushButton::clicked, this, [this, index] { hire(index); });
    connect(reject_button, &QPushButton::clicked, this, [this, index] { reject(index); });
    return card;
}

QWidget* Inbox::_answered_card(const Answered& answered, QWidget* parent) {
    const Applicant& a = answered.person;
    // Named by serial, not by index: the applicant has left the offer, and the serial stays the
    // same over later rebuilds.
    const QString n = QString::number(answered.serial);
    QFrame* card = panel(parent, "Answered" + n);
    QVBoxLayout* layout = applicant_card(card, a, "Answered", n);
    layout->addWidget(line(card, "AnsweredLine" + n,
                           ui_text(answered.hired ? "inbox.hired" : "inbox.declined"), "hint"));
    layout->addStretch(1);
    return card;
}

QWidget* Inbox::_resignation_row(int index, const Applicant& employee, QWidget* parent) {
    const QString n = QString::number(index);
    QFrame* row = panel(parent, "Resignation" + n);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(CARD_PADDING, CARD_PADDING, CARD_PADDING, CARD_PADDING);
    layout->setSpacing(UiKit::GRID_GUTTER / 2);
    const Json args = {{"name", employee.person_name}, {"role", role_name(employee).toStdString()}};
    layout->addWidget(line(row, "QuitLine" + n, ui_text("inbox.wants_quit", args)));

    // Falls back to 15 percent if the configuration has no value. The figure only fills the
    // button's text; the raise itself is left to negotiate_raise().
    const double raise_pct = real_of(object_of(Applicant::config(), "events"), "raise_pct", 0.15);
    // The answers sit under the message, so a long name never squeezes them off the row.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(UiKit::GRID_GUTTER);
    QPushButton* raise_button = compact_button(
        row, "BtnRaise" + n, ui_text("inbox.raise", {{"pct", percent_text(raise_pct)}}));
    QPushButton* time_off_button = compact_button(row, "BtnTimeOff" + n, ui_text("inbox.timeoff"));
    QPushButton* let_go_button = compact_button(row, "BtnLetGo" + n, ui_text("inbox.letgo"));
    for (QPushButton* button : {raise_button, time_off_button, let_go_button})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    UiKit::global().unify_compact({raise_button, time_off_button, let_go_button});
    // Passes the place among the resignations, which raise(), time_off() and let_go() look up
    // again when pressed.
    connect(raise_button, &QPushButton::clicked, this, [this, index] { raise(index); });
    connect(time_off_button, &QPushButton::clicked, this, [this, index] { time_off(index); });
    connect(let_go_button, &QPushButton::clicked, this, [this, index] { let_go(index); });
    return row;
}

QWidget* Inbox::_roster_row(int index, const Applicant& employee, QWidget* parent) {
    const QString n = QString::number(index);
    QFrame* row = panel(parent, "Employee" + n);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(CARD_PADDING, 10, CARD_PADDING, 10);
    layout->setSpacing(UiKit::GRID_GUTTER);
    // One arg() call fills all four places at once, so a percent sign in a name or a translation
    // cannot disturb the others.
    QString text = QStringLiteral("%1 · %2 · %3 · %4")
                       .arg(QString::fromStdString(employee.person_name), role_name(employee),
                            QString::fromStdString(money_text(employee.wage, 0)),
                            ui_text("inbox.tired", {{"pct", employee.fatigue_percent()}}));
    // Added only for the sick, so the line stays short for everyone else.
    if (employee.sick) text += QStringLiteral(" · ") + ui_text("inbox.sick");
    layout->addWidget(line(row, "EmployeeLine" + n, text), 1);
    QPushButton* fire_button = compact_button(row, "BtnFire" + n, ui_text("inbox.fire"));
    layout->addWidget(fire_button, 0, Qt::AlignVCenter);
    UiKit::global().unify_compact({fire_button});
    connect(fire_button, &QPushButton::clicked, this, [this, index] { fire(index); });
    return row;
}

void Inbox::_rebuild() {
    _summary->setText(
        ui_text("inbox.summary",
                {{"n", _staff.count()}, {"wage", money_text(_staff.daily_wage_total(), 0)}}));

    // The press that led here may still be running inside the old lists: they leave the tree
    // at once, so nothing finds them, and are deleted once the event loop is back.
    QWidget* focused = QApplication::focusWidget();
    const QString focus_name =
        _sections != nullptr && focused != nullptr && _sections->isAncestorOf(focused)
            ? focused->objectName()
            : QString();
    // Noted while the old content still gives the bar its range; an empty body would pull the
    // value back to 0.
    const int scrolled = _scroll->verticalScrollBar()->value();
    if (_sections != nullptr) {
        _sections->hide();
        _body_layout->removeWidget(_sections);
        _sections->setParent(nullptr);
        _sections->deleteLater();
    }
    // These pointers lead into the old sections, so they are dropped before new cards are added.
    // Setting the column count to 0 makes the next _reflow_cards() lay out a grid.
    _cards.clear();
    _columns = 0;

    _sections = new QWidget(_scroll->widget());
    _sections->setObjectName("Sections");
    auto* layout = new QVBoxLayout(_sections);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiKit::GRID_GUTTER);

    layout->addWidget(
        line(_sections, "ApplicationsHeader", ui_text("inbox.applications"), "subtitle"));
    _cards_box = new QWidget(_sections);
    _cards_box->setObjectName("Applications");
    // In the order the applicants came in, answered ones where their card stood.
    size_t next_answered = 0;
    // Merges two lists that are both sorted by serial. With 0, 2 and 3 open and 1 answered, the
    // cards come out as 0, 1, 2, 3, and the answered one keeps its old place.
    for (int i = 0; i < static_cast<int>(_offer.size()); ++i) {
        while (next_answered < _answered.size() &&
               _answered[next_answered].serial < _serials[static_cast<size_t>(i)])
            _cards.push_back(_answered_card(_answered[next_answered++], _cards_box));
        _cards.push_back(_application_card(i, _cards_box));
    }
    // What is left came in after every open applicant, or there is no open one at all.
    while (next_answered < _answered.size())
        _cards.push_back(_answered_card(_answered[next_answered++], _cards_box));
    _reflow_cards();
    layout->addWidget(_cards_box);

    // Fetched once for the whole section; the row numbers are positions in this list, as the
    // answer methods expect.
    const auto open = _staff.resignations();
    if (!open.empty()) {
        layout->addWidget(
            line(_sections, "ResignationsHeader", ui_text("inbox.resignations"), "subtitle"));
        for (size_t i = 0; i < open.size(); ++i)
            layout->addWidget(_resignation_row(static_cast<int>(i), *open[i], _sections));
    }

    layout->addWidget(line(_sections, "StaffHeader", ui_text("inbox.staff"), "subtitle"));
    if (_staff.count() == 0)
        layout->addWidget(line(_sections, "NoStaff", ui_text("inbox.no_staff"), "hint"));
    for (int i = 0; i < _staff.count(); ++i)
        layout->addWidget(_roster_row(i, _staff.roster[i], _sections));
    layout->addStretch(1);

    _body_layout->addWidget(_sections);
    // Lays the new content out now instead of on a later event, so the scroll range can follow it
    // before the old position is put back. A bar limits its value to its current range.
    _scroll->widget()->layout()->activate();
    _scroll->verticalScrollBar()->setValue(scrolled);

    // Keeps keyboard play going: focus returns to the same button, or the one before it, or else
    // to the refresh button. If the focus was outside the lists, the name is empty and nothing is
    // moved.
    if (QWidget* next = successor(_sections, focus_name)) {
        next->setFocus();
    } else if (!focus_name.isEmpty()) {
        _refresh->setFocus();
    }
}

void Inbox::_reflow_cards() {
    // Nothing to lay out before the first rebuild or with an empty offer; this also keeps the
    // upper bound of the clamp below from being 0.
    if (_cards_box == nullptr || _cards.empty()) return;
    int card_width = 1;
    // The widest card sets the width for all, so no card is squeezed below its minimum.
    for (QWidget* card : _cards) card_width = std::max(card_width, card->minimumSizeHint().width());
    const int gap = UiKit::GRID_GUTTER;
    // Room is kept for the scroll bar, so showing one never takes a column away.
    const int room = _scroll->width() - _scroll->verticalScrollBar()->sizeHint().width();
    // The cards keep that width whether or not the bar shows, so a longer list moves none.
    _cards_box->setFixedWidth(std::max(card_width, room));
    // One gap is added to the room because n cards need only n - 1 gaps. With room for 1000, cards
    // of 300 and a gap of 20, 1020 / 320 gives 3 columns. A narrow window gives 0, raised to 1,
    // and there are no more columns than cards.
    const int columns =
        std::clamp((room + gap) / (card_width + gap), 1, static_cast<int>(_cards.size()));
    // The same count needs no new grid, but only if there is one: a freshly made box has none.
    if (columns == _columns && _cards_box->layout() != nullptr) return;
    _columns = columns;
    // A widget holds one layout at a time, so the old one has to go before the new grid is made.
    // Deleting it leaves the cards alive, as they belong to the box.
    delete _cards_box->layout();
    auto* grid = new QGridLayout(_cards_box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(gap);
    for (int i = 0; i < static_cast<int>(_cards.size()); ++i)
        grid->addWidget(_cards[i], i / columns, i % columns);
    // Equal columns whatever the cards in them, so answering one moves none of the others.
    for (int c = 0; c < columns; ++c) {
        grid->setColumnStretch(c, 1);
        // The minimum applies even to a column whose own cards could be narrower, so the columns
        // do not depend on what they hold.
        grid->setColumnMinimumWidth(c, card_width);
    }
}

// ---- Window

}  // namespace isle
