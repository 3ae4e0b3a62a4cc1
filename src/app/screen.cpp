#include "app/screen.h"

namespace isle {

Screen::Screen(QWidget* parent)
    : QWidget(parent),
      _language_subscription(I18n::global(), [this](const std::string&) { retranslate(); }) {}

Screen::~Screen() = default;

void Screen::process(double) {}

void Screen::retranslate() {}

}  // namespace isle
