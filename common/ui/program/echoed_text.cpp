#include "common/ui/program/echoed_text.h"

#include <QList>

namespace {

// How one character is shown: itself, or an escape for what would break or
// colour the line (C0 and C1 controls, DEL, the Unicode line breaks).
QString Shown(char32_t c) {
  switch (c) {
    case U'\n': return QStringLiteral("\\n");
    case U'\r': return QStringLiteral("\\r");
    case U'\t': return QStringLiteral("\\t");
    default: break;
  }
  if (c < 0x20 || c == 0x7F) return QStringLiteral("\\x%1").arg(static_cast<uint>(c), 2, 16, QLatin1Char('0'));
  if ((c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
    return QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
  return QString::fromUcs4(&c, 1);
}

}  // namespace

QString EchoedText(const QString& text) {
  QString shown;
  for (const char32_t c : text.toUcs4()) {
    const QString piece = Shown(c);
    if (shown.size() + piece.size() > EchoedTextLimit) return shown + QChar(0x2026);
    shown += piece;
  }
  return shown;
}
