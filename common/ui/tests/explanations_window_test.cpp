// Where the window "Objaśnienia" goes beside its main window.

#include <QTest>

#include "common/ui/explanations/explanations_window.h"
#include "common/ui/testing/window_test_main.h"

class ExplanationsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void placesBesideTheMainWindowWhereTheDesktopHasRoom() {
    const QRect desktop(0, 0, 1920, 1080);
    const QSize size(440, 560);
    const int gap = ExplanationsWindow::Gap;
    struct Case {
      const char* name;
      QRect main;
      QPoint expected;
    };
    const Case cases[] = {
        {"right of it, tops aligned", QRect(296, 136, 323, 470), QPoint(619 + gap, 136)},
        {"at the right edge: left of it", QRect(1500, 100, 323, 470), QPoint(1500 - gap - 440, 100)},
        {"low on the desktop: top kept inside", QRect(296, 900, 323, 150), QPoint(619 + gap, 520)},
        {"filling the width: below it", QRect(0, 0, 1920, 300), QPoint(0, 300 + gap)},
        {"filling the width low: above it", QRect(0, 700, 1920, 300), QPoint(0, 700 - gap - 560)},
        // Nowhere beside it: inside the desktop on the roomier side.
        {"no room anywhere", QRect(100, 100, 1720, 900), QPoint(1920 - 440, 100)},
    };
    for (const Case& c : cases) {
      const QRect place = ExplanationsWindow::PlaceBeside(c.main, size, desktop);
      QVERIFY2(place.topLeft() == c.expected, c.name);
      QCOMPARE(place.size(), size);
      QVERIFY2(desktop.contains(place), c.name);
    }
    // A window larger than the desktop shrinks to it.
    QCOMPARE(ExplanationsWindow::PlaceBeside(QRect(0, 0, 100, 100), QSize(900, 900), QRect(0, 0, 800, 600)).size(),
             QSize(800, 600));
  }
};

int main(int argc, char** argv) {
  return RunWindowTests<ExplanationsWindowTest>(argc, argv, "Tarsil");
}

#include "explanations_window_test.moc"
