/*
 * Shows the venue's record as a postcard: a picture beside or above a name, a tagline and a block
 * of figures. The constructor builds the widgets once, and retranslate fills them from the global
 * GameState, which this screen only reads. The figures come from a static function that needs no
 * widget. Arranging changes just the direction of the card and the size of the picture, so a
 * change of window shape leaves the texts alone.
 */
#include "scenes/postcard/postcard_view.h"

#include <algorithm>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>

#include "app/shot_states.h"
#include "menu/dish_data.h"
#include "progression/milestones.h"
#include "progression/postcard.h"
#include "rating/reviews.h"
#include "save/game_state.h"
#include "scenes/awards/awards_view.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

constexpr int CARD_MAX_WIDTH = 1280;
constexpr int PICTURE_MIN = 160;  // pixels, the shorter side
// The lower limit must not exceed this one, as std::clamp in arrange requires.
constexpr int PICTURE_MAX = 420;

QString button_text(QString text) { return text.replace('&', QStringLiteral("&&")); }

// The island picture on the front of the card, kept in proportion inside its box.
class PostcardPicture : public QWidget {
public:
    explicit PostcardPicture(QWidget* parent) : QWidget(parent) {
        setObjectName("Picture");
        if (auto asset = svg_asset("env", "postcard")) {
            // The renderer is a child of the widget and is deleted with it. Without an asset the
            // pointer stays null, which has_picture checks.
            _renderer =
                new QSvgRenderer(QString::fromStdString((resource_root() / *asset).string()), this);
            _renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        }
    }
    // A file that was found but could not be read as SVG counts as no picture too.
    bool has_picture() const { return _renderer != nullptr && _renderer->isValid(); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!has_picture()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        _renderer->render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer* _renderer = nullptr;
};

// Plain digits, without grouping for thousands.
std::string whole(int64_t value) { return std::to_string(value); }

}  // namespace

void PostcardView::add_shot_states(ShotStates& states) {
    // The state needs no steps on the screen itself; the staged game supplies what the card shows.
    states.add("PostcardView", "signed", {}, &AwardsView::stage_sample_game);
}

QStringList PostcardView::figure_lines() {
    const GameState& state = GameState::global();
    QStringList lines;
    lines << ui_text("postcard.days", {{"n", whole(state.days_played)}});
    // The stars are taken as out of five and passed on as a fraction: a peak of 4 becomes 0.8.
    // Dividing by 5.0 keeps the fraction even if the value is whole.
    lines << ui_text("postcard.stars", {{"stars", Reviews::stars(state.peak_stars / 5.0)}});
    lines << ui_text("postcard.served", {{"n", whole(state.total_served)}});
    const std::string dish = Postcard::signature_dish(state.last_dish_sales);
    // With no signature dish the line is left out, so the list has four or five entries and
    // callers cannot count on fixed positions.
    if (!dish.empty())
        lines << ui_text("postcard.signature",
                         {{"dish", I18n::global().t(DishData::name_key(dish))}});
    // Counts the known milestones found in the saved list, not the length of that list. If it held
    // "a" twice and an id no longer known, the result would be 1, so stray entries cannot push the
    // count above the total.
    int achieved = 0;
    for (const Json& entry : Milestones::all()) {
        const std::string id = str_of(entry, "id", "");
        const Json& won = state.achieved_milestones;
        if (won.is_array() && std::find(won.begin(), won.end(), Json(id)) != won.end()) ++achieved;
    }
    lines << ui_text("postcard.awards",
                     {{"n", achieved}, {"total", static_cast<int>(Milestones::all().size())}});
    return lines;
}

PostcardView::PostcardView(QWidget* parent) : Screen(parent) {
    setObjectName("PostcardView");
    _safe = make_safe_area("Safe");
    auto* safe_layout = new QVBoxLayout(_safe);

    // A short window in a long language scrolls the card rather than cutting it.
    auto* scroll = new QScrollArea(_safe);
    scroll->setObjectName("CardScroll");
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    page->setObjectName("Page");
    scroll->setWidget(page);
    safe_layout->addWidget(scroll);

    auto* card = new QFrame(page);
    card->setObjectName("Postcard");
    Theme::set_role(card, "panel");
    card->setMaximumWidth(CARD_MAX_WIDTH);
    // The direction is only a start; arrange sets it from the shape of the window.
    _card_layout = new QBoxLayout(QBoxLayout::LeftToRight, card);
    const int pad = UiKit::PANEL_PADDING;
    _card_layout->setContentsMargins(pad * 2, pad * 2, pad * 2, pad * 2);
    _card_layout->setSpacing(UiKit::GRID_GUTTER * 2);

    auto* picture = new PostcardPicture(card);
    _picture = picture;
    // A hidden widget takes no room in a layout, so without a picture the texts get the whole
    // card.
    if (!picture->has_picture()) picture->hide();
    _card_layout->addWidget(_picture, 0, Qt::AlignCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(UiKit::GRID_GUTTER);
    _header = Theme::label(card, "Header", "title");
    _tagline = Theme::label(card, "Tagline", "subtitle");
    _tagline->setStyleSheet(QStringLiteral("font-style: italic;"));
    _figures = Theme::label(card, "Figures", QString());
    _back = Theme::button(card, "BtnBack");
    UiKit::global().unify_buttons({_back});
    // Uses the name escape_screen gives, so the button and that function cannot point to different
    // screens.
    connect(_back, &QPushButton::clicked, this, [this] { go_to(escape_screen()); });
    texts->addWidget(_header);
    texts->addWidget(_tagline);
    texts->addWidget(_figures);
    texts->addStretch(1);
    texts->addWidget(_back, 0, Qt::AlignLeft);
    _card_layout->addLayout(texts, 1);

    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    // The large stretch gives the card nearly all the width until it reaches its maximum; the side
    // stretches then share the rest. In 1600 pixels the card stops at 1280 and about 160 remain on
    // each side.
    centre->addWidget(card, 100);
    centre->addStretch(1);
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(0, 0, 0, 0);
    page_layout->addStretch(1);
    page_layout->addLayout(centre);
    page_layout->addStretch(1);

    // Focus given to the screen goes to its one button, so the keyboard can leave the card at
    // once.
    setFocusProxy(_back);
    retranslate();
}

void PostcardView::retranslate() {
    const GameState& state = GameState::global();
    // An unnamed venue gets the default name in the current language, looked up each time so that
    // it changes with the language.
    const std::string name =
        state.venue_name.empty() ? I18n::global().t("character.name_default") : state.venue_name;
    _header->setText(ui_text("postcard.header", {{"name", name}}));
    _tagline->setText(ui_text(Postcard::tagline_key(state.peak_stars)));
    // All the figures share one label, one line each, so a missing signature dish leaves no gap.
    _figures->setText(figure_lines().join(QLatin1Char('\n')));
    _back->setText(button_text(ui_text("common.back")));
}

void PostcardView::arrange() {
    const bool portrait = Screen::portrait();
    _card_layout->setDirection(portrait ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // The picture's shorter side follows the window, between a stamp and a half-card.
    const int side = std::clamp(std::min(width(), height()) * 2 / 5, PICTURE_MIN, PICTURE_MAX);
    // In a 1920 by 1080 window the side is 1080 * 2 / 5 = 432, cut to 420, and the picture's box
    // is 560 by 420. In a 720 by 1280 one it is 288, and the box is 432 by 288. The drawing keeps
    // its own proportions inside either box.
    _picture->setFixedSize(portrait ? QSize(side * 3 / 2, side) : QSize(side * 4 / 3, side));
}

}  // namespace isle
