#pragma once
// What the layout tests share while they stage screens: the services on a throw-away user
// directory, animations that end at once, and the offscreen platform's note about every window
// it cannot resize by hints kept out of the output.

#include <QString>
#include <QtGlobal>

#include "app/bootstrap.h"
#include "gui_support.h"
#include "services/game_data.h"
#include "services/i18n.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"
#include "ui/juice.h"

namespace isle::test {

class LayoutStage {
public:
    LayoutStage() {
        previous() = qInstallMessageHandler(&quiet);
        Juice::set_instant(true);
        start_services(source_dir(), _user.path());
    }
    ~LayoutStage() {
        I18n::global().set_language("en");
        GameData::global().clear();
        Juice::set_instant(false);
        qInstallMessageHandler(previous());
    }
    LayoutStage(const LayoutStage&) = delete;
    LayoutStage& operator=(const LayoutStage&) = delete;

private:
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QStringLiteral("propagateSizeHints"))) return;
        if (previous() != nullptr) previous()(type, context, message);
    }

    QtReady _qt_ready;
    TempDir _user;
};

}  // namespace isle::test
