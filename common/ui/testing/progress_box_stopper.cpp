/*
 * Polls every 10 ms for a visible progress dialog under the given window, copies what it shows
 * into the public fields once, then ends the run by the chosen route.
 */
#include "common/ui/testing/progress_box_stopper.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>

ProgressBoxStopper::ProgressBoxStopper(QWidget& window, How how) : window_(window), how_(how) {
  connect(&poll_, &QTimer::timeout, this, &ProgressBoxStopper::Poll);
  poll_.start(10);
}

void ProgressBoxStopper::Poll() {
  auto* box = window_.findChild<QProgressDialog*>(QStringLiteral("RunProgress"));
  if (!box || !box->isVisible() || seen) return;
  // Set before any input is sent, so events handled during the click cannot make Poll act twice.
  seen = true;
  poll_.stop();
  title = box->windowTitle();
  label = box->labelText();
  auto* cancel = box->findChild<QPushButton*>();
  button = cancel ? cancel->text() : QString();
  windowEnabled = window_.isEnabled();
  boxEnabled = box->isEnabled();
  switch (how_) {
    case How::Przerwij:
      if (cancel) QTest::mouseClick(cancel, Qt::LeftButton);
      break;
    case How::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case How::CloseWindow: window_.close(); break;
  }
}
