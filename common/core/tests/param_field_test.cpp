#include "common/core/param_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/fp_error.h"
#include "common/core/number_text.h"
#include "common/core/testing/fakes.h"

namespace {

const std::string kNotInteger = "Wprowadzony ciąg znaków nie jest liczbą typu integer ..";
const std::string kNotReal = "Wprowadzony ciąg znaków nie jest liczbą typu float ..";

// A field that logs its writes into the same list as the notices, so that a
// test sees whether the message comes before the fallback text.
class LoggingField final : public TextField {
 public:
  LoggingField(std::string text, std::vector<std::string>& log)
      : text_(std::move(text)), log_(log) {}
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    log_.push_back("text: " + text);
    text_ = text;
  }

 private:
  std::string text_;
  std::vector<std::string>& log_;
};

// Every test states its separator; the global one goes back to a full stop.
class ParamFieldTest : public ::testing::Test {
 protected:
  SeparatorChar separator = '.';  // the window's, as a test sets it
  RecordingNotices notices;
};

TEST_F(ParamFieldTest, IntegerThatConvertsLeavesTheFieldAlone) {
  FakeField field("  12");
  EXPECT_EQ(ReadInteger(field, notices, "10", 10), 12);
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_EQ(field.Text(), "  12");
  EXPECT_EQ(field.writes, 0);
}

TEST_F(ParamFieldTest, BadIntegerShowsTheMessageThenWritesTheFallback) {
  for (const std::string text : {"", "12 ", "-$1F", "2147483648", "1.5"}) {
    std::vector<std::string> log;
    notices.log = &log;
    LoggingField field(text, log);
    EXPECT_EQ(ReadInteger(field, notices, "200", 200), 200) << "text '" << text << "'";
    EXPECT_EQ(log, (std::vector<std::string>{"notice: " + kNotInteger, "text: 200"}))
        << "text '" << text << "'";
    EXPECT_EQ(field.Text(), "200");
  }
}

TEST_F(ParamFieldTest, FallbackValueNeedNotMatchItsText) {
  // The value comes from the caller, not from reading the fallback text.
  FakeField field("abc");
  EXPECT_EQ(ReadInteger(field, notices, "9", 7), 7);
  EXPECT_EQ(field.Text(), "9");
}

// U+066B ARABIC DECIMAL SEPARATOR, as the Persian settings give it.
const std::string kArabicSeparator = "\xD9\xAB";

TEST_F(ParamFieldTest, RealThatConvertsLeavesTheFieldAlone) {
  for (const std::string separator : {".", ",", kArabicSeparator.c_str()}) {
    const SeparatorChar point = *SeparatorChar::FromUtf8(separator);
    const std::string text = " -2" + separator + "5E-1 ";
    FakeField field(text);
    EXPECT_EQ(ReadReal(field, notices, point, "0.1", 0.1), -0.25) << "separator " << separator;
    EXPECT_EQ(field.Text(), text);
    EXPECT_EQ(field.writes, 0);
  }
  EXPECT_TRUE(notices.messages.empty());
}

// Any number of leading blanks and zeros, far beyond an edit control's
// default limit, reads by the syntax.
TEST_F(ParamFieldTest, LongTextsReadWhole) {
  const std::string blanks(100'000, ' ');
  const std::string zeros(100'000, '0');
  FakeField integerField(blanks + "12");
  EXPECT_EQ(ReadInteger(integerField, notices, "10", 10), 12);
  integerField.SetText(zeros + "7");
  EXPECT_EQ(ReadInteger(integerField, notices, "10", 10), 7);
  FakeField realField(blanks + zeros + "0.25");
  EXPECT_EQ(ReadReal(realField, notices, separator, "0.1", 0.1), 0.25);
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_EQ(realField.writes, 0);
}

// The separator the settings give is the only one read and the one written,
// and the fallback text with its full stop is rejected under it.
TEST_F(ParamFieldTest, NonAsciiSeparatorReadsAndWrites) {
  separator = *SeparatorChar::FromUtf8(kArabicSeparator);
  FakeField field;
  SetFieldText(field, FormatReal(0.1, separator));
  EXPECT_EQ(field.Text(), "0" + kArabicSeparator + "1");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.1);
  SetFieldText(field, "2" + kArabicSeparator + "5");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 2.5);
  EXPECT_TRUE(notices.messages.empty());
  SetFieldText(field, "2.5");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.1);
  EXPECT_EQ(field.Text(), "0.1");
  EXPECT_EQ(notices.messages, (std::vector<std::string>{kNotReal}));
}

TEST_F(ParamFieldTest, BadRealShowsTheMessageThenWritesTheFallback) {
  for (const std::string text : {"1,5", "", "e5", "1e", "1e4933"}) {
    std::vector<std::string> log;
    notices.log = &log;
    LoggingField field(text, log);
    EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.1) << "text '" << text << "'";
    EXPECT_EQ(log, (std::vector<std::string>{"notice: " + kNotReal, "text: 0.1"}))
        << "text '" << text << "'";
    EXPECT_EQ(field.Text(), "0.1");
  }
}

TEST_F(ParamFieldTest, RealBeyondTheDoubleRangeThrowsOverflowAndKeepsTheField) {
  for (const char* text : {"1e400", "-1e400", "1.8e308"}) {
    FakeField field(text);
    try {
      ReadReal(field, notices, separator, "0.1", 0.1);
      ADD_FAILURE() << "no failure for '" << text << "'";
    } catch (const FloatingPointError& error) {
      EXPECT_STREQ(error.what(), "Floating point overflow");
    }
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(field.Text(), text);
    EXPECT_EQ(field.writes, 0);
  }
}

TEST_F(ParamFieldTest, RealTooSmallForADoubleReadsAsZero) {
  FakeField field("1e-400");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.0);
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_EQ(field.writes, 0);
}

// With a comma the fallback text "0.1" is no number: every reading rejects
// it again until the user types the number with a comma.
TEST_F(ParamFieldTest, CommaSeparatorRejectsTheFallbackTextAgain) {
  separator = ',';
  FakeField field;
  SetFieldText(field, FormatReal(0.1, separator));
  EXPECT_EQ(field.Text(), "0,1");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.1);
  EXPECT_TRUE(notices.messages.empty());

  SetFieldText(field, "x");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.1);
  EXPECT_EQ(field.Text(), "0.1");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.1);
  EXPECT_EQ(field.Text(), "0.1");
  EXPECT_EQ(notices.messages, (std::vector<std::string>{kNotReal, kNotReal}));

  SetFieldText(field, "0,2");
  EXPECT_EQ(ReadReal(field, notices, separator, "0.1", 0.1), 0.2);
  EXPECT_EQ(notices.messages.size(), 2u);
}

TEST_F(ParamFieldTest, SetFieldTextReplacesTheText) {
  FakeField field("old");
  SetFieldText(field, "11");
  EXPECT_EQ(field.Text(), "11");
  EXPECT_EQ(field.writes, 1);
}

}  // namespace
