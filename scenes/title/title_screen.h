#pragma once
// A plain title screen that stands in for the main menu until the real one exists.

#include "app/screen.h"

class QLabel;

namespace isle {

class TitleScreen : public Screen {
    Q_OBJECT

public:
    explicit TitleScreen(QWidget* parent = nullptr);

    void retranslate() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* _safe = nullptr;
    QLabel* _title = nullptr;
};

}  // namespace isle
