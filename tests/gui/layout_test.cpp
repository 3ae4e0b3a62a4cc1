// Every registered screen, plain and in each of its named states, in every language and at every
// size of the screenshot tour: what a player can see and press lies within the window, on a
// portrait phone every button is tall enough for a finger, and no text is a raw string-table key.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "app/shot_states.h"
#include "gui_support.h"
#include "layout_stage.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "ui/juice.h"

namespace isle {

namespace {

constexpr int TOLERANCE = 1;  // pixels
constexpr int MIN_PORTRAIT_BUTTON_HEIGHT = 44;
const QSize PORTRAIT(1080, 1920);

bool inside_scroll_area(const QWidget* widget, const QWidget* root) {
    for (const QWidget* p = widget->parentWidget(); p != nullptr && p != root;
         p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) != nullptr) return true;
    }
    return false;
}

QString describe(const QWidget* widget) {
    QString name = widget->objectName();
    if (name.isEmpty()) name = QStringLiteral("(unnamed)");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       name);
}

// What the player can see and press: buttons, panels and scroll areas.
bool checked_kind(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(widget) != nullptr ||
           widget->property("role").toString() == QStringLiteral("panel");
}

// A text shown as it stands in the code: a string-table key that no table translated.
bool is_raw_key(const QString& text) {
    static const QRegularExpression key(QStringLiteral("^[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+$"));
    return key.match(text.trimmed()).hasMatch();
}

QString shown_text(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

}  // namespace

class LayoutTest : public ::testing::TestWithParam<QString> {
protected:
    test::LayoutStage services;
};

TEST_P(LayoutTest, ControlsLieWithinTheWindowAndPortraitButtonsAreTallEnough) {
    const ScreenRegistry& registry = ScreenRegistry::global();
    int staged = 0;
    for (const Shot& shot : ShotTour::shots(registry, ShotStates::global())) {
        if (shot.screen != GetParam()) continue;
        ++staged;
        auto host = ShotTour::stage(shot, registry);
        const std::string where = shot.file_name().toStdString();
        ASSERT_NE(host, nullptr) << where;
        ASSERT_NE(host->current(), nullptr) << where;
        // A screen whose minimum size exceeds the window would have grown it.
        EXPECT_EQ(host->size(), shot.size) << where;

        const QRect window = host->rect().adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE);
        for (QWidget* widget : host->current()->findChildren<QWidget*>()) {
            if (widget->isVisible()) {
                EXPECT_FALSE(is_raw_key(shown_text(widget)))
                    << where << ": " << describe(widget).toStdString() << " shows the raw key \""
                    << shown_text(widget).toStdString() << "\"";
            }
            if (!widget->isVisible() || !checked_kind(widget)) continue;
            const QRect placed(widget->mapTo(host.get(), QPoint(0, 0)), widget->size());
            // Inside a scroll area a control may extend beyond the window: it scrolls there.
            if (!inside_scroll_area(widget, host.get())) {
                EXPECT_TRUE(window.contains(placed))
                    << where << ": " << describe(widget).toStdString() << " at (" << placed.x()
                    << ", " << placed.y() << ") " << placed.width() << " x " << placed.height();
            }
            if (shot.size == PORTRAIT && qobject_cast<QAbstractButton*>(widget) != nullptr) {
                EXPECT_GE(widget->height(), MIN_PORTRAIT_BUTTON_HEIGHT)
                    << where << ": " << describe(widget).toStdString();
            }
        }
    }
    EXPECT_GT(staged, 0);
}

// The hub holds a button for every piece of kitchen and every screen: all of them stay in view
// without scrolling at every size in every language, and no button cuts its text.
TEST(HubLayout, EveryPaletteAndScreenButtonIsInViewWithItsWholeText) {
    test::LayoutStage services;
    const ScreenRegistry& registry = ScreenRegistry::global();
    for (const Shot& shot : ShotTour::shots(registry, ShotStates::global())) {
        if (shot.screen != QStringLiteral("Kitchen")) continue;
        auto host = ShotTour::stage(shot, registry);
        ASSERT_NE(host, nullptr);
        const std::string where = shot.file_name().toStdString();
        const QRect window = host->rect().adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE);
        int buttons = 0;
        for (auto* button : host->current()->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->window() != host->window()) continue;
            if (button->objectName().startsWith(QLatin1Char('W'))) continue;  // the welcome card
            ++buttons;
            const QRect placed(button->mapTo(host.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(window.contains(placed)) << where << ": " << describe(button).toStdString();
            for (QWidget* p = button->parentWidget(); p != nullptr; p = p->parentWidget()) {
                auto* scroll = qobject_cast<QAbstractScrollArea*>(p);
                if (scroll == nullptr) continue;
                const QRect seen(scroll->viewport()->mapTo(host.get(), QPoint(0, 0)),
                                 scroll->viewport()->size());
                EXPECT_TRUE(
                    seen.adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE).contains(placed))
                    << where << ": " << describe(button).toStdString() << " needs scrolling";
                break;
            }
            const int needed = button->hasHeightForWidth() ? button->heightForWidth(button->width())
                                                           : button->sizeHint().height();
            EXPECT_LE(needed, button->height() + TOLERANCE)
                << where << ": " << describe(button).toStdString() << " is too short for its text";
            if (!button->hasHeightForWidth()) {
                EXPECT_LE(button->sizeHint().width(), button->width() + TOLERANCE)
                    << where << ": " << describe(button).toStdString() << " cuts its text";
            }
        }
        EXPECT_GE(buttons, 20) << where;
    }
}

// One case per registered screen, so screens registered later are walked too.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(ScreenRegistry::global().names()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace isle
