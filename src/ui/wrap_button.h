#pragma once
// A push button that wraps its text instead of cutting it off.

#include <QPushButton>

namespace isle {

// A button whose text breaks onto more lines when the column is too narrow for it (long German
// order lines on a portrait phone), growing in height instead of cutting the text off. text()
// stays the text as set; only the painting wraps it.
class WrapButton : public QPushButton {
    Q_OBJECT

public:
    explicit WrapButton(QWidget* parent = nullptr);
    // A named one of the game's look that Enter presses as Space does.
    static WrapButton* make(QWidget* parent, const QString& name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text broken at spaces so that no line is wider than `width` pixels of content.
    QString wrapped(int width) const;
    // The button's own frame and padding around its text, in pixels.
    QSize chrome() const;
};

}  // namespace isle
