#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/program/command_line.h"
#include "common/ui/testing/modal_answerer.h"

class LearningFigures;
class QWidget;
class StateTable;
class TInfoForm;

// One program as the shared window and soak suite starts it: the program
// object kept alive, its main window and its start-up about box. The suite
// holds three programs' types without knowing them; As checks the type.
struct RunningProgram {
  std::any program;  // a std::shared_ptr<Program>
  QWidget* form = nullptr;
  TInfoForm* startUpAbout = nullptr;

  template <class Program>
  Program& As() const {
    // A program asked for as another's type throws std::bad_any_cast.
    return *std::any_cast<const std::shared_ptr<Program>&>(program);
  }
};

// Wraps a program built by its Create function; `form` names its window.
template <class Program, class Form>
RunningProgram Running(std::unique_ptr<Program> built, std::unique_ptr<Form> Program::*form) {
  RunningProgram running;
  running.form = ((*built).*form).get();
  running.startUpAbout = built->InfoForm.get();
  running.program = std::shared_ptr<Program>(std::move(built));
  return running;
}

// What the shared suite needs to know of one program: what its window
// shows and how its controls behave, as tables. Controls are named by their
// object names.
struct ProgramTable {
  QString title;  // the application title: "Tarsil"
  std::function<RunningProgram(const ProgramOptions&)> start;

  // The window: its caption, client size, and where its frame stands
  // (none: centred on the desktop).
  QString caption;
  QSize clientSize;
  std::optional<QPoint> position;

  struct Field {
    const char* name;
    QString startText;           // after start-up with a full stop as separator
    QString startTextWithComma;  // the same with a comma
    QString accessibleName;
    bool readByRun;  // a run reads it (its texts of any length read whole)
  };
  std::vector<Field> fields;  // in the order they are made

  struct Layout {
    const char* name;
    QRect geometry;
    QString text;
    int pixelSize;  // 0: no font of its own
    QString hint;
  };
  std::vector<Layout> layout;

  struct Plot {
    const char* view;
    const char* frame;
    QString accessibleName;
    QPoint click;  // where a test clicks it
  };
  std::vector<Plot> plots;

  struct Picture {
    const char* button;
    QSize size;
    bool ownDisabledPicture;
  };
  std::vector<Picture> pictures;

  std::vector<const char*> focusOrder;  // the first focus, then each Tab

  // Each trigger does what the clicks `sameAs` do, once.
  struct Trigger {
    enum Kind { Click, Return, KeypadEnter };
    const char* label;
    Kind kind;
    const char* control;
    std::vector<const char*> sameAs;
  };
  std::vector<Trigger> triggers;

  // Texts typed before a click on the run button: null leaves the field's
  // text. The run tells `messages` (title, no icon, one OK), leaves `after`
  // in the fields and runs as a run with the `after` texts does.
  struct BadTexts {
    const char* label;
    char separator;
    std::vector<QString> texts;
    QStringList messages;
    std::vector<QString> after;
  };
  std::vector<BadTexts> badTexts;

  QString aboutCaption;
  QString aboutLabel;

  struct Key {
    const char* key;
    const char* button;
    const char* focus;
  };
  std::vector<Key> keys;
  const char* infoKeyFocus;
  const char* closeKeyFocus;
  // What a screen reader is told: each control's name and, for the
  // buttons, the key beside the hint.
  struct Accessible {
    const char* control;
    QString name;
    QString description;
  };
  std::vector<Accessible> accessible;
  int reportLines = 0;  // lines a run writes into the memo (none without one)

  // The clicks a seed must repeat exactly; whether every reset seeds again
  // (otherwise only start-up does).
  std::vector<const char*> seedClicks;
  bool seedsAtEveryReset;

  // The longest run: its field, the start and end of the box's line, how
  // the test ends it, and what the program then shows of it.
  struct LongRun {
    const char* field;
    QString labelStart;
    QString labelEnd;
    ModalAnswerer::Stop how;
  } longRun;
  std::function<void(RunningProgram&)> checkStoppedRun;

  // The plot menus: the demo's state table, the file names' stem, what a
  // test does before it opens them and what it checks in the CSV; which
  // plot a run draws on, for the failed saves.
  std::function<std::shared_ptr<StateTable>(RunningProgram&)> stateTable;
  QString fileStem;
  std::function<void(RunningProgram&)> beforeMenu;
  std::function<void(RunningProgram&, const QByteArray& csv)> checkCsv;
  int plotARunDrawsOn;

  // The window "Objaśnienia": the plot whose menu opens it, the field that
  // keeps the focus meanwhile, and the figures the demo counts, read afresh.
  struct Explanations {
    const char* plot;
    const char* field;
    std::function<std::shared_ptr<const LearningFigures>(RunningProgram&)> figures;
  } explanations;

  // One soak cycle: a bad text in `field` told and replaced by `fallback`;
  // a failure, from `failingText` in `failingField` or else thrown through
  // the general error report; `moreButtons` clicked; a reset; an about box.
  struct Soak {
    const char* field;
    QString badText;
    QString message;
    QString fallback;
    const char* failingField;  // null: the failure is thrown
    QString failingText;
    QString goodText;
    std::vector<const char*> moreButtons;
  } soak;
};
