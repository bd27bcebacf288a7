// Writes what the web pages are built from as one script, site-data.js:
// each window's layout table and the about box's, and the desktop's own
// button and about pictures as PNG, so that no fact or picture is written
// twice; and each program's page from the one page template, titled with
// its window's caption. Run at build time:  site_data <site folder> <template>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <span>

#include "common/layout/about_layout.h"
#include "common/layout/explanations_layout.h"
#include "common/ui/about/about_picture.h"
#include "common/ui/look/button_pictures.h"
#include "competitive/layout/mureth_layout.h"
#include "multilayer/layout/wendor_layout.h"
#include "perceptron/layout/tarsil_layout.h"

namespace {

// A null text becomes an empty string in the JSON, so the page sees no difference between a
// missing text and an empty one.
QString Text(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// These words are the "kind" values in site-data.js, so changing one changes the data the pages
// read.
const char* KindName(layout::Kind kind) {
  switch (kind) {
    case layout::Kind::Panel: return "panel";
    case layout::Kind::Plot: return "plot";
    case layout::Kind::Label: return "label";
    case layout::Kind::Field: return "field";
    case layout::Kind::Memo: return "memo";
    case layout::Kind::Button: return "button";
    case layout::Kind::Picture: return "picture";
  }
  return "";
}

const char* FaceName(layout::Face face) {
  switch (face) {
    case layout::Face::Sans: return "sans";
    case layout::Face::Comic: return "comic";
    case layout::Face::Mono: return "mono";
  }
  return "";
}

// Each name but the empty one must also be a key of the pictures object in main: ResetArrow gives
// "reset", under which main stores ResetArrowPicture(). None gives an empty name, for a control
// without a picture.
const char* PictureName(layout::Picture picture) {
  switch (picture) {
    case layout::Picture::None: return "";
    case layout::Picture::Calculator: return "calculator";
    case layout::Picture::Voronoi: return "voronoi";
    case layout::Picture::ResetArrow: return "reset";
    case layout::Picture::InfoBall: return "info";
    case layout::Picture::CloseCross: return "close";
    case layout::Picture::CheckMark: return "check";
    case layout::Picture::About: return "about";
  }
  return "";
}

// Turns one table into an array that keeps the table's order. The controls stay a flat list,
// nested only through the parent's name, which is empty for a control standing directly in the
// window.
QJsonArray Controls(std::span<const layout::Control> controls) {
  QJsonArray list;
  for (const layout::Control& c : controls) {
    // The colour goes out as the table's own number, with red in the low byte: 0x0000FF, pure red,
    // is written as 255. Whoever reads it has to swap the bytes to get a web colour.
    QJsonObject font{{"face", FaceName(c.font.face)},
                     {"pixels", c.font.pixels},
                     {"bold", c.font.bold},
                     {"colour", static_cast<qint64>(c.font.colour)}};
    // Parent, text and hint pass through Text because the table may leave them null.
    list.append(QJsonObject{{"name", c.name},
                            {"kind", KindName(c.kind)},
                            {"parent", Text(c.parent)},
                            {"left", c.left},
                            {"top", c.top},
                            {"width", c.width},
                            {"height", c.height},
                            {"text", Text(c.text)},
                            {"font", font},
                            {"hint", Text(c.hint)},
                            {"picture", PictureName(c.picture)}});
  }
  return list;
}

// An array and not an object, because the order of the names is the data: it is the round the Tab
// key makes.
QJsonArray TabOrder(std::span<const char* const> names) {
  QJsonArray list;
  for (const char* name : names) list.append(QString::fromLatin1(name));
  return list;
}

// The entries of tabOrder refer to the controls by their "name", so the two lists have to agree
// within one window.
QJsonObject WindowOf(const layout::Window& w) {
  return {{"program", w.program},
          {"caption", Text(w.caption)},
          {"width", w.clientWidth},
          {"height", w.clientHeight},
          {"controls", Controls(w.controls)},
          {"aboutCaption", Text(w.aboutCaption)},
          {"aboutLabel", Text(w.aboutLabel)},
          {"tabOrder", TabOrder(w.tabOrder)}};
}

// Replaces an existing file, but does not create a missing folder: open then fails. A write that
// takes fewer bytes than given counts as a failure too. The file is not opened in text mode, so
// line ends go out as they are on every platform.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "site_data: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// Each program's page, <program>.html: the template with @PAGE@ standing for
// the page's name and @CAPTION@ for the window's caption.
bool WritePages(const QString& folder, const QString& templatePath,
                std::span<const layout::Window* const> windows) {
  QFile in(templatePath);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "site_data: cannot read %s\n", qPrintable(templatePath));
    return false;
  }
  const QString page = QString::fromUtf8(in.readAll());
  // Checked beforehand because replace() does nothing, and reports nothing, when the mark is
  // absent; the pages would then come out without their name or caption.
  if (!page.contains(QStringLiteral("@PAGE@")) || !page.contains(QStringLiteral("@CAPTION@"))) {
    std::fprintf(stderr, "site_data: %s lacks @PAGE@ or @CAPTION@\n", qPrintable(templatePath));
    return false;
  }
  for (const layout::Window* w : windows) {
    // The lower-case name serves both as the file name and as the text for @PAGE@: "Tarsil" gives
    // tarsil.html.
    const QString name = QString::fromUtf8(w->program).toLower();
    QString text = page;
    text.replace(QStringLiteral("@PAGE@"), name);
    // Escaped, so that a character such as an ampersand in the caption is shown as text and not
    // read as HTML. It is replaced after the name, so a caption is never searched for @PAGE@.
    text.replace(QStringLiteral("@CAPTION@"), Text(w->caption).toHtmlEscaped());
    // The first failure ends the work; pages written before it stay on the disk.
    if (!WriteFile(folder + "/" + name + ".html", text.toUtf8())) return false;
  }
  return true;
}

