#pragma once

#include <QString>
#include <functional>

class QWidget;

// The failure's text as the error report shows it: a full stop is added
// unless the text already ends in one.
QString FailureText(const QString& what);

// Runs one handler's action. A failure abandons the action and is shown in
// a modal error box; the program goes on. Nothing escapes into Qt.
// `beforeReport`, when given, runs after a failure and before its box shows
// (the window then shows what the action did up to the failure while the
// box is open).
void RunGuarded(QWidget* parent, const std::function<void()>& action,
                const std::function<void()>& beforeReport = {}) noexcept;
