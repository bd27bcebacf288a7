/*
 * Builds the fonts from ordered family lists through MakeFont; the style hint guides Qt's choice
 * when no listed family is installed.
 */
#include "common/ui/look/fonts.h"

#include <QStringList>

namespace {
QFont MakeFont(const QStringList& families, QFont::StyleHint hint, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
}  // namespace

QFont SansFont(int pixelSize, bool bold) {
  return MakeFont({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
                  QFont::SansSerif, pixelSize, bold);
}

QFont MonoFont(int pixelSize, bool bold) {
  QFont font = MakeFont({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                         QStringLiteral("Monospace")},
                        QFont::Monospace, pixelSize, bold);
  // Also asks for equal character widths when Qt has to substitute another family.
  font.setFixedPitch(true);
  return font;
}

// The last family is SansFont's first, so without a comic face the text takes the look of the
// forms.
QFont ComicFont(int pixelSize, bool bold) {
  return MakeFont({QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS"),
                   QStringLiteral("Comic Relief"), QStringLiteral("Liberation Sans")},
                  QFont::SansSerif, pixelSize, bold);
}
