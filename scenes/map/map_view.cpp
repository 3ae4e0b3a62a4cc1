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
        Zone entry{str_of(zone, "name_key", ""), Theme::label(column, "Name", "subtitle"), nullptr};
        entry.name->setAlignment(Qt::AlignCenter);
        entry.name->setWordWrap(true);
        // Room for a name on two lines, so a long one does not shorten its tile.
        entry.name->ensurePolished();
        entry.name->setMinimumHeight(2 * entry.name->fontMetrics().lineSpacing());
        column_layout->addWidget(tile);
        column_layout->addWidget(entry.name);
        // A zone that leads nowhere holds an invisible button of the same size, so its tile
        // stays as tall as its neighbours'.
        entry.go = WrapButton::make(column, scene.empty() ? "GoSlot" : "Go");
        column_layout->addWidget(entry.go, 0, Qt::AlignHCenter);
        buttons.push_back(entry.go);
        if (scene.empty()) {
            QSizePolicy keep = entry.go->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            entry.go->setSizePolicy(keep);
            entry.go->hide();
        } else {
            const QString target = QString::fromStdString(scene);
            // By name: the host makes whatever screen the game has under it.
            connect(entry.go, &QPushButton::clicked, this, [this, target] { go_to(target); });
        }
        zones->addWidget(column, 1);
        _zones.push_back(entry);
    }
    layout->addLayout(zones);

    _sea = Theme::label(island, "Sea", "hint");
    _sea->setAlignment(Qt::AlignCenter);
    layout->addWidget(_sea);
    UiKit::global().unify_compact(buttons);
}

void MapView::retranslate() {
    BusinessScreen::retranslate();
    _mainland->setText(ui_text("map.mainland"));
    _sea->setText(ui_text("map.sea"));
    for (const Zone& zone : _zones) {
        zone.name->setText(ui_text(zone.name_key));
        zone.go->setText(ui_text("map.go"));
    }
}

}  // namespace isle
