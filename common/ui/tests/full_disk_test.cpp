// Saving over an existing file on a full file system: a small tmpfs is
// mounted, filled up, and the picture and the data are saved over files
// already there through the plot's menu. The earlier bytes must stay and
// the message must say so. Needs root for the mount; the mount lives in a
// mount namespace of this process alone, so it goes with the process
// whatever ends it.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "common/ui/testing/modal_answerer.h"
#include "common/ui/testing/plot_menu_checks.h"
#include "common/ui/testing/window_test_main.h"
#include "common/ui/tests/menu_form.h"

namespace {

// What CTest counts as a skipped test.
constexpr int Skipped = 77;

// A 64 KiB tmpfs on a folder of its own, unmounted when it goes.
class SmallDisk {
 public:
  SmallDisk() {
    const QByteArray at = QFile::encodeName(point.path());
    if (mount("tmpfs", at.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0) {
      mounted_ = at;
    } else {
      error = QString::fromLocal8Bit(std::strerror(errno));
    }
  }
  ~SmallDisk() {
    if (!mounted_.isEmpty()) umount2(mounted_.constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return !mounted_.isEmpty(); }
  QString FilePath(const QString& name) const { return point.filePath(name); }

  QTemporaryDir point;
  QString error;

 private:
  QByteArray mounted_;
};

// Writes `path` until the file system refuses more; true when it did.
bool FillUp(const QString& path) {
  const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::vector<char> block(4096, 'z');
  bool full = false;
  // A 64 KiB disk is full long before the bound.
  for (int i = 0; i < 1024 && !full; ++i) {
    full = write(fd, block.data(), block.size()) < 0 && errno == ENOSPC;
  }
  // A single byte must not fit either.
  full = full && write(fd, block.data(), 1) < 0 && errno == ENOSPC;
  close(fd);
  return full;
}

}  // namespace

class FullDiskTest : public QObject, private MenuFormFixture {
  Q_OBJECT

 private slots:
  void init() { ShowForm(); }
  void cleanup() { form.reset(); }

  void savingOverAFileOnAFullDiskKeepsItsBytesAndSaysSo() {
    for (const auto& [item, name] :
         {std::pair{"Zapisz obraz…", "stary.png"}, std::pair{"Zapisz dane…", "stary.csv"}}) {
      SmallDisk disk;
      QVERIFY2(disk.Mounted(), qPrintable(disk.error));
      const QString path = disk.FilePath(QString::fromLatin1(name));
      const QByteArray old("stare bajty, które mają zostać");
      {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
      }
      QVERIFY(FillUp(disk.FilePath(QStringLiteral("wypełnienie"))));
      const QStringList before =
          QDir(disk.point.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

      ScriptedSaveAnswers answers(*form, path);
      ModalAnswerer answerer;
      QMenu* menu = RightClickMenu(*form->view);
      QVERIFY(menu);
      QVERIFY(ChooseItem(*menu, QString::fromUtf8(item)));

      const std::vector<QString> texts = answerer.Texts();
      QCOMPARE(
          QStringList(texts.begin(), texts.end()),
          QStringList{
              QStringLiteral("Nie udało się zapisać pliku „%1”.\n"
                             "Zapis przerwał się w połowie; być może na dysku nie ma już miejsca.")
                  .arg(QString::fromLatin1(name))});
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), old);
      // No temporary file is left behind.
      QCOMPARE(QDir(disk.point.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    }
  }
};

int main(int argc, char** argv) {
  if (geteuid() != 0) {
    std::puts("SKIPPED: mounting the small file system needs root.");
    return Skipped;
  }
  // Before any thread starts: a process with threads cannot leave its
  // mount namespace. Private mounts keep the tmpfs out of the system's own.
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    std::printf("SKIPPED: no mount namespace of its own (%s).\n", std::strerror(errno));
    return Skipped;
  }
  return RunWindowTests<FullDiskTest>(argc, argv, "Tarsil");
}

#include "full_disk_test.moc"