// Encodes the picture in memory and returns it as a data URI, which a page can use as an image's
// source without a separate file. The buffer writes straight into bytes, so bytes holds the whole
// PNG once save() returns.
QString Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means a wrong call, 1 a file that could not be read or written.
  if (argc != 3) {
    std::fputs("usage: site_data SITE_FOLDER PAGE_TEMPLATE\n", stderr);
    return 2;
  }
  // Set whatever the caller's environment says, so that a build machine needs no display. It has
  // to come before the QApplication, which picks its platform on construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QJsonObject about{{"width", layout::about::ClientWidth},
                          {"height", layout::about::ClientHeight},
                          {"timerMs", layout::about::TimerMs},
                          {"controls", Controls(layout::about::Controls)}};
  // The keys are the names PictureName gives. The two ending in "Disabled" have no value in
  // layout::Picture, so no control names them: a page has to form the key from the plain name.
  const QJsonObject pictures{{"calculator", Png(CalculatorPicture())},
                             {"calculatorDisabled", Png(CalculatorPictureDisabled())},
                             {"voronoi", Png(VoronoiPicture())},
                             {"voronoiDisabled", Png(VoronoiPictureDisabled())},
                             {"reset", Png(ResetArrowPicture())},
                             {"info", Png(InfoBallPicture())},
                             {"close", Png(CloseCrossPicture())},
                             {"check", Png(CheckMarkPicture())},
                             {"about", Png(TransparentByLowerLeft(AboutPicture()).toImage())}};
  const layout::Window* const windows[] = {
      &layout::tarsil::TarsilWindow, &layout::wendor::WendorWindow, &layout::mureth::MurethWindow};
  QJsonObject windowData;
  // Keyed by program name, so the names must differ: a second window of the same name would
  // replace the first.
  for (const layout::Window* w : windows) windowData.insert(w->program, WindowOf(*w));
  const QJsonObject data{
      {"windows", windowData},
      {"about", about},
      {"explanations", QJsonObject{{"width", layout::explanations::Width},
                                   {"height", layout::explanations::Height},
                                   {"gap", layout::explanations::Gap},
                                   {"smallestWidth", layout::explanations::SmallestWidth},
                                   {"smallestHeight", layout::explanations::SmallestHeight}}},
      {"hintDelayMs", layout::HintDelayMs},
      {"hintDurationMs", layout::HintDurationMs},
      {"pictures", pictures}};
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The JSON is wrapped in an assignment to a global variable, so a page gets the data by loading
  // the script and has nothing to fetch or parse.
  const QByteArray script =
      "var SITE_DATA = " + QJsonDocument(data).toJson(QJsonDocument::Compact) + ";\n";
  // The script is written first; if that fails, no page is written, and the non-zero exit code
  // lets the build stop.
  if (!WriteFile(folder + "/site-data.js", script)) return 1;
  return WritePages(folder, QString::fromLocal8Bit(argv[2]), windows) ? 0 : 1;
}
