#pragma once
// The hands-on kitchen screens on the shipped data and string tables, shown in a window whose
// frames come only from the test.

#include <memory>

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/bootstrap.h"
#include "app/screen.h"
#include "app/screen_host.h"
#include "app/screen_registry.h"
#include "gui_support.h"
#include "save/game_state.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "ui/screen_text.h"

namespace isle::test {

class CookingScreens : public ::testing::Test {
protected:
    void SetUp() override {
        start_services(source_dir(), user.path());
        I18n::global().set_language("en");
    }
    void TearDown() override {
        host.reset();
        flush_events();
        I18n::global().set_language("en");
        GameData::global().clear();
    }

    template <class View>
    View* enter(const char* name, QSize size = QSize(1280, 800)) {
        host = std::make_unique<ScreenHost>(nullptr, &ScreenRegistry::global());
        host->clock().stop();
        host->resize(size);
        host->show();
        host->go_to(name);
        QApplication::processEvents();
        // The clock may run (a screen asks for frames), but only the test moves time on.
        host->clock().stop();
        host->clock().blockSignals(true);
        return qobject_cast<View*>(host->current());
    }
    // Lets the real frame clock drive the screen from now on.
    void drive_by_clock() { host->clock().blockSignals(false); }

    template <class W = QWidget>
    W* control(const char* name, QWidget* root = nullptr) {
        QWidget* from = root != nullptr ? root : host->current();
        return from != nullptr ? from->findChild<W*>(name) : nullptr;
    }
    QString text_of(const char* name, QWidget* root = nullptr) {
        auto* label = control<QLabel>(name, root);
        return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }

    QtReady qt_ready;
    TempDir user;
    std::unique_ptr<ScreenHost> host;
};

}  // namespace isle::test
