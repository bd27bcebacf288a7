/*
 * Gathers pictures of a plot or of the whole window as frames and writes them out as one animation
 * file. A menu item or the window's key calls Toggle, which starts a recording or goes to Stop; a
 * recorder held in frames_ is the sign that one is running. In between, Refreshed adds frames
 * through Take, and RunEnded also leads to Stop. Stop clears the recording state before it calls
 * Save, which works on the finished animation alone.
 */
#include "common/ui/record/recording.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <new>

#include "common/animation/gif_encoder.h"
#include "common/animation/webp_encoder.h"
#include "common/ui/export/export_actions.h"
#include "common/ui/export/result_file.h"
#include "common/ui/export/save_file_name.h"
#include "common/ui/look/button_texts.h"
#include "common/ui/messages/message_boxes.h"
#include "common/ui/widgets/plot_view.h"
#include "common/ui/widgets/raster_image.h"

namespace {

// Copies of the returned function share one timer, so they all count from the same start.
Recording::Clock SteadyClock() {
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  return [timer] { return static_cast<std::int64_t>(timer->elapsed()); };
}

bool HasSuffix(const QString& path, const char* suffix) {
  return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// A long recording takes a few seconds to encode.
struct WaitCursor {
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  // A copy would restore the override cursor twice for one set.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

Recording::Recording(QWidget& window, std::shared_ptr<SaveFolders> folders)
    : QObject(&window), window_(window), folders_(std::move(folders)), clock_(SteadyClock()) {
  for (QMenu* menu : window.findChildren<QMenu*>(QStringLiteral("plotMenu"))) {
    if (auto* view = qobject_cast<PlotView*>(menu->parentWidget())) AddTo(*menu, *view);
  }
  const QKeySequence key(QString::fromLatin1(keys::Record), QKeySequence::PortableText);
  auto* shortcut = new QShortcut(key, &window);
  // The whole window, whichever control has the focus, as its other keys.
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this] {
    RunGuarded(&window_, [this] { Toggle([this] { return WindowPicture(window_); }); });
  });
  // The closing full stop goes so that the key can follow as a clause: "Okno." becomes "Okno, …
  // nagrywa wykresy."
  QString description = window.accessibleDescription();
  if (description.endsWith(QLatin1Char('.'))) description.chop(1);
  window.setAccessibleDescription(
      description +
      QStringLiteral(", %1 nagrywa wykresy.").arg(key.toString(QKeySequence::NativeText)));
}

Recording::~Recording() = default;

void Recording::AddTo(QMenu& menu, PlotView& view) {
  menu.addSeparator();
  QAction* item = menu.addAction(QString::fromUtf8(Active() ? StopText : RecordText));
  // Shown beside the item; the window's key records the whole window.
  item->setShortcut(QKeySequence(QString::fromLatin1(keys::Record), QKeySequence::PortableText));
  // With a window-wide context this shortcut and the window's QShortcut would be ambiguous for the
  // same key, and `activated` would not be emitted.
  item->setShortcutContext(Qt::WidgetShortcut);
  PlotView* recorded = &view;
  connect(item, &QAction::triggered, this, [this, recorded] {
    RunGuarded(&window_, [this, recorded] {
      Toggle([recorded] { return RasterImage(recorded->Raster()); });
    });
  });
  items_.push_back(item);
}

QString Recording::Ask() const {
  const QString start = folders_->StartFolder(QStandardPaths::PicturesLocation);
  const QString proposed = QDir(start).filePath(ProposedFileName(start, QStringLiteral("webp")));
  return folders_->Ask(&window_, {QStringLiteral("Nagraj"), proposed,
                                  QStringLiteral("Animacje WebP (*.webp);;Animacje GIF (*.gif)"),
                                  QStringLiteral("webp")});
}

void Recording::Toggle(const Picture& picture) {
  // Whichever item or key is used, a running recording stops and `picture` is ignored.
  if (Active()) {
    Stop();
    return;
  }
  const QString path = Ask();
  if (path.isEmpty()) return;
  // Taken before any member changes: if it throws, Active() stays false. Its size becomes the
  // recorder's frame size.
  const QImage first = picture();
  path_ = path;
  picture_ = picture;
  frames_.emplace(first.width(), first.height());
  Take();
  ShowState();
}

void Recording::Take() {
  const QImage image = picture_().convertToFormat(QImage::Format_RGB32);
  pixels_.resize(static_cast<std::size_t>(image.width()) *
                 static_cast<std::size_t>(image.height()));
  // Rows are packed without gaps, whatever the image's own line stride: at 300 pixels wide, row 2
  // starts at index 600.
  for (int row = 0; row < image.height(); ++row) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(row));
    std::copy(line, line + image.width(),
              pixels_.begin() + static_cast<std::ptrdiff_t>(row) * image.width());
  }
  frames_->Add(pixels_.data(), clock_());
}

void Recording::Refreshed() {
  // At the cap, or short of memory, the recording takes no more frames; it
  // is saved when the action ends.
  if (!Active() || frames_->Full() || starved_) return;
  try {
    Take();
  } catch (const std::bad_alloc&) {
    starved_ = true;
  }
}

void Recording::RunEnded() {
  if (Active()) RunGuarded(&window_, [this] { Stop(); });
}

void Recording::Stop() {
  // The closing picture is added here, unless the recorder is full or a frame found no memory.
  if (!frames_->Full() && !starved_) Take();
  starved_ = false;
  const Animation animation = frames_->Finish();
  // Active() turns false here: ShowState needs that for the item texts, and Refreshed and RunEnded
  // then do nothing while Save waits for the user.
  frames_.reset();
  picture_ = nullptr;
  pixels_.clear();
  pixels_.shrink_to_fit();
  ShowState();
  Save(animation, path_);
}

// Each round settles the suffix first: "run.png" becomes "run.png.webp", while "run.GIF" stays. A
// failed encoding or write falls through to Ask, whose empty answer ends the loop.
void Recording::Save(const Animation& animation, QString path) {
  while (!path.isEmpty()) {
    // The name's suffix chooses the format; any other name becomes a WebP.
    if (!HasSuffix(path, "gif") && !HasSuffix(path, "webp")) path += QStringLiteral(".webp");
    // The lambda's scope ends the wait cursor before a failure box or the save dialog appears.
    const EncodedAnimation encoded = [&] {
      const WaitCursor waiting;
      return HasSuffix(path, "gif") ? EncodeGif(animation) : EncodeWebP(animation);
    }();
    if (!encoded.failure.empty()) {
      ShowSaveFailure(&window_, path, QString::fromStdString(encoded.failure));
    } else if (WriteResultFile(&window_, path,
                               QByteArray(reinterpret_cast<const char*>(encoded.bytes.data()),
                                          static_cast<qsizetype>(encoded.bytes.size())))) {
      folders_->Saved(path);
      return;
    }
    // The frames are still here: another name, another format, or cancel.
    path = Ask();
  }
}

void Recording::ShowState() {
  const QString text = QString::fromUtf8(Active() ? StopText : RecordText);
  for (QAction* item : items_) item->setText(text);
}
