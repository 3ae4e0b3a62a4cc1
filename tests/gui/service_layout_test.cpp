// The service screen at the window sizes players use most: the head, the day's buttons, the
// queue strip and every table of the venue are in view without scrolling, in every language,
// and nothing there overlaps another part or cuts its text.

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "app/shot_states.h"
#include "gui_support.h"
#include "layout_stage.h"
#include "scenes/service/bistro_view.h"
#include "scenes/service/guest_card.h"
#include "service/bistro.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "ui/juice.h"

namespace isle {

namespace {

constexpr int TOLERANCE = 1;  // pixels

QRect placed(const QWidget* widget, const QWidget* host) {
    return {widget->mapTo(host, QPoint(0, 0)), widget->size()};
}

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                       widget->objectName());
}

struct Fit {
    QSize size;
    int seats;  // the venue's seats; every one must be in view
};

}  // namespace

class ServiceLayoutTest : public ::testing::Test {
protected:
    test::LayoutStage services;

    // The tour's day with guests from the door to the pass, in a venue of `seats` seats.
    std::unique_ptr<ScreenHost> stage(const QString& language, QSize size, int seats) {
        const ShotState* guests = nullptr;
        for (const ShotState* state : ShotStates::global().of(QStringLiteral("BistroView")))
            if (state->state == QStringLiteral("guests")) guests = state;
        if (guests == nullptr) return nullptr;
        ShotState state = *guests;
        state.apply = [seats, apply = guests->apply](Screen& screen) {
            if (auto* view = qobject_cast<BistroView*>(&screen)) view->bistro().seats = seats;
            apply(screen);
        };
        return ShotTour::stage(Shot{QStringLiteral("BistroView"), &state, language, size},
                               ScreenRegistry::global());
    }
};

TEST_F(ServiceLayoutTest, EveryTableIsInViewWithoutScrollingAndNothingOverlaps) {
    const Fit fits[] = {{QSize(1280, 800), 6}, {QSize(1366, 768), 6}, {QSize(1920, 1080), 12}};
    for (const Fit& fit : fits) {
        for (const char* language : {"en", "de", "ru", "uk"}) {
            const std::string where = std::string(language) + " " +
                                      std::to_string(fit.size.width()) + "x" +
                                      std::to_string(fit.size.height());
            auto host = stage(QString::fromLatin1(language), fit.size, fit.seats);
            ASSERT_NE(host, nullptr) << where;
            auto* view = qobject_cast<BistroView*>(host->current());
            ASSERT_NE(view, nullptr) << where;
            ASSERT_EQ(view->seat_slots(), fit.seats) << where;
            const QRect window =
                host->rect().adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE);

            auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("ListScroll"));
            ASSERT_NE(scroll, nullptr) << where;
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << where << ": the list scrolls";
            const QRect seen = placed(scroll->viewport(), host.get())
                                   .adjusted(-TOLERANCE, -TOLERANCE, TOLERANCE, TOLERANCE);

            // The parts of the screen from top to bottom, each wholly in the window and below
            // the one before.
            std::vector<QWidget*> parts;
            for (const char* name : {"Hud", "Actions", "QueueScroll", "Tables"}) {
                auto* part = view->findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(part, nullptr) << where << ": " << name;
                parts.push_back(part);
            }
            for (size_t i = 0; i < parts.size(); ++i) {
                const QRect rect = placed(parts[i], host.get());
                if (i + 1 < parts.size()) {
                    EXPECT_TRUE(window.contains(rect))
                        << where << ": " << describe(parts[i]).toStdString();
                }
                if (i > 0) {
                    EXPECT_LE(placed(parts[i - 1], host.get()).bottom(), rect.top())
                        << where << ": " << describe(parts[i]).toStdString()
                        << " overlaps the part above";
                }
            }

            // Every seat in view, none over another.
            std::vector<QRect> seats;
            for (int i = 0; i < fit.seats; ++i) {
                auto* seat = view->findChild<QWidget*>(QStringLiteral("Seat%1").arg(i));
                ASSERT_NE(seat, nullptr) << where << ": seat " << i;
                const QRect rect = placed(seat, host.get());
                EXPECT_TRUE(seen.contains(rect) && window.contains(rect))
                    << where << ": seat " << i << " at (" << rect.x() << ", " << rect.y() << ") "
                    << rect.width() << " x " << rect.height() << " needs scrolling";
                for (const QRect& other : seats)
                    EXPECT_FALSE(other.intersects(rect)) << where << ": seat " << i;
                seats.push_back(rect);
            }

            // No text in the head, the buttons or a card is cut: each has the room its text needs.
            for (QWidget* part : parts) {
                for (auto* label : part->findChildren<QLabel*>()) {
                    if (!label->isVisible() || label->text().isEmpty()) continue;
                    const int needed = label->hasHeightForWidth()
                                           ? label->heightForWidth(label->width())
                                           : label->sizeHint().height();
                    EXPECT_LE(needed, label->height() + TOLERANCE)
                        << where << ": " << describe(label).toStdString() << " \""
                        << label->text().toStdString() << "\" is cut";
                    if (!label->wordWrap()) {
                        EXPECT_LE(label->sizeHint().width(), label->width() + TOLERANCE)
                            << where << ": " << describe(label).toStdString() << " is cut";
                    }
                }
                for (auto* button : part->findChildren<QAbstractButton*>()) {
                    if (!button->isVisible()) continue;
                    EXPECT_LE(button->sizeHint().width(), button->width() + TOLERANCE)
                        << where << ": " << describe(button).toStdString() << " cuts its text";
                    EXPECT_TRUE(window.contains(placed(button, host.get())))
                        << where << ": " << describe(button).toStdString();
                }
            }
        }
    }
}

// Late in a busy day the figures are longest: the head holds the room they take, so the tables
// stay where the player's pointer found them.
TEST_F(ServiceLayoutTest, LongerFiguresLateInTheDayMoveNoTable) {
    for (const char* language : {"en", "de", "ru", "uk"}) {
        SCOPED_TRACE(language);
        auto host = stage(QString::fromLatin1(language), QSize(1366, 768), 6);
        ASSERT_NE(host, nullptr);
        auto* view = qobject_cast<BistroView*>(host->current());
        ASSERT_NE(view, nullptr);
        auto* last = view->findChild<QWidget*>(QStringLiteral("Seat5"));
        ASSERT_NE(last, nullptr);
        const QRect before = placed(last, host.get());

        Bistro& b = view->bistro();
        b.money = -123456.78;
        b.served = 1234;
        b.left_angry = 567;
        b.ledger.add_income("food", 98765.43);
        b.ledger.add_cost("stock", 222222.22);
        view->process(0.0);
        ShotTour::settle(host.get());
        const QRect after = placed(last, host.get());
        EXPECT_EQ(after.x(), before.x());
        EXPECT_EQ(after.y(), before.y());
    }
}

}  // namespace isle
