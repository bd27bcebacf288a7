// The layout tables against the running Qt windows: every control a table
// names stands in the window at the table's place and size, under the
// table's parent, with its text, font and hint. So the tables, which the web
// pages are built from, cannot drift from the desktop's windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "common/layout/about_layout.h"
#include "common/ui/about/info_form.h"
#include "common/ui/program/demo_application.h"
#include "competitive/layout/mureth_layout.h"
#include "competitive/ui/mureth_program.h"
#include "multilayer/layout/wendor_layout.h"
#include "multilayer/ui/wendor_program.h"
#include "perceptron/layout/tarsil_layout.h"
#include "perceptron/ui/tarsil_program.h"

namespace {

// The exact family name the window must have asked for. With no default in the switch, a compiler
// can warn when a face is added to the enum but not here.
const char* FamilyOf(layout::Face face) {
  switch (face) {
    case layout::Face::Sans: return "Liberation Sans";
    case layout::Face::Comic: return "Comic Neue";
    case layout::Face::Mono: return "Liberation Mono";
  }
  return "";
}

// Compares the font the widget asks for, not the one the platform found for it, so a substituted
// font does not show here. pixelSize() is -1 for a font set in points, so the window has to set
// its sizes in pixels.
void ExpectFont(const QWidget& widget, const layout::Font& font) {
  const QFont shown = widget.font();
  EXPECT_EQ(shown.pixelSize(), font.pixels) << qPrintable(widget.objectName());
  EXPECT_EQ(shown.bold(), font.bold) << qPrintable(widget.objectName());
  EXPECT_EQ(shown.family().toStdString(), FamilyOf(font.face)) << qPrintable(widget.objectName());
}

// An ASSERT leaves only this function: after a missing control the rest of the table is skipped,
// while the caller goes on with its own checks.
void ExpectControls(const QWidget& window, std::span<const layout::Control> controls) {
  for (const layout::Control& c : controls) {
    // Adds the control's name to any failure below, since the comparisons themselves do not print
    // it.
    SCOPED_TRACE(c.name);
    // The search goes down through all levels, so finding the control says nothing of where it
    // hangs; its parent is checked separately.
    const auto* widget = window.findChild<const QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    const QWidget* parent = widget->parentWidget();
    ASSERT_NE(parent, nullptr);
    // A null parent in the table means the window itself.
    if (c.parent == nullptr) {
      EXPECT_EQ(parent, &window);
    } else {
      EXPECT_EQ(parent->objectName().toStdString(), c.parent);
    }
    // Relative to the parent widget, as are the table's left and top.
    const QRect box = widget->geometry();
    EXPECT_EQ(box.left(), c.left);
    EXPECT_EQ(box.top(), c.top);
    // A width of zero or less in the table leaves the width open; place and height are still
    // compared.
    if (c.width > 0) {
      EXPECT_EQ(box.width(), c.width);
    }
    EXPECT_EQ(box.height(), c.height);
    switch (c.kind) {
      case layout::Kind::Label: {
        const auto* label = qobject_cast<const QLabel*>(widget);
        ASSERT_NE(label, nullptr);
        if (c.text) {
          EXPECT_EQ(label->text().toStdString(), c.text);
        }
        ExpectFont(*widget, c.font);
        // The table keeps red in the low byte and Qt keeps it in the third: 0x0000FF becomes
        // qRgb(255, 0, 0), which is 0xFF0000 once the mask has dropped the alpha byte from both
        // sides.
        EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
                  qRgb(c.font.colour & 0xFF, (c.font.colour >> 8) & 0xFF, c.font.colour >> 16) &
                      0xFFFFFF);
        break;
      }
      case layout::Kind::Field:
      case layout::Kind::Memo: ExpectFont(*widget, c.font); break;
      case layout::Kind::Button: {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        ASSERT_NE(button, nullptr);
        // A missing hint means that the tooltip must be empty, whereas a missing text below is
        // simply not compared.
        EXPECT_EQ(button->toolTip().toStdString(), c.hint ? c.hint : "");
        if (c.text) {
          EXPECT_EQ(button->text().toStdString(), c.text);
        }
        break;
      }
      default: break;
    }
  }
}

