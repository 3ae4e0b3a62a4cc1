#pragma once
// A toggle button whose text wraps onto further lines instead of widening the button, for the
// long name-and-description texts of the backgrounds.

#include <QPushButton>

namespace isle {

class BackgroundButton : public QPushButton {
    Q_OBJECT

public:
    explicit BackgroundButton(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect _text_rect(const QRect& outer) const;
};

}  // namespace isle
