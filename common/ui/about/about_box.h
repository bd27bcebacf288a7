#pragma once

#include <QString>

class QWidget;

// The short year text on the about box's close button.
inline constexpr const char* AboutYearText = "2026";

// The info button's protocol: a fresh about box owned by `owner`, captioned
// `caption`, shown modally until it closes, then freed, also when showing
// it fails (the failure then goes on to the caller).
void ShowAboutBox(QWidget* owner, const QString& caption, const QString& labelText);
