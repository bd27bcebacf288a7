/*
 * Types keys into a shown window and checks what follows against a mouse click, an about box or
 * the end of the event loop. PressKey brings the window up and places the focus, and the other
 * checks build on it. Failures go through Qt Test's macros, which return only from the function
 * they stand in, so a caller goes on after a failed check unless it asks for the failure itself.
 */
#include "common/ui/testing/key_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/ui/about/info_form.h"
#include "common/ui/testing/modal_answerer.h"

// Also false when `focus` does not take the focus, as a disabled control would not; no key is
// typed then.
bool PressKey(QWidget& form, QWidget& focus, const QKeySequence& key) {
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form)) return false;
  focus.setFocus();
  if (QApplication::focusWidget() != &focus) return false;
  QTest::keySequence(&focus, key);
  return true;
}

// A widget without an accessible interface gives an empty string, the same as one with an empty
// text.
QString AccessibleText(QWidget& widget, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
  return face ? face->text(which) : QString();
}

void CheckAccessibleControl(QWidget& form, const QString& control, const QString& name,
                            const QString& description) {
  QWidget* widget = form.findChild<QWidget*>(control);
  QVERIFY2(widget, qPrintable(control));
  QCOMPARE(AccessibleText(*widget, QAccessible::Name), name);
  if (!description.isEmpty())
    QCOMPARE(AccessibleText(*widget, QAccessible::Description), description);
}

void CheckKeyMatchesClick(QWidget& clicked, QWidget& keyed, const QString& button,
                          const QString& focus, const QKeySequence& key,
                          const std::function<QByteArray(QWidget&)>& stateOf) {
  const QByteArray before = stateOf(keyed);
  // Equal end states prove something only if both windows start equal.
  QVERIFY(stateOf(clicked) == before);
  auto* target = clicked.findChild<QAbstractButton*>(button);
  QVERIFY2(target, qPrintable(button));
  QTest::mouseClick(target, Qt::LeftButton);
  QWidget* field = keyed.findChild<QWidget*>(focus);
  QVERIFY2(field, qPrintable(focus));
  QVERIFY(PressKey(keyed, *field, key));
  // Without this a button and a key that both do nothing would pass as matching.
  QVERIFY(stateOf(keyed) != before);
  QVERIFY(stateOf(keyed) == stateOf(clicked));
}

namespace {
QString TextOf(QWidget& widget) {
  const auto* field = qobject_cast<QLineEdit*>(&widget);
  return field ? field->text() : QString();
}
}  // namespace

void CheckInfoKeyOpensTheAboutBox(QWidget& form, QWidget& focus, const QString& caption) {
  const QString before = TextOf(focus);
  ModalAnswerer answerer;
  QStringList captions;
  // Called from the answerer's poll while the box is open. The captions go into a list, so a
  // second box fails the comparison below as surely as a missing one.
  answerer.onDialog = [&captions](QWidget* dialog) {
    auto* box = qobject_cast<TInfoForm*>(dialog);
    if (!box) return;
    captions << box->windowTitle();
    QTest::mouseClick(box->btnClose, Qt::LeftButton);
  };
  QVERIFY(PressKey(form, focus, QKeySequence(Qt::Key_F1)));
  QCOMPARE(captions, QStringList{caption});
  QVERIFY(answerer.boxes.empty());
  QCOMPARE(form.findChildren<TInfoForm*>().size(), qsizetype{0});
  QCOMPARE(TextOf(focus), before);
}

void CheckCloseKeyEndsTheProgram(QWidget& form, QWidget& focus) {
  QVERIFY(PressKey(form, focus, QKeySequence()));  // shown, active, focused
  CheckTypedKeyEndsTheProgram(
      form, focus, [&focus] { QTest::keySequence(&focus, QKeySequence(Qt::CTRL | Qt::Key_Q)); });
}

void CheckTypedKeyEndsTheProgram(QWidget& form, QObject& context,
                                 const std::function<void()>& type) {
  QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
  // A zero timer fires only when exec() below handles events, so the key arrives in a running
  // loop.
  QTimer::singleShot(0, &context, type);
  QTimer safety;  // in case the loop does not end by itself
  safety.setSingleShot(true);
  // Exit code 1 tells this forced end from the normal one, which gives 0.
  QObject::connect(&safety, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  safety.start(5000);
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!form.isVisible());
  QCOMPARE(lastClosed.count(), 1);
}
