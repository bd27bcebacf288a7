// Writes what the web pages are built from as one script, site-data.js:
// each window's layout table and the about box's, and the desktop's own
// button and about pictures as PNG, so that no fact or picture is written
// twice. Run at build time:  site_data <output file>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "common/layout/about_layout.h"
#include "common/layout/explanations_layout.h"
#include "common/ui/about/about_picture.h"
#include "common/ui/look/button_pictures.h"
#include "competitive/layout/mureth_layout.h"
#include "multilayer/layout/wendor_layout.h"
#include "perceptron/layout/tarsil_layout.h"

namespace {

QString Text(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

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

QJsonArray Controls(std::span<const layout::Control> controls) {
  QJsonArray list;
  for (const layout::Control& c : controls) {
    QJsonObject font{{"face", FaceName(c.font.face)},
                     {"pixels", c.font.pixels},
                     {"bold", c.font.bold},
                     {"colour", static_cast<qint64>(c.font.colour)}};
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

QJsonArray TabOrder(std::span<const char* const> names) {
  QJsonArray list;
  for (const char* name : names) list.append(QString::fromLatin1(name));
  return list;
}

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

QString Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: site_data OUTPUT\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QJsonObject about{{"width", layout::about::ClientWidth},
                          {"height", layout::about::ClientHeight},
                          {"timerMs", layout::about::TimerMs},
                          {"controls", Controls(layout::about::Controls)}};
  const QJsonObject pictures{{"calculator", Png(CalculatorPicture())},
                             {"calculatorDisabled", Png(CalculatorPictureDisabled())},
                             {"voronoi", Png(VoronoiPicture())},
                             {"voronoiDisabled", Png(VoronoiPictureDisabled())},
                             {"reset", Png(ResetArrowPicture())},
                             {"info", Png(InfoBallPicture())},
                             {"close", Png(CloseCrossPicture())},
                             {"check", Png(CheckMarkPicture())},
                             {"about", Png(TransparentByLowerLeft(AboutPicture()).toImage())}};
  const QJsonObject data{
      {"windows", QJsonObject{{"Tarsil", WindowOf(layout::tarsil::TarsilWindow)},
                              {"Wendor", WindowOf(layout::wendor::WendorWindow)},
                              {"Mureth", WindowOf(layout::mureth::MurethWindow)}}},
      {"about", about},
      {"explanations", QJsonObject{{"width", layout::explanations::Width},
                                   {"height", layout::explanations::Height},
                                   {"gap", layout::explanations::Gap},
                                   {"smallestWidth", layout::explanations::SmallestWidth},
                                   {"smallestHeight", layout::explanations::SmallestHeight}}},
      {"hintDelayMs", layout::HintDelayMs},
      {"hintDurationMs", layout::HintDurationMs},
      {"pictures", pictures}};
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "site_data: cannot write %s\n", argv[1]);
    return 1;
  }
  out.write("var SITE_DATA = ");
  out.write(QJsonDocument(data).toJson(QJsonDocument::Compact));
  out.write(";\n");
  return 0;
}
