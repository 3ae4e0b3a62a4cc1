/*
 * Builds the awards list from the global game state. The constructor makes the postcard button
 * once, while retranslate() throws the list away and has _rebuild_list() make it again, so a new
 * language and new progress are both picked up there. A milestone is shown as won when its id is
 * among the achieved ones; otherwise its row gets a progress bar worked out from the game's
 * statistics. The badge pictures come from a cache shared by later rebuilds.
 */
#include "scenes/awards/awards_view.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/shot_states.h"
#include "progression/milestones.h"
#include "save/game_state.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

constexpr int BADGE_SIZE = 40;  // pixels
constexpr int BAR_STEPS = 1000;

// The theme's green, darkened until it reads at 4.5:1 on a panel.
QColor good_text() { return Theme::blend(Theme::good(), Theme::navy(), 0.5); }

// "assets/svg/ui/<name>.svg" drawn once at the badge size; null when it is missing.
QPixmap badge(const char* name) {
    // The pixel ratio is part of the key, so a picture drawn for ratio 1 is not reused at ratio 2.
    // A badge that could not be drawn is stored as a null pixmap and is not tried again.
    static QHash<QString, QPixmap> cache;
    const qreal dpr = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    const QString key = QString::fromLatin1(name) + QLatin1Char('@') + QString::number(dpr);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    QPixmap pixmap;
    if (auto asset = svg_asset("ui", name)) {
        QSvgRenderer renderer(QString::fromStdString((resource_root() / *asset).string()));
        if (renderer.isValid()) {
            // The pixmap is sized in device pixels, 80 by 80 at a ratio of 2. Setting the ratio
            // lets the painter go on in logical units, which is why the target rectangle below
            // stays 40 by 40.
            pixmap = QPixmap(QSize(BADGE_SIZE, BADGE_SIZE) * dpr);
            pixmap.setDevicePixelRatio(dpr);
            // A new pixmap's contents are undefined, so it has to be cleared before the SVG is
            // drawn over it.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            renderer.render(&painter, QRectF(0, 0, BADGE_SIZE, BADGE_SIZE));
        }
    }
    cache.insert(key, pixmap);
    return pixmap;
}

// Anything but an array counts as holding no ids. Elements that are not strings are skipped before
// get_ref, which fails on another type.
bool contains(const Json& ids, const std::string& id) {
    if (!ids.is_array()) return false;
    return std::any_of(ids.begin(), ids.end(), [&](const Json& v) {
        return v.is_string() && v.get_ref<const std::string&>() == id;
    });
}

}  // namespace

std::string AwardsView::progress_text(double current, double threshold) {
    return std::to_string(to_int(Json(current), 0)) + "/" +
           std::to_string(to_int(Json(threshold), 0));
}

// Overwrites these fields of the global game in place and saves nothing; fields not named here
// keep their values.
void AwardsView::stage_sample_game() {
    GameState& game = GameState::global();
    game.venue_name = I18n::global().t("character.name_default");
    game.days_played = 12;
    game.total_served = 164;
    game.total_revenue = 3870.5;
    game.peak_stars = 3.4;
    game.best_day_net = 312.0;
    game.achieved_milestones =
        Json::array({"open_for_business", "hundred_covers", "big_day", "three_stars"});
    game.last_dish_sales = Json{{"salad", 4}, {"pasta_pomodoro", 7}, {"cheeseburger", 7}};
}

void AwardsView::add_shot_states(ShotStates& states) {
    states.add("AwardsView", "progress", {}, &AwardsView::stage_sample_game);
}

// The button has to exist before retranslate() runs, because that sets its text. The focus proxy
// passes keyboard focus given to the screen on to the button.
AwardsView::AwardsView(QWidget* parent) : BusinessScreen(parent, "AwardsView", "awards.title") {
    _postcard = add_header_button("BtnPostcard");
    connect(_postcard, &QPushButton::clicked, this, [this] { go_to("PostcardView"); });
    setFocusProxy(_postcard);
    retranslate();
}

void AwardsView::retranslate() {
    BusinessScreen::retranslate();
    _postcard->setText(button_text(ui_text("awards.postcard")));
    _rebuild_list();
}

void AwardsView::_rebuild_list() {
    // The first call comes from the constructor and finds no list. Later calls take the old one
    // out of the column and delete it, rows included, before the pointer is reused.
    if (_list != nullptr) {
        column()->removeWidget(_list);
        delete _list;  // no button lives in the list, so nothing of it is on the stack
    }
    _list = new QWidget(column()->parentWidget());
    _list->setObjectName("Milestones");
    auto* layout = new QVBoxLayout(_list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiKit::GRID_GUTTER / 2);

    const GameState& state = GameState::global();
    const Json stats = state.stats();
    const QPixmap won = badge("awards");
    const QPixmap locked = badge("locked");
    int index = 0;
    for (const Json& entry : Milestones::all()) {
        const QString n = QString::number(index++);
        const std::string id = str_of(entry, "id", "");
        const std::string name = I18n::global().t(Milestones::name_key(id));
        // The recorded ids decide, not the present numbers, so a milestone once won stays won even
        // if its metric is below the threshold.
        const bool achieved = contains(state.achieved_milestones, id);

        auto* row = new QFrame(_list);
        row->setObjectName("Milestone" + n);
        Theme::set_role(row, "panel");
        row->setProperty("achieved", achieved);
        auto* row_layout = new QHBoxLayout(row);
        row_layout->setContentsMargins(16, 10, 16, 10);
        row_layout->setSpacing(UiKit::GRID_GUTTER);
        const QPixmap& picture = achieved ? won : locked;
        // Without a picture the row simply starts with its text.
        if (!picture.isNull()) {
            auto* icon = new QLabel(row);
            icon->setObjectName("MilestoneBadge" + n);
            icon->setPixmap(picture);
            icon->setFixedSize(BADGE_SIZE, BADGE_SIZE);
            row_layout->addWidget(icon, 0, Qt::AlignVCenter);
        }
        auto* texts = new QVBoxLayout;
        texts->setSpacing(6);
        QLabel* line = Theme::label(row, ("MilestoneLine" + n).toLatin1().constData(), QString());
        texts->addWidget(line);
        if (achieved) {
            line->setText(ui_text("awards.achieved", {{"name", name}}));
            line->setStyleSheet(
                QStringLiteral("color: %1; font-weight: bold;").arg(good_text().name()));
        } else {
            const double current = Milestones::metric_value(stats, str_of(entry, "metric", ""));
            const double threshold = real_of(entry, "threshold", 0.0);
            line->setText(
                ui_text("awards.locked",
                        {{"name", name}, {"progress", progress_text(current, threshold)}}));
            auto* bar = new QProgressBar(row);
            bar->setObjectName("MilestoneBar" + n);
            bar->setTextVisible(false);
            bar->setRange(0, BAR_STEPS);
            // A threshold of zero or less counts as reached, which also avoids the division. With
            // 60 of 100 the share is 0.6 and the bar stands at 600 of 1000.
            const double share = threshold > 0.0 ? current / threshold : 1.0;
            // std::clamp lets NaN through, and turning NaN into an int is undefined, so a share
            // that is not finite becomes 0 first. Progress beyond the threshold, say 1.4, stops at
            // a full bar.
            bar->setValue(static_cast<int>(
                std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0) * BAR_STEPS));
            texts->addWidget(bar);
        }
        row_layout->addLayout(texts, 1);
        layout->addWidget(row);
    }
    column()->insertWidget(0, _list);  // above the column's closing stretch
}

}  // namespace isle
