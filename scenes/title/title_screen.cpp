/*
 * Shows the application's title in a panel in the middle of the screen. The constructor builds the
 * widgets without text, and retranslate() has to run before the title can be read.
 */
#include "scenes/title/title_screen.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "services/i18n.h"
#include "services/ui_kit.h"
#include "ui/theme.h"

namespace isle {

TitleScreen::TitleScreen(QWidget* parent) : Screen(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    _safe = new QWidget(this);
    _safe->setObjectName("Safe");
    outer->addWidget(_safe);
    auto* safe_layout = new QVBoxLayout(_safe);

    auto* panel = new QFrame(_safe);
    panel->setObjectName("TitlePanel");
    Theme::set_role(panel, "panel");
    auto* panel_layout = new QVBoxLayout(panel);
    panel_layout->setContentsMargins(UiKit::PANEL_PADDING * 2, UiKit::PANEL_PADDING * 2,
                                     UiKit::PANEL_PADDING * 2, UiKit::PANEL_PADDING * 2);

    _title = new QLabel(panel);
    _title->setObjectName("Title");
    Theme::set_role(_title, "title");
    _title->setAlignment(Qt::AlignCenter);
    _title->setWordWrap(true);
    panel_layout->addWidget(_title);

    // Equal stretches above and below keep the panel halfway down, and the horizontal alignment
    // keeps it from being widened to the full row.
    safe_layout->addStretch(1);
    safe_layout->addWidget(panel, 0, Qt::AlignHCenter);
    safe_layout->addStretch(1);
    UiKit::global().apply_safe_area(_safe);
}

void TitleScreen::retranslate() { _title->setText(QString::fromStdString(I18n::global().t("app.title"))); }

void TitleScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Applied again on show and on resize, after the base class has handled the event, as the
    // constructor's call ran before the screen had its final size.
    UiKit::global().apply_safe_area(_safe);
}

void TitleScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    UiKit::global().apply_safe_area(_safe);
}

}  // namespace isle
