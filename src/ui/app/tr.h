// The window's texts for translation: Text::tr("...") anywhere in src/ui,
// all in the one context "Text" of translations/*.ts (see language.h).
#pragma once
#include <QCoreApplication>
#include <QString>

namespace ui {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(Text)
};

}  // namespace ui