void ExpectWindow(const QWidget& window, const layout::Window& table) {
  EXPECT_EQ(window.windowTitle().toStdString(), table.caption);
  EXPECT_EQ(window.size(), QSize(table.clientWidth, table.clientHeight));
  ExpectControls(window, table.controls);
  // The Tab key's round from the first of the table's controls, which has
  // the focus when the window opens.
  const auto* first = window.findChild<QWidget*>(QString::fromLatin1(table.tabOrder.front()));
  ASSERT_NE(first, nullptr);
  // focusWidget() answers for a window that is not active too, so the window need not be shown.
  EXPECT_EQ(window.focusWidget(), first);
  std::vector<std::string> round{first->objectName().toStdString()};
  // The focus chain is a ring through all kinds of widgets. The walk ends on coming back to the
  // first; the cap on names stops one that keeps gathering without meeting it.
  for (QWidget* next = first->nextInFocusChain(); next != first && round.size() <= 50;
       next = next->nextInFocusChain()) {
    // Labels, panels and disabled controls are in the chain too, but the Tab key passes over them,
    // so they are left out of the round.
    if (next->window() == &window && next->focusPolicy() & Qt::TabFocus && next->isEnabled())
      round.push_back(next->objectName().toStdString());
  }
  EXPECT_EQ(round, std::vector<std::string>(table.tabOrder.begin(), table.tabOrder.end()));
}

// Each program's window, started as its main starts it.
class LayoutTable : public ::testing::Test {
 protected:
  // The tests share the one application made in main, so each must prepare it for its own program
  // before creating the window.
  void Start(const char* program) { PrepareApplication(*qApp, QString::fromLatin1(program)); }
};

TEST_F(LayoutTable, Tarsil) {
  Start("Tarsil");
  const auto program = tarsil::CreateTarsil();
  ExpectWindow(*program->pForm, layout::tarsil::TarsilWindow);
  // ExpectWindow does not look at the about text, so each program's test compares it here.
  EXPECT_EQ(tarsil::TpForm::AboutText.toStdString(), layout::tarsil::TarsilWindow.aboutLabel);
}

TEST_F(LayoutTable, Wendor) {
  Start("Wendor");
  const auto program = wendor::CreateWendor();
  ExpectWindow(*program->pForm, layout::wendor::WendorWindow);
  EXPECT_EQ(wendor::TpForm::AboutText.toStdString(), layout::wendor::WendorWindow.aboutLabel);
}

TEST_F(LayoutTable, Mureth) {
  Start("Mureth");
  const auto program = mureth::CreateMureth();
  ExpectWindow(*program->kForm, layout::mureth::MurethWindow);
  EXPECT_EQ(mureth::TkForm::AboutText.toStdString(), layout::mureth::MurethWindow.aboutLabel);
}

TEST_F(LayoutTable, AboutBox) {
  const TInfoForm box(nullptr, QStringLiteral("Program Tarsil, wersja 1.0"));
  EXPECT_EQ(box.size(), QSize(layout::about::ClientWidth, layout::about::ClientHeight));
  // The caller sets the close button's caption; the table holds the year.
  ExpectControls(box, std::span(layout::about::Controls).first(2));
  const auto* close = box.findChild<const QAbstractButton*>(QStringLiteral("btnClose"));
  ASSERT_NE(close, nullptr);
  // Written out here and not taken from the table, so moving the button means changing this line
  // as well.
  EXPECT_EQ(close->geometry(), QRect(244, 1, 60, 19));
  EXPECT_EQ(close->font().pixelSize(), layout::about::Controls[2].font.pixels);
  EXPECT_EQ(TInfoForm::TimerIntervalMs, layout::about::TimerMs);
  EXPECT_STREQ(AboutYearText, layout::about::YearText);
}

}  // namespace

int main(int argc, char** argv) {
  // Set only when the caller chose no platform, and before the QApplication, which reads it while
  // being constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
