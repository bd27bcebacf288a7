#pragma once

// Broken session files made from a good one, for the tests of every
// program's reader: each is refused with a message naming what is wrong.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/core/session_file.h"

// The session text with `edit` applied to its document.
inline std::string Edited(const std::string& text,
                          const std::function<void(session::Json&)>& edit) {
  session::Json document = session::Json::parse(text);
  edit(document);
  return session::Text(document);
}

struct BadSession {
  std::string name;
  std::function<std::string(const std::string&)> make;  // from the good text
  std::string message;                                  // a part of the refusal
};
// Names the case in a failure, instead of dumping its bytes.
inline void PrintTo(const BadSession& bad, std::ostream* out) { *out << bad.name; }

inline BadSession BadEdit(std::string name, std::function<void(session::Json&)> edit,
                          std::string message) {
  return {std::move(name),
          [edit = std::move(edit)](const std::string& text) { return Edited(text, edit); },
          std::move(message)};
}

// Loads `bad` into `target` (a program's test rig with Save and Load),
// which must refuse it with a message that holds `message` and keep
// everything as it was.
template <class Program>
void ExpectRefusedAndUnchanged(Program& target, const std::string& bad,
                               const std::string& message) {
  const std::string before = target.Save();
  try {
    target.Load(bad);
    ADD_FAILURE() << "loaded";
  } catch (const session::Refused& refused) {
    EXPECT_NE(std::string(refused.what()).find(message), std::string::npos) << refused.what();
  }
  EXPECT_EQ(target.Save(), before);
}

// What any program's reader refuses: broken text, another program, another
// version, a broken generator and a broken raster (`plot` names one of the
// program's plots, "img").
inline std::vector<BadSession> CommonBadSessions(const std::string& otherProgram,
                                                 const std::string& plot) {
  using session::Json;
  const auto raster = [plot](Json& d) -> Json& { return d["plots"][plot]; };
  return {
      {"Empty", [](const std::string&) { return std::string(); }, "poprawny tekst JSON"},
      {"CutInHalf", [](const std::string& t) { return t.substr(0, t.size() / 2); },
       "poprawny tekst JSON"},
      {"CutBeforeTheLastBrace", [](const std::string& t) { return t.substr(0, t.rfind('}')); },
       "poprawny tekst JSON"},
      {"NotAnObject", [](const std::string&) { return std::string("[1, 2]"); },
       "nie jest zapisem sesji"},
      BadEdit(
          "NoProgram", [](Json& d) { d.erase("program"); }, "nie jest zapisem sesji"),
      BadEdit(
          "OtherProgram", [otherProgram](Json& d) { d["program"] = otherProgram; },
          "sesja programu " + otherProgram),
      BadEdit(
          "NewerVersion", [](Json& d) { d["version"] = session::Version + 1; }, "nowszej wersji"),
      BadEdit(
          "HugeVersion", [](Json& d) { d["version"] = 18446744073709551615ull; }, "nowszej wersji"),
      BadEdit(
          "VersionZero", [](Json& d) { d["version"] = 0; }, "Nieznana wersja"),
      BadEdit(
          "VersionAsText", [](Json& d) { d["version"] = "1"; }, "brak wersji"),
      BadEdit(
          "NoGenerator", [](Json& d) { d.erase("random"); }, "brak pola „random”"),
      BadEdit(
          "GeneratorCut",
          [](Json& d) {
            std::string& e = d["random"]["engine"].get_ref<std::string&>();
            e.resize(e.rfind(' '));
          },
          "generatora"),
      BadEdit(
          "GeneratorPositionPastTheEnd",
          [](Json& d) {
            std::string& e = d["random"]["engine"].get_ref<std::string&>();
            e = e.substr(0, e.rfind(' ')) + " 313";
          },
          "generatora"),
      BadEdit(
          "GeneratorWordTooLarge",
          [](Json& d) {
            std::string& e = d["random"]["engine"].get_ref<std::string&>();
            e = "18446744073709551616" + e.substr(e.find(' '));
          },
          "generatora"),
      BadEdit(
          "GeneratorAllZero",
          [](Json& d) {
            std::string zeros;
            for (int i = 0; i < 312; ++i) zeros += "0 ";
            d["random"]["engine"] = zeros + "312";
          },
          "generatora"),
      BadEdit(
          "NegativeFixedSeed", [](Json& d) { d["random"]["fixedSeed"] = -1; }, "zły typ"),
      BadEdit(
          "RasterMissing", [raster](Json& d) { d["plots"].erase(d["plots"].begin()); },
          "brak pola"),
      BadEdit(
          "RasterRowMissing", [raster](Json& d) { raster(d)["rows"].erase(0); },
          "299 wierszy zamiast 300"),
      BadEdit(
          "RasterRowShort", [raster](Json& d) { raster(d)["rows"][5] = "0:299"; },
          "wiersz 6 jest za krótki"),
      BadEdit(
          "RasterRowLong", [raster](Json& d) { raster(d)["rows"][5] = "0:300 0:1"; },
          "wiersz 6 jest za długi"),
      BadEdit(
          "RasterRowZeroRun", [raster](Json& d) { raster(d)["rows"][0] = "0:0 0:300"; },
          "zły zapis"),
      BadEdit(
          "RasterRowGarbage", [raster](Json& d) { raster(d)["rows"][0] = "0:300x"; }, "zły zapis"),
      BadEdit(
          "RasterIndexPastThePalette",
          [raster](Json& d) {
            raster(d)["rows"][0] = std::to_string(raster(d)["palette"].size()) + ":300";
          },
          "poza paletę"),
      BadEdit(
          "RasterEmptyPalette", [raster](Json& d) { raster(d)["palette"] = Json::array(); },
          "niepustą listą kolorów"),
      BadEdit(
          "RasterColourTooLarge", [raster](Json& d) { raster(d)["palette"][0] = 4294967296ull; },
          "listą kolorów"),
      BadEdit(
          "PenWidthZero", [raster](Json& d) { raster(d)["penWidth"] = 0; }, "poza zakresem"),
      BadEdit(
          "PositionOneNumber", [raster](Json& d) { raster(d)["position"] = Json::array({1}); },
          "parą liczb"),
  };
}
