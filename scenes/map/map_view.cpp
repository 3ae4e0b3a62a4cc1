#include "scenes/map/map_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "scenes/map/zone_tile.h"
#include "services/json.h"
#include "services/resources.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "world/map_data.h"

namespace isle {

namespace {

constexpr int TILE_MIN_HEIGHT = 160;

// "assets/svg/env/zone_<id>.svg" when it exists (and the id is a plain one), else empty.
QString zone_picture(const std::string& id) {
    auto asset = svg_asset("env", "zone_" + id);
    if (!asset) return {};
    return QString::fromStdString((resource_root() / *asset).string());
}

}  // namespace

MapView::MapView(QWidget* parent) : BusinessScreen(parent, "MapView", "map.title") {
    QFrame* island = add_panel("Island");
    auto* layout = static_cast<QVBoxLayout*>(island->layout());
    _mainland = Theme::label(island, "Mainland", "hint");
    _mainland->setAlignment(Qt::AlignCenter);
    layout->addWidget(_mainland);

    auto* zones = new QHBoxLayout;
    zones->setSpacing(UiKit::GRID_GUTTER);
    QList<QWidget*> buttons;
    for (const Json& zone : MapData::zones()) {
        const std::string id = str_of(zone, "id", "");
        const std::string scene = str_of(zone, "scene", "");
        auto* column = new QFrame(island);
        column->setObjectName(QString::fromStdString("Zone_" + id));
        auto* column_layout = new QVBoxLayout(column);
        column_layout->setContentsMargins(0, 0, 0, 0);
        column_layout->setSpacing(UiKit::GRID_GUTTER / 2);
        const auto [r, g, b] = MapData::zone_color(zone);
        auto* tile = new ZoneTile(Theme::rgb(r, g, b), zone_picture(id), column);
        tile->setObjectName("Tile");
        tile->setMinimumHeight(TILE_MIN_HEIGHT);
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        Zone entry{str_of(zone, "name_key", ""), Theme::label(column, "Name", "subtitle"), nullptr};
        entry.name->setAlignment(Qt::AlignCenter);
        entry.name->setWordWrap(true);
        column_layout->addWidget(tile, 1);
        column_layout->addWidget(entry.name);
        if (!scene.empty()) {
            entry.go = Theme::button(column, "Go");
            const QString target = QString::fromStdString(scene);
            // By name: the host makes whatever screen the game has under it.
            connect(entry.go, &QPushButton::clicked, this, [this, target] { go_to(target); });
            column_layout->addWidget(entry.go, 0, Qt::AlignHCenter);
            buttons.push_back(entry.go);
        } else {
            // A zone that leads nowhere keeps its tile as tall as its neighbours'.
            column_layout->addSpacing(UiKit::global().compact_button_size().height());
        }
        zones->addWidget(column, 1);
        _zones.push_back(entry);
    }
    layout->addLayout(zones, 1);

    _sea = Theme::label(island, "Sea", "hint");
    _sea->setAlignment(Qt::AlignCenter);
    layout->addWidget(_sea);
    UiKit::global().unify_compact(buttons);
    // The island fills the page rather than sitting at its top.
    column()->setStretch(column()->indexOf(island), 1);
    column()->setStretch(column()->count() - 1, 0);
}

void MapView::retranslate() {
    BusinessScreen::retranslate();
    _mainland->setText(ui_text("map.mainland"));
    _sea->setText(ui_text("map.sea"));
    for (const Zone& zone : _zones) {
        zone.name->setText(ui_text(zone.name_key));
        if (zone.go != nullptr) zone.go->setText(ui_text("map.go"));
    }
}

}  // namespace isle
